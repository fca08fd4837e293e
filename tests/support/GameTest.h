#pragma once

#include "engine/Engine.h"
#include "tools/drive/ScriptedGame.h"

#include <gmock/gmock.h>
#include <mutex>

using namespace std::chrono_literals;

/// A test that plays the game, by default on a 960 x 640 screen, where design points are pixels.
/// It fails when an asset was missing or GL reported an error.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const ScriptedGame::Options& options = {.size = {960, 640}});
    ~GameTest() override;

    /// Goes to a screen and waits for the fade to end.
    void enter(const std::string& screen);
    /// Waits for a screen to be reached, and fails if that takes longer than the limit.
    void expectScreen(const std::string& screen, ScriptedGame::Seconds limit = 3s);

    /// The world box of the topmost sprite with that picture. Throws, failing the test, when none shows.
    engine::Rect boxOf(const std::string& picture) const;
    void tapOn(const std::string& picture) { game.tap(boxOf(picture).centre()); }
    /// Taps a confirm dialog's yes or no, and waits for it to close.
    void answerDialog(bool yes);

    /// What the screen shows at a design point.
    engine::Color pixelAt(engine::Vec2 point) const;
    /// Whether a line that holds this text has been logged, at any priority.
    bool logged(const std::string& text) const;
    void forgetLog();

    ScriptedGame game;
    bool expectsMissingAssets = false;

private:
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};

/// A test that builds on an empty scene of its own.
class StageTest : public GameTest {
protected:
    explicit StageTest(const ScriptedGame::Options& options = {.size = {960, 640}});

    /// Writes a picture of one colour into the data folder, and returns its path.
    std::string plainPicture(int width, int height, engine::Color color);

    engine::Scene* stage = nullptr;
};

/// Runs a script through a `drive` process of its own, as a restart of the game would; returns its answers.
std::string runDrive(const std::filesystem::path& dataFolder, const std::string& script);

/// A point within `tolerance` of another.
testing::Matcher<engine::Vec2> IsNear(engine::Vec2 expected, float tolerance = 0.01f);
/// A colour whose every channel is within `tolerance` of another's.
testing::Matcher<engine::Color> IsColor(engine::Color expected, int tolerance = 2);

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace engine

namespace glm {
void PrintTo(const vec2& point, std::ostream* out);
} // namespace glm
