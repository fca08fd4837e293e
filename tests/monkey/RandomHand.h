#pragma once

#include "tools/drive/ScriptedGame.h"

#include <random>

/// A child's hand: it taps, drags and holds, on what is on the screen and anywhere, presses Back, and puts
/// the game away and takes it up again. All that it never does is to agree to quit.
class RandomHand {
public:
    RandomHand(ScriptedGame& game, unsigned int seed) : game_(game), random_(seed) {}

    /// Does one of those things. The finger may stay down, and the game in the background.
    void act();

    /// Lifts the finger, and brings the game to the foreground.
    void letGo();

private:
    void tap();
    void doubleTap();
    void drag();
    void hold();
    void pressBack();
    void switchAway();
    void pause();

    void press(engine::Vec2 point);
    void slide(engine::Vec2 to);
    void lift();

    engine::Vec2 aim();
    engine::Vec2 pointOnOneOf(const std::vector<const engine::Node*>& targets);
    engine::Vec2 pointIn(const engine::Rect& box);
    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    bool chance(int percent) { return below(100) < percent; }

    ScriptedGame& game_;
    std::mt19937 random_;
    std::optional<engine::Vec2> finger_;
    bool inBackground_ = false;
};
