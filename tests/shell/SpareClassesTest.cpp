/*
 * Exercises classes that ask for files the game's own resources do not have, so the fixture first
 * builds a resource folder of links and extra files. The game then runs from that folder on a wide
 * screen with two pixels to the point. Each test drives one class and compares the volumes, boxes,
 * positions or pixels that result with numbers worked out by hand. Volumes, design size and cached
 * animations are shared state, so the order of steps within a test matters.
 */
#include "Classes/AreaLayer.h"
#include "Classes/AudioController.h"
#include "Classes/ChooseMachineLayer.h"
#include "Classes/CircleBy.h"
#include "Classes/YLAnimationManager.h"
#include "Classes/ZRVisibleRect.h"
#include "tests/support/GameTest.h"

#include <fstream>

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// The game's resources, and the files that only the spare classes ask for.
class SpareResources {
protected:
    SpareResources()
    {
        // Links each entry separately, so that the folder itself is a real one and can take the
        // additions below without touching the game's resources.
        for (const auto& entry : fs::directory_iterator(ScriptedGame::Options{}.resources))
            fs::create_symlink(entry, folder.path() / entry.path().filename());
        // A relative link is resolved from the folder it lies in, so this one leads through the
        // images entry linked above.
        fs::create_directory_symlink("images/button", folder.path() / "button");
        // Frame 99 has no picture, which lets a test see that it is left out.
        std::ofstream(folder.path() / "AnimationConfig.plist") << R"(<plist><dict><key>count</key><dict>
            <key>frames</key><string>3,99,1</string>
            <key>namePre</key><string>images/minigames/count</string>
            <key>delay</key><string>0.5</string></dict></dict></plist>)";
    }

    ScratchFolder folder;
};

/// On a screen of 1280 x 640 points, two pixels to the point.
class Spare : protected SpareResources, public StageTest {
protected:
    // SpareResources is the first base, so the folder is filled before the game is started on it.
    Spare() : StageTest({.size = {2560, 1280}, .resources = folder.path()}) {}
};

TEST_F(Spare, AudioControllerTogglesAtATapAndRemembers)
{
    AudioController controller;
    controller.init();
    EXPECT_EQ(controller.getEffectVolume(), 1);
    const auto music = stage->addChild(at(controller.initWithMusicBtn(), {100, 100}));
    game.tap({100, 100});
    EXPECT_EQ(music->pictureName(), "button/setting_off.png");
    // The tap silences the music alone; the effects keep their volume of 1.
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 1);
    // Setting and applying a volume while the music is off must store the 0.5 without making it
    // heard.
    controller.setMusicVolume(0.5f);
    controller.updateMusic();

    // Puts the engine at full volume, so that the 0 found after init can only come from the stored
    // switch.
    audio().setMusicVolume(1);
    AudioController nextRun;
    nextRun.init();
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(nextRun.getMusicVolume(), 0.5f);
    EXPECT_EQ(nextRun.initWithSoundBtn()->pictureName(), "button/setting_on.png");

    // Music is off and effects are on at this point. The first switch turns both off and the
    // second turns both on, and a sum of 2 needs each of them at 1.
    nextRun.switchBtnStatus(AudioController::kAllSound);
    EXPECT_EQ(audio().effectsVolume(), 0);
    nextRun.switchBtnStatus(AudioController::kAllSound);
    EXPECT_EQ(audio().effectsVolume() + audio().musicVolume(), 2);
}

TEST_F(Spare, VisibleRectKeepsDistancesFromTheNamedEdges)
{
    ZRVisibleRect::setupVisibleRect(960, 640);
    // The screen is 1280 points wide for a design of 960, and 1280 / 960 is 4/3. Without a named
    // edge a place moves by half the spare 320, from 10 to 170.
    EXPECT_FLOAT_EQ(ZRVisibleRect::getRealDesignScale(), 4.0f / 3);
    EXPECT_THAT(ZRVisibleRect::getPositionAdapted({10, 20}, kBorderNone, kBorderNone), IsNear({170, 20}));
    // The full 320 is added here: x 900 was 60 short of the right edge at 960, and 1220 is 60
    // short of 1280.
    EXPECT_EQ(ZRVisibleRect::getRectAdapted(900, 0, 60, 5, kBorderRight, kBorderNone),
              (Rect{1220, 0, 60, 5}));
    EXPECT_EQ(ZRVisibleRect::getRealRect(10, 0, 60, 5, false, false, true, true), (Rect{10, 0, 60, 5}));

    const auto node = create<ColorLayer>(kWhite, Size{40, 20});
    // Each strip is as thick as the node and centred on its edge, so a node of 40 x 20 gives x = 0
    // - 20 on the left and y = 640 - 10 on top. The bottom strip also reaches half a node past
    // both ends, 1280 + 40 = 1320.
    EXPECT_EQ(ZRVisibleRect::getBottomMoveRect(*node), (Rect{-20, -10, 1320, 20}));
    EXPECT_EQ(ZRVisibleRect::getTopMoveRect(*node), (Rect{0, 630, 1280, 20}));
    EXPECT_EQ(ZRVisibleRect::getLeftMoveRect(*node), (Rect{-20, 0, 40, 640}));
    EXPECT_EQ(ZRVisibleRect::getRightMoveRect(*node), (Rect{1260, -10, 40, 640}));

    int announced = 0;
    // The handler reads the offset while the event is being delivered, so the new value has to be
    // stored before the event is posted.
    const auto subscription = events().subscribe(
        "NotifyRetainOffset", [&](const Event&) { announced = ZRVisibleRect::getRetainOffsetTop(); });
    ZRVisibleRect::initRetainOffset(0, 101, 0, 0);
    // The offset is given in pixels, and 101 pixels at two to the point are 50.5, cut to 50.
    EXPECT_EQ(announced, 50);

    ZRVisibleRect::setupVisibleRect(640, 220);
    std::vector<Vec2> points{{0, 220}};
    ZRVisibleRect::getRealPositionForDesignPosition(points, true, true, false, false);
    // The screen is twice as wide as high, so a design width of 640 gives a height of 320, and a
    // point on the design's top edge at 220 must land there.
    EXPECT_THAT(points[0], IsNear({0, 320}));
    ZRVisibleRect::setPosition(*node, 5, 5, false, true, false, false);
    EXPECT_THAT(node->position(), IsNear({5, 5}));
}

