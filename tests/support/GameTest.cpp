/*
 * Gives tests a running game, a record of its log and helpers that find pictures, wait for screens
 * and read pixels. The base fixture listens to the log from construction to destruction and makes
 * its final checks for GL errors and missing assets in the destructor, so every test gets them.
 * StageTest swaps in an empty scene, and runDrive plays a script in a separate process.
 */
#include "tests/support/GameTest.h"

#include "engine/core/Handle.h"

#include <cstdio>
#include <fstream>

using namespace engine;

namespace {

MATCHER_P2(NearPoint, expected, tolerance, "is near " + testing::PrintToString(expected))
{
    return glm::distance(arg, expected) <= tolerance;
}

MATCHER_P2(NearColor, expected, tolerance, "is about " + testing::PrintToString(expected))
{
    // The largest channel difference decides, alpha included: (100, 100, 100, 255) matches (102,
    // 99, 100, 255) at a tolerance of 2 but not of 1.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

GameTest::GameTest(const ScriptedGame::Options& options) : game(options)
{
    // The game is built before this body runs, so lines logged during its construction are not
    // kept. The lock lets lines arrive from other threads.
    setLogObserver([this](const LogLine& line) {
        const std::lock_guard lock(logMutex_);
        log_.push_back(line.text);
    });
}

GameTest::~GameTest()
{
    // Must be removed here: members are destroyed in reverse order, the log and its mutex before
    // the game, so a line logged during the game's shutdown would reach a dead list.
    setLogObserver({});
    EXPECT_EQ(takeGlError(), 0U);
    if (!expectsMissingAssets) {
        EXPECT_THAT(game.missingAssets(), testing::IsEmpty());
    }
}

void GameTest::enter(const std::string& screen)
{
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(game.enter(screen));
    expectScreen(screen);
}

void GameTest::expectScreen(const std::string& screen, ScriptedGame::Seconds limit)
{
    EXPECT_TRUE(game.waitUntil([&] { return game.screen() == screen; }, limit))
        << "the screen is '" << game.screen() << "', not '" << screen << "'";
}

Rect GameTest::boxOf(const std::string& picture) const
{
    const auto shown = game.find(picture);
    if (!shown)
        throw std::runtime_error(picture + " is not on the screen '" + game.screen() + "'");
    return shown->box;
}

void GameTest::answerDialog(bool yes)
{
    tapOn(yes ? "images/dialog/popup_btn_yes.png" : "images/dialog/popup_btn_no.png");
    game.wait(0.2s);
}

Color GameTest::pixelAt(Vec2 point) const
{
    const Image screen = game.screenshot();
    // Scales by fraction and flips y, as image rows start at the top. On a 960 x 640 view with a
    // 1920 x 1280 screenshot, (480, 160) reads column 960, row 959. The point must lie short of
    // the right and top edges, where the result would fall outside the image.
    const Vec2 fraction = point / view().visibleSize().toVec2();
    return screen.at(static_cast<int>(fraction.x * screen.width()),
                     screen.height() - 1 - static_cast<int>(fraction.y * screen.height()));
}

bool GameTest::logged(const std::string& text) const
{
    const std::lock_guard lock(logMutex_);
    return std::ranges::any_of(log_,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void GameTest::forgetLog()
{
    const std::lock_guard lock(logMutex_);
    log_.clear();
}

StageTest::StageTest(const ScriptedGame::Options& options) : GameTest(options)
{
    director().replaceScene(create<Scene>());
    // The new scene takes over during a frame, so `stage` can be read only after it.
    game.frame();
    stage = director().runningScene();
}

std::string StageTest::plainPicture(int width, int height, Color color)
{
    Image image(width, height);
    std::ranges::fill(image.pixels(), color);
    // Size and colour make the name, for example 4x2-ff0000ff.png for opaque red, so different
    // pictures never overwrite each other.
    std::string path = game.dataFolder() / format("%dx%d-%02x%02x%02x%02x.png", width, height, color.r,
                                                  color.g, color.b, color.a);
    EXPECT_TRUE(image.save(path));
    return path;
}

std::string runDrive(const std::filesystem::path& dataFolder, const std::string& script)
{
    const ScratchFolder scratch;
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the shell reads it.
    std::ofstream(scratch.path() / "script") << script;
    const std::string command = format("'%s/drive' --size 960x640 --data '%s' < '%s/script'",
                                       SIZZLE_BUILD_DIR, dataFolder.c_str(), scratch.path().c_str());
    Handle<std::FILE, pclose> process(popen(command.c_str(), "r"));
    std::string answers;
    // An int, because a char could not tell the end of the output from a byte of 255.
    for (int character = 0; (character = std::fgetc(process.get())) != EOF;)
        answers += static_cast<char>(character);
    // Released first, so that the handle does not close the process again and the exit status can
    // be checked.
    EXPECT_EQ(pclose(process.release()), 0);
    return answers;
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance)
{
    return NearPoint(expected, tolerance);
}

testing::Matcher<Color> IsColor(Color expected, int tolerance)
{
    return NearColor(expected, tolerance);
}

// GoogleTest finds PrintTo by the argument's namespace, so these must be members of engine and glm
// to appear in failure messages.
void engine::PrintTo(const Color& color, std::ostream* out)
{
    *out << format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void engine::PrintTo(const Rect& rect, std::ostream* out)
{
    *out << format("(%g, %g, %g x %g)", rect.x, rect.y, rect.width, rect.height);
}

void glm::PrintTo(const vec2& point, std::ostream* out)
{
    *out << format("(%g, %g)", point.x, point.y);
}
