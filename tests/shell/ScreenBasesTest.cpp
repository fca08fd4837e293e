/*
 * Checks how screens are laid out, how one replaces another and how a step screen behaves. The
 * layout test uses a screen wider than the design, so that centred and edge-bound places differ.
 * The scene tests step the game's clock to just before and just after a change, and use weak
 * references to see what has been freed. The step tests drive the next button, the back key and
 * the ad events as a player or an ad would.
 */
#include "Classes/BaseScene.h"
#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/SceneManager.h"
#include "Classes/StepLayer.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kNext = "images/button/btn_next.png";
constexpr const char* kStartOver = "Are you sure you want to start over?";

class WideScreen : public StageTest {
protected:
    WideScreen() : StageTest({.size = {2400, 1200}}) {}
};

TEST_F(WideScreen, PlacesNodesInTheCentredAreaOrFromAnEdge)
{
    // The smaller of the two scales counts, so the design is wholly visible and the other side
    // grows: 1200 / 640 = 1.875 and 2400 / 1.875 = 1280. On 1024 x 768 the width decides, 1024 /
    // 960, and the height becomes 720.
    EXPECT_EQ(view().visibleRect(), (Rect{0, 0, 1280, 640}));
    EXPECT_EQ(resolutionCovering(kDesignSize, {1024, 768}), (Size{960, 720}));

    const auto placeOf = [](BorderType bx, BorderType by) {
        return placed(create<Node>(), {10, 20}, {0, 0}, bx, by)->position();
    };
    // The area of 960 leaves 160 on either side of 1280, hence 10 + 160 = 170. From the right or
    // the top the numbers are distances inwards: 1280 - 10 = 1270 and 640 - 20 = 620.
    EXPECT_THAT(placeOf(kBorderCenter, kBorderCenter), IsNear({170, 20}));
    EXPECT_THAT(placeOf(kBorderLeft, kBorderTop), IsNear({10, 620}));
    EXPECT_THAT(placeOf(kBorderRight, kBorderBottom), IsNear({1270, 20}));
    EXPECT_THAT(placeOf(kBorderTop, kBorderRight), IsNear({10, 20}))
        << "flags of the other axis mean nothing";

    // With its anchor at the top left, the reference covers x 300 to 400 and y 140 to 200. The
    // node is 20 x 10 and keeps a gap of 5 from that box: on the right its centre is at 400 + 5 +
    // 10 = 415. Along the other axis it takes the reference's position, not the middle of its box.
    const auto reference = at(create<ColorLayer>(kWhite, Size{100, 60}), {300, 200}, {0, 1});
    const auto node = create<ColorLayer>(kWhite, Size{20, 10});
    for (const auto& [side, place] : std::map<kRelativeLocationType, Vec2>{{kRelativeLeft, {285, 200}},
                                                                           {kRelativeAbove, {300, 210}},
                                                                           {kRelativeRight, {415, 200}},
                                                                           {kRelativeBelow, {300, 130}}}) {
        AdapterScreen::getInstance()->setPositionByNode(*node, *reference, 5, side);
        EXPECT_THAT(node->position(), IsNear(place));
    }
}

using Scenes = StageTest;

TEST_F(Scenes, ACoveredScreenIsKeptAndAReplacedOneIsFreed)
{
    SceneManager& scenes = *SceneManager::getInstance();
    // A strong reference would itself keep the stage alive and make the last check meaningless.
    const WeakRef<Scene> first = refTo(*stage);
    scenes.enterShareScene();
    // At 0.45 seconds the old screen must still be showing, and the new one has 0.1 seconds more
    // to appear. The way back to the root below takes about twice as long.
    game.wait(0.45s);
    EXPECT_EQ(game.screen(), "");
    expectScreen("share", 0.1s);
    scenes.popScene();
    scenes.enterMakeHotDao(0);
    scenes.enterMakeBread(3);
    game.frame();
    EXPECT_EQ(director().runningScene(), stage) << "a number that names no step changes nothing";

    scenes.enterShareScene();
    expectScreen("share");
    scenes.popToRootScene();
    game.wait(0.95s);
    EXPECT_EQ(game.screen(), "");
    expectScreen("home", 0.1s);
    EXPECT_TRUE(first.expired());
}

TEST_F(Scenes, AMenuScreenFreesThePicturesThatNoOneShowsAsItsFadeBegins)
{
    const WeakRef<Texture> unused = cache().texture(plainPicture(4, 4, kWhite));
    // The test holds only a weak reference, so it is the cache that keeps the texture alive up to
    // here.
    ASSERT_FALSE(unused.expired());
    SceneManager::getInstance()->enterHomeScene();
    game.frame();
    ASSERT_EQ(director().shownScene(), stage) << "the fade has only begun";
    EXPECT_TRUE(unused.expired());
}

class GameStep : public StageTest {
protected:
    Ref<StepLayer> step = stage->addChild(create<StepLayer>());
};

TEST_F(GameStep, NextCountsOnlyWhenShownAndReleasedOnTheButton)
{
    const Vec2 next = boxOf(kNext).centre();
    // The press begins on the button but is released elsewhere. The single check below covers both
    // this drag and the tap on the hidden button.
    game.drag(next, {100, 100}, 0.1s);
    step->hideNextButton();
    game.tap(next);
    EXPECT_FALSE(director().isFading());

    step->showNextButton(false);
    game.tap(next);
    expectScreen("grill");
}

TEST_F(GameStep, BackAsksOnceAndYesGoesHomeWithTheLoopSlotFree)
{
    AudioHelp::getInstance()->playLoofEffect("fry.mp3");
    game.back();
    game.back();
    // One answer must close everything, which shows that the second press of back opened no second
    // dialog.
    answerDialog(false);
    EXPECT_FALSE(game.shows(kStartOver));
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/fry.mp3"));

    game.back();
    EXPECT_TRUE(game.shows(kStartOver));
    answerDialog(true);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    expectScreen("home", 7s);
    // A loop is refused while another holds the slot, so hearing this one proves that leaving the
    // step gave the slot back.
    AudioHelp::getInstance()->playLoofEffect("machine.mp3");
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/machine.mp3"));
}

TEST_F(GameStep, StandsStillUnderAnAdButOnlyWhileOnTheStage)
{
    const Rect resting = boxOf(kNext);
    events().post("kAdNotifyInterstitialShown");
    game.wait(0.75s);
    EXPECT_EQ(boxOf(kNext), resting);
    events().post("kAdNotifyInterstitialDismissed");
    game.wait(0.75s);
    // In the same 0.75 seconds that left the button still under the ad, it now rises by 30 points,
    // so the first check did not pass merely for want of movement.
    EXPECT_NEAR(boxOf(kNext).y, resting.y + 30, 1);

    SceneManager::getInstance()->enterShareScene();
    expectScreen("share");
    // The step is covered by the share screen now, and an ad event that reaches it there must not
    // stop the animation of the screen on top.
    events().post("kAdNotifyInterstitialShown");
    EXPECT_TRUE(director().isAnimating());
}

} // namespace
