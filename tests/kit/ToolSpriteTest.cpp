/*
 * Drags a tool sprite about with scripted touches and compares its position and the order of its
 * reports with what is expected. The fixture is the tool's delegate: its callbacks append a short
 * word to one list, and the tests take that list out after a gesture, which empties it for the
 * next check. Areas, ranges, gliding back and moving by itself are set on the tool first and then
 * tried with a drag or a wait.
 */
#include "Classes/Depends/kit/ToolSprite.h"

#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A tool of 40 x 40 at (100, 100), which notes what it reports.
class Tool : public StageTest, public ToolSpriteDelegate {
protected:
    Tool()
    {
        tool->setPosition({100, 100});
        stage->addChild(tool);
    }

    // The exchange leaves an empty list behind, so a later check sees nothing of an earlier
    // gesture.
    std::vector<std::string> takeReports() { return std::exchange(reports, {}); }

    void onTouchDown(ToolSprite&, const Touch&) override { reports.emplace_back("down"); }
    void onTouchMove(ToolSprite&, const Touch&) override { reports.emplace_back("move"); }
    void onTouchUp(ToolSprite&, const Touch&) override { reports.emplace_back("up"); }
    void onTouchMoveOutRect(ToolSprite&, const Touch&) override { reports.emplace_back("out"); }
    void onTouchUpOutRect(ToolSprite&, const Touch&) override { reports.emplace_back("up out"); }
    void onTouchCancel(ToolSprite&, const Touch&) override { reports.emplace_back("refused"); }
    void onCrash(ToolSprite&) override { reports.emplace_back("crash"); }

    void onTouchMoveInRect(ToolSprite&, const Touch&, const Rect&, int index) override
    {
        reports.push_back(format("in %d", index));
    }

    void onTouchUpInRect(ToolSprite&, const Touch&, const Rect&, int index) override
    {
        reports.push_back(format("up in %d", index));
    }

    std::vector<std::string> reports;
    // Declared after reports, so the list exists before the tool is given this fixture as its
    // delegate, and is destroyed after the fixture has let go of the tool.
    Ref<ToolSprite> tool = makeTool(plainPicture(40, 40, kWhite), this, 1);
};

TEST_F(Tool, FollowsTheFingerAndReportsTheFirstAreaUnderIt)
{
    tool->addRect({300, 0, 100, 200});
    // The areas overlap from x 300 to 400. There the one added first is reported, so a tool coming
    // from the left meets index 1 and then index 0.
    tool->addRect({200, 0, 200, 200});

    // The finger lands (10, -10) from the centre and the tool keeps that distance, so the last
    // move to (360, 120) puts it at (350, 130).
    game.down({110, 90});
    for (const float x : {150, 250, 350, 360})
        game.move({x, 120});
    game.up();
    EXPECT_THAT(tool->position(), IsNear({350, 130}));
    // On a move the area, or out, is reported before the move itself; on release the order is the
    // reverse, up first and then the area.
    EXPECT_THAT(takeReports(), ElementsAre("down", "out", "move", "in 1", "move", "in 0", "move", "in 0",
                                           "move", "up", "up in 0"));

    // Without areas a move brings no out report, but a release still brings up out.
    tool->clearRectVector();
    game.down({350, 130});
    input().cancelTouch();
    EXPECT_THAT(takeReports(), ElementsAre("down", "up", "up out")) << "a cancel counts as a release";
}

TEST_F(Tool, JudgesItsResponsePointInTheWorld)
{
    const auto board = stage->addChild(create<Node>());
    board->setPosition({500, 200});
    // The board shifts its children by (500, 200), so the tool is at (600, 300) in the world and
    // the target covers (675, 315) to (685, 325).
    board->addChild(tool);
    const auto target = board->addChild(create<ColorLayer>(kGrey, Size{10, 10}), -1);
    target->setPosition({175, 115});
    tool->addRectByNode(*target);
    // The point is a fraction of the tool's size, here its upper left corner. With the tool's
    // centre at (680, 320), inside the target, the corner is at (660, 340) and the report is out.
    // With the centre at (700, 300) the corner is at (680, 320), and the report is in.
    tool->setResponsePoint({0, 1});

    game.down({600, 300});
    game.move({680, 320});
    game.move({700, 300});
    game.up();
    EXPECT_THAT(takeReports(), ElementsAre("down", "out", "move", "in 0", "move", "up", "up in 0"));
}