TEST_F(Spare, CircleByGoesRoundEitherWay)
{
    const auto circle = create<CircleBy>(2.0f, Vec2{-100, 0}, 90.0f, 180.0f);
    const auto clockwise = stage->addChild(at(create<Node>(), {400, 300}));
    const auto reversed = stage->addChild(at(create<Node>(), {400, 300}));
    // Each node runs an action of its own, made from the one circle that stays unused.
    reversed->run(circle->reverse());
    clockwise->run(circle->copy());
    game.wait(1s);
    // The centre lies 100 points left of the start, at (300, 300). Half of the two seconds is half
    // of the 180 degrees, so the nodes are straight below and straight above it.
    EXPECT_THAT(clockwise->position(), IsNear({300, 200}));
    EXPECT_THAT(reversed->position(), IsNear({300, 400}));
    game.wait(2s);
    // Three seconds have passed in all, one more than the action lasts, and the node rests at the
    // far end of its half circle.
    EXPECT_THAT(clockwise->position(), IsNear({200, 300}));
}

TEST_F(Spare, AnimationManagerPlaysTheConfiguredFramesThatExist)
{
    // Frame 99 is looked up and not found, which would otherwise count against the test.
    expectsMissingAssets = true;
    const YLAnimationManager& manager = *YLAnimationManager::getInstance();
    EXPECT_EQ(manager.getAniamte("unknown"), nullptr);
    const auto sprite = stage->addChild(create<Sprite>());
    sprite->run(manager.getAniamte("count"));
    // A frame lasts 0.5 seconds, so 0.4 is still within the first. At 0.6 the next picture is
    // count1, with no pause where frame 99 would have been.
    game.wait(0.4s);
    EXPECT_EQ(sprite->pictureName(), "images/minigames/count3.png");
    game.wait(0.2s);
    EXPECT_EQ(sprite->pictureName(), "images/minigames/count1.png");

    // Changes the cached animation behind the manager's back: two frames of 2 seconds make 4,
    // while building it again from the file would give 1.
    cache().animations.at("count").frameSeconds = 2;
    EXPECT_EQ(manager.getAniamte("count")->duration(), 4) << "the cached one comes first";
}

TEST_F(Spare, AreaLayerDimsARectangleOrANode)
{
    const auto screen = stage->addChild(create<ChooseMachineLayer>());
    // A white ground makes the dimming measurable by the pixel check at the end.
    screen->addToBGLayer(create<ColorLayer>(kWhite));
    const auto overRect = create<AreaLayer>();
    overRect->setRect({100, 100, 50, 50});
    overRect->AddRectLayerToParent(*screen, 1);
    const auto overNode = create<AreaLayer>();
    // Anchored at its top right corner, the picture lies left of and below its position, so a
    // cover placed by the position alone would miss it.
    const auto node = screen->addToBGLayer(at(makeSprite(plainPicture(40, 40, kWhite)), {500, 300}, {1, 1}));
    overNode->setNode(node);
    overNode->AddNodeLayerToParent(*screen, 1);

    EXPECT_EQ(overRect->children().at(0)->worldBox(), (Rect{100, 100, 50, 50}));
    EXPECT_EQ(overNode->children().at(0)->worldBox(), node->worldBox());
    // White comes through at 75 of 255, so the cover takes away about 70 percent of the light.
    EXPECT_THAT(pixelAt({120, 120}), IsColor({75, 75, 75}));
}

} // namespace
