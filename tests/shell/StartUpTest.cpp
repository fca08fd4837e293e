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
    director().runningScene()->run(sequence(delay(1), call([&] { timePassed = true; })));
    game.background();
    game.wait(5s);
    EXPECT_FALSE(timePassed);
    EXPECT_EQ(audio().playingMusic(), "");

    game.foreground();
    EXPECT_TRUE(game.waitUntil([&] { return timePassed; }, 5s));
    EXPECT_EQ(audio().playingMusic(), tune);
}

TEST(ScreenShapes, ShowTheWholeDesignAreaAndMoreAlongOneSide)
{
    const std::pair<Size, Vec2> resolutionsByFrame[] = {{{1920, 1280}, {960, 640}},
                                                        {{1920, 1080}, {1137.78f, 640}},
                                                        {{1024, 768}, {960, 720}},
                                                        {{640, 960}, {960, 1440}}};
    for (const auto& [frame, resolution] : resolutionsByFrame)
        EXPECT_THAT(resolutionCovering(kDesignSize, frame).toVec2(), IsNear(resolution));
}

class Placement : public GameTest {
protected:
    Placement() : GameTest({.size = {1740, 960}}) {} // 1160 x 640 points

    AdapterScreen& adapter = *AdapterScreen::getInstance();
    Ref<Node> node = create<Node>();
};

TEST_F(Placement, PlacesNodesFromTheDesignAreaAnEdgeOrANeighbour)
{
    EXPECT_EQ(view().visibleRect(), (Rect{0, 0, 1160, 640}));
    EXPECT_THAT(adapter.getExactPostion({480, 320}), IsNear({580, 320}));

    const std::tuple<int, int, Vec2> byBorders[] = {
        {kBorderCenter, kBorderCenter, {110, 20}},
        {kBorderLeft, kBorderBottom, {10, 20}},
        {kBorderRight, kBorderTop, {1150, 620}},
        {kBorderTop, kBorderRight, {10, 20}},
        {kBorderCenter | kBorderRight, kBorderBottom | kBorderTop, {110, 20}},
    };
    for (const auto& [bx, by, expected] : byBorders) {
        adapter.setExactPosition(*node, 10, 20, {1, 0}, BorderType(bx), BorderType(by));
        EXPECT_THAT(node->position(), IsNear(expected)) << bx << ", " << by;
    }

    node->setContentSize({10, 20});
    const auto reference = at(create<Node>(), {200, 100}, {0.25f, 0.5f});
    reference->setContentSize({40, 60});
    const std::pair<int, Vec2> bySide[] = {{kRelativeLeft, {185, 100}},
                                           {kRelativeAbove | kRelativeBelow, {200, 135}},
                                           {kRelativeRight, {245, 100}},
                                           {kRelativeBelow, {200, 45}},
                                           {0, {0, 0}}};
    for (const auto& [side, expected] : bySide) {
        adapter.setPositionByNode(*node, *reference, 5, kRelativeLocationType(side));
        EXPECT_THAT(node->position(), IsNear(expected)) << side;
    }
}

class ScreenChanges : public StageTest {
protected:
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
