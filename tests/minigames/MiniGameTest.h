#pragma once

#include "tests/support/GameTest.h"
#include "tests/support/MiniGamePlayer.h"

/// A test of the mini games, with a stopwatch.
class MiniGameTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// How long it takes until the condition holds; fails when it never does.
    double secondsUntil(const std::function<bool()>& condition)
    {
        const auto start = game.elapsed();
        EXPECT_TRUE(game.waitUntil(condition, 130s));
        return (game.elapsed() - start).count();
    }

    double secondsUntilShown(const std::string& picture)
    {
        return secondsUntil([&] { return game.shows(picture); });
    }

    /// How many pictures show whose paths hold that text.
    long countOf(const std::string& text) const
    {
        return std::ranges::count_if(game.shown(), [&](const ScriptedGame::Shown& shown) {
            return shown.picture.find(text) != std::string::npos;
        });
    }

    /// Lets the time of a collecting game run out.
    void waitForDefeat()
    {
        game.wait(79s);
        secondsUntil([&] { return showsFailDialog(game); });
    }
};

/// The slack of a time that is measured in frames.
inline constexpr double kFewFrames = 0.07;