TEST_F(Tool, LetsTouchesPassOnlyWhileHiddenOrCancelled)
{
    int passed = 0;
    stage->listenToTouches({.began = [&](const Touch&) { return ++passed > 0; }});

    tool->setVisible(false);
    game.tap({100, 100});
    tool->setVisible(true);
    tool->cancelEvent(true);
    game.tap({100, 100});
    EXPECT_EQ(passed, 2);
    EXPECT_THAT(reports, IsEmpty());

    tool->cancelEvent(false);
    // The tool works without a delegate: it still takes the touch, so passed stays at 2, and it
    // still follows the finger.
    tool->setDelegate(nullptr);
    game.drag({100, 100}, {200, 100}, 0.1s);
    EXPECT_EQ(passed, 2);
    EXPECT_THAT(tool->position(), IsNear({200, 100}));
}

TEST_F(Tool, StaysPutWhenToldTo)
{
    // The callback runs between press and move, so a change can be made while the tool is held.
    const auto reportsOfADrag = [&](const std::function<void()>& afterThePress) {
        game.down({100, 100});
        afterThePress();
        game.move({200, 200});
        game.up();
        EXPECT_THAT(tool->position(), IsNear({100, 100}));
        return takeReports();
    };
    EXPECT_THAT(reportsOfADrag([&] { tool->letGo(); }), ElementsAre("down"));
    EXPECT_THAT(reportsOfADrag([&] { tool->cancelEvent(true); }), ElementsAre("down"));
    // Has to be undone first, or the tool would let the next press pass and report nothing.
    tool->cancelEvent(false);
    tool->setIsMove(false);
    // The tool stays in place but goes on reporting the gesture; with setDrag off, below, the
    // press itself is refused and nothing follows.
    EXPECT_THAT(reportsOfADrag([] {}), ElementsAre("down", "move", "up", "up out"));
    tool->setIsMove(true);
    tool->setDrag(false);
    EXPECT_THAT(reportsOfADrag([] {}), ElementsAre("refused"));
}

TEST_F(Tool, StopsAtTheEdgeOfItsRangeAndGlidesBack)
{
    tool->setMoveRect({50, 50, 250, 250});
    tool->setDragBack(true);
    game.down({100, 100});
    game.move({500, 150});
    // The range ends at x 300. The finger has gone on to (500, 150), and this move past the edge
    // leaves y at 100 as well.
    EXPECT_THAT(tool->position(), IsNear({300, 100}));
    game.up();
    // Taps the tool while it is gliding; the reports below show no second down.
    game.tap(tool->position());
    game.wait(0.3s);
    EXPECT_THAT(tool->position(), IsNear({100, 100}));
    EXPECT_THAT(takeReports(), ElementsAre("down", "move", "up", "up out")) << "it takes no tap on the way";

    const auto shelf = stage->addChild(create<ColorLayer>(kGrey, Size{50, 50}), -1);
    shelf->setPosition({200, 200});
    // The shelf covers (200, 200) to (250, 250), so the release at (220, 220) lies on it and the
    // tool does not glide back to (100, 100).
    tool->setNoBackRectByNode(*shelf);
    game.drag({100, 100}, {220, 220}, 0.1s);
    game.wait(0.5s);
    EXPECT_THAT(tool->position(), IsNear({220, 220}));
}

TEST_F(Tool, ACartCatchesWhatFallsButNotWhatRises)
{
    // With this set a drag changes x alone: the finger ends at y 250, the tool stays at y 100.
    tool->setOnlyMoveY(true);
    game.drag({100, 100}, {400, 250}, 0.1s);
    EXPECT_THAT(tool->position(), IsNear({400, 100}));
    takeReports();

    const auto launch = [&](Vec2 from, bool up) {
        auto item = stage->addChild(makeTool(tool->pictureName(), this, 2));
        item->setPosition(from);
        // True sends the item upwards, false downwards.
        item->setToolMove(up);
        item->startMove();
        return item;
    };
    const auto caught = launch({400, 602}, false);
    const auto missed = launch({100, 602}, false);
    const auto risen = launch({400, 0}, true);
    game.wait(1s);
    // In the second waited for, a free item covers 400: from 602 to 202, and from 0 to 400. The
    // one above the cart stops at 318 and accounts for the single crash; the rising one passes the
    // cart's place without any.
    EXPECT_THAT(takeReports(), ElementsAre("crash"));
    EXPECT_THAT(caught->position(), IsNear({400, 318}));
    EXPECT_THAT(missed->position(), IsNear({100, 202}));
    EXPECT_THAT(risen->position(), IsNear({400, 400}));
}

