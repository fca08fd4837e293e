/*
 * Tests what shows at launch, how the background stops time and music, and how scenes change. The
 * screen-change tests start on an empty stage, call SceneManager directly and then read the
 * screen's name, which stays empty while a fade runs.
 */
#include "Classes/BaseScene.h"
#include "Classes/Depends/AdapterScreen.h"
#include "Classes/SceneManager.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

using StartUp = GameTest;

TEST_F(StartUp, ShowsTheLoadingScreenAtOnceAndHoldsStillInTheBackground)
{
    EXPECT_EQ(game.screen(), "loading");
    EXPECT_EQ(AdapterScreen::getInstance()->frameSize, (Size{960, 640}));

    enter("home");
    const std::string tune = audio().playingMusic();
    ASSERT_NE(tune, "");
    bool timePassed = false;
    // An action on the scene counts game time, so five seconds in the background must not finish
    // its one-second delay.
    director().runningScene()->run(sequence(delay(1), call([&] { timePassed = true; })));
    game.background();
    game.wait(5s);
    EXPECT_FALSE(timePassed);
    EXPECT_EQ(audio().playingMusic(), "");

    game.foreground();
    EXPECT_TRUE(game.waitUntil([&] { return timePassed; }, 5s));
    EXPECT_EQ(audio().playingMusic(), tune);
}

class ScreenChanges : public StageTest {
protected:
    // Pins a fade's length from both sides: after `length` the name is still empty, and one frame
    // later it is the new one. Call it straight after the change, before other time passes.
    void expectFadeTo(const std::string& screen, ScriptedGame::Seconds length)
    {
        game.wait(length);
        EXPECT_EQ(game.screen(), "");
        game.frame();
        EXPECT_EQ(game.screen(), screen);
    }

    SceneManager& scenes = *SceneManager::getInstance();
};

TEST_F(ScreenChanges, ReplaceSlowlyCoverQuicklyAndGoHomeFromAnyDepth)
{
    // Held weakly, since a strong reference would keep this scene alive and defeat the last check.
    const WeakRef<Scene> title = scenes.enterHomeScene();
    expectFadeTo("home", 1s);
    scenes.enterSelectGifiScene(false);
    expectFadeTo("gifts", 0.5s);
    scenes.enterSelectMiniGameScene(true);
    expectFadeTo("games", 1s);
    scenes.popScene();
    game.frame();
    EXPECT_EQ(director().runningScene(), title.lock().get());

    scenes.enterFavScene();
    scenes.enterShareScene();
    expectFadeTo("share", 0.5s);
    scenes.popToRootScene();
    expectFadeTo("home", 1s);
    EXPECT_TRUE(title.expired());
}

TEST_F(ScreenChanges, SwitchNothingWithoutAScene)
{
    struct Broken : Layer {
        bool init() { return false; }
    };
    scenes.replaceScene(create<SceneOf<Broken>>());
    scenes.showScene(sceneAround<Broken>());
    scenes.enterMakeHotDao(5);
    scenes.enterMakeBread(0);
    game.frame();
    EXPECT_EQ(director().runningScene(), stage);
    EXPECT_TRUE(logged("there is no machine 5"));
    EXPECT_TRUE(logged("there is no bread step 0"));
}

} // namespace