TEST_F(Tool, KeepsRepeatedAreasAndMarksThemForDebugging)
{
    const Rect area{300, 50, 100, 100};
    tool->addRect(area, stage);
    // Added again without a node, it gets an index of its own, which is why the third area is
    // number 2, while lookups find the first match, 0.
    tool->addRect(area);
    tool->addRect({500, 50, 100, 100});
    // The repeated area keeps its place, and an area's borders belong to it.
    EXPECT_EQ(tool->isInRect({400, 150}), 0);
    EXPECT_EQ(tool->isInRect({500, 50}), 2);
    EXPECT_EQ(tool->isInRect({450, 100}), -1);
    // Called without a tool, it leaves this tool's areas alone: the marker is still drawn, and
    // index 0 is still reported below.
    ToolSprite::removeRectByID(0);
    EXPECT_THAT(pixelAt({350, 100}), IsColor({100, 0, 0}, 3)) << "a translucent red marker";
    EXPECT_THAT(pixelAt({550, 100}), IsColor({0, 0, 0}));

    game.down({100, 100});
    game.move({350, 100});
    game.move({550, 100});
    game.up();
    EXPECT_THAT(takeReports(), ElementsAre("down", "in 0", "move", "in 2", "move", "up", "up in 2"));
}

TEST_F(Tool, ShowsItsSecondPictureAgainAfterGlidingBack)
{
    const std::string green = plainPicture(40, 40, {0, 255, 0});
    // Of the two pictures the second is the one shown from the start.
    const auto twoFaced = stage->addChild(create<ToolSprite>(tool->pictureName(), green));
    EXPECT_EQ(twoFaced->pictureName(), green);

    const auto fromTexture = stage->addChild(ToolSprite::createWithTexture(twoFaced->texture()));
    fromTexture->setPosition({300, 300});
    fromTexture->setDragBack(true);
    // The glide ends here and not at (300, 300), where the drag began.
    fromTexture->setOriginalPoint({400, 300});
    // Changes the picture for the time being; after the glide the tool shows the green one of its
    // texture again.
    fromTexture->setPicture(tool->pictureName());
    game.drag({300, 300}, {600, 300}, 0.1s);
    game.wait(0.4s);
    EXPECT_THAT(fromTexture->position(), IsNear({400, 300}));
    EXPECT_EQ(fromTexture->pictureName(), green);

    // Now the second name, the white picture, is the one that the glide brings back, and the scale
    // returns from 2 to 1 with it.
    fromTexture->setTextureByFileName(green, tool->pictureName());
    fromTexture->setScale(2);
    game.drag({400, 300}, {500, 300}, 0.1s);
    game.wait(0.4s);
    EXPECT_EQ(fromTexture->pictureName(), tool->pictureName());
    EXPECT_FLOAT_EQ(fromTexture->scale(), 1);
}

TEST_F(Tool, KeepsWithinANodeAndStopsFallingWhenTold)
{
    const auto pen = stage->addChild(create<ColorLayer>(kGrey, Size{200, 200}), -1);
    pen->setPosition({50, 50});
    tool->setMoveRectByNode(*pen);
    game.drag({100, 100}, {400, 400}, 0.1s);
    // The pen reaches from (50, 50) to (250, 250), and the tool's centre stops at its far corner.
    EXPECT_THAT(tool->position(), IsNear({250, 250}));

    tool->setToolMove(false);
    tool->startMove();
    game.wait(0.1s);
    tool->stopMove();
    const Vec2 stopped = tool->position();
    game.wait(0.5s);
    EXPECT_THAT(tool->position(), IsNear(stopped));
    // Shows that the tool did fall before it was stopped; otherwise the check above would hold for
    // one that never started.
    EXPECT_LT(stopped.y, 250);
}

} // namespace
