/*
 * Checks the small helpers for text, menu items, nodes, pictures, files and time, mostly at their
 * edge cases. The text tests need no stage; the others share a 100 x 100 white picture, which
 * gives coordinates that can be worked out by hand. The picture test builds its own sprite sheet
 * and later overwrites the white file, so its steps depend on their order.
 */
#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/kit/NodeHelper.h"
#include "Classes/Depends/kit/Utils.h"
#include "tests/support/GameTest.h"

#include <fstream>

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(TextHelpers, ReplacingResumesAfterEachReplacement)
{
    // In "aa" the two letters double to four, as the inserted text is not searched again. Removing
    // "ab" from "aabb" likewise leaves the "ab" that the removal has just joined, and an empty
    // search changes nothing.
    const std::array<std::string, 4> cases[] = {
        {"aa", "a", "aa", "aaaa"}, {"aabb", "ab", "", "ab"}, {"hot dog", "", "x", "hot dog"}};
    // Takes copies, since replaceStr() changes its text in place as well as returning the result.
    for (auto [text, search, replacement, expected] : cases) {
        EXPECT_EQ(Utils::replaceStr(text, search, replacement), expected);
        EXPECT_EQ(text, expected);
    }
}

TEST(TextHelpers, NumbersAreReadLenientlyAndWrittenInFull)
{
    std::vector<std::string> tokens{"old"};
    // Either character separates, empty pieces are dropped, and what the vector held before is
    // cleared.
    NodeHelper::splitString(",a;;bc,", tokens, ",;");
    EXPECT_THAT(tokens, ElementsAre("a", "bc"));
    EXPECT_EQ(NodeHelper::stringToRect("10,20", ","), (Rect{10, 20, 0, 0}));
    // The separators leave "x", "-7.9" and "3": what is no number reads as 0, a fraction is cut
    // towards zero, and the surplus value is ignored.
    EXPECT_EQ(NodeHelper::stringToPoint("(x, -7.9, 3)", "(, )"), Vec2(0, -7));
    // Channels wrap at 256, so 300 becomes 300 - 256 = 44 and -1 becomes 255; the missing blue
    // reads as 0.
    EXPECT_EQ(NodeHelper::stringToColor3B("300 -1", " "), (Color{44, 255, 0}));
    EXPECT_EQ(NodeHelper::pointToString({1, -2.5f}), "(1.00, -2.50)");
    // Three numbers of 39 digits each make well over 117 characters, and the last one must still
    // arrive whole.
    EXPECT_THAT(NodeHelper::rectToString({3e38f, 3e38f, 3e38f, 7}), testing::EndsWith(".00, 7.00)"));
}

class NodeHelpers : public StageTest {
protected:
    std::string white = plainPicture(100, 100, kWhite);
};

TEST_F(NodeHelpers, ItemsAndButtonsReachTheirHandlers)
{
    std::string heard;
    const auto menu = stage->addChild(create<Menu>());
    // This helper puts the item into the menu itself, while the one on the next line leaves that
    // to its caller.
    Utils::getMenuItemSprite(white, white, *menu, [&](MenuItem&) { heard += 'a'; })->setPosition({100, 100});
    menu->addChild(at(NodeHelper::menuItemSprite(white, [&](MenuItem&) { heard += 'b'; }), {300, 100}));
    game.tap({100, 100});
    game.down({300, 100});
    EXPECT_THAT(pixelAt({300, 100}), IsColor(kGrey));
    game.up();
    EXPECT_EQ(heard, "ab");

    stage->addChild(at(create<Button>(white), {100, 300}));
    // Sits one level deeper than the button before it, so only the recursive search finds it.
    menu->addChild(at(create<Button>(white), {300, 300}));
    for (const bool recursive : {false, true}) {
        int presses = 0;
        NodeHelper::addTouchEventToChildButtons(
            *stage, [&](Button&, TouchPhase phase) { presses += phase == TouchPhase::Ended; }, recursive);
        game.tap({100, 300});
        game.tap({300, 300});
        EXPECT_EQ(presses, recursive ? 2 : 1);
    }
}

TEST_F(NodeHelpers, ANodeKeepsItsPlaceAndItsActionsUnderANewParent)
{
    const auto oldParent = at(NodeHelper::AddSprite(white, *stage, 0, 1), {200, 200});
    const auto newParent = at(NodeHelper::AddSprite(white, *stage, 0, 2), {500, 300});
    newParent->setScale(2);
    const auto node = at(NodeHelper::AddSprite(white, *oldParent, 0, 3), {10, 20});
    node->run(rotateBy(0.1f, 90));

    // The old parent's corner is at 200 - 50 = 150, so the node at (10, 20) is at (160, 170) in
    // the world and must stay there although the new parent is scaled by 2.
    NodeHelper::convertToNewParent(*node, newParent.get());
    game.wait(0.2s);
    EXPECT_EQ(newParent->childByTag(3), node);
    EXPECT_THAT(node->worldBox().centre(), IsNear({160, 170}));
    EXPECT_FLOAT_EQ(node->rotation(), 90);
    // The corner follows the scale, 500 - 2 x 50 = 400, but the size stays the unscaled 100 x 100.
    // Hence (499, 299) is inside and (560, 300) is not.
    EXPECT_EQ(NodeHelper::getNodeRectInWorld(*newParent), (Rect{400, 200, 100, 100}));
    EXPECT_TRUE(NodeHelper::isPointInNode(newParent.get(), {499, 299}));
    EXPECT_FALSE(NodeHelper::isPointInNode(newParent.get(), {560, 300})) << "its scale is left out";
    EXPECT_FALSE(NodeHelper::isPointInNode(nullptr, {0, 0}));
    EXPECT_EQ(NodeHelper::getNodeCenterLocal(newParent.get()), Vec2(50, 50));
    EXPECT_EQ(NodeHelper::getNodeCenterLocal(nullptr), Vec2(0, 0));
}

TEST_F(NodeHelpers, PicturesComeFromSheetsOrPastTheCache)
{
    const auto frame = [](const char* name, int width) {
        return format("<key>%s</key><dict><key>width</key><integer>%d</integer>"
                      "<key>height</key><integer>5</integer></dict>",
                      name, width);
    };
    const auto sheet = game.dataFolder() / "sheet.plist";
    // The unnamed stream closes at the end of this statement, so the sheet is complete on disk
    // before it is loaded.
    std::ofstream(sheet) << "<plist><dict><key>texture</key><string>" << white
                         << "</string><key>frames</key><dict>" << frame("hop1.png", 10)
                         << frame("hop2.png", 20) << "</dict></dict></plist>";
    cache().addSheet(sheet);

    std::string heard;
    const auto menu = stage->addChild(create<Menu>());
    const auto item = Utils::getMenuItemSpriteWithFrameName("hop1.png", "hop2.png", *menu,
                                                            [&](MenuItem&) { heard += 'f'; });
    item->setPosition({100, 100});
    EXPECT_EQ(item->contentSize().width, 10);
    game.tap({100, 100});
    EXPECT_EQ(heard, "f");
    // Leaves the stage empty, so that the later check can tell that a failed AddSpriteByFrame()
    // added no child.
    stage->removeAllChildren();
    game.frame();

    const auto hop = NodeHelper::createAnimate("hop", 2, 0.1f, 1);
    // Pictures are numbered from 1 in their names but from 0 here, so index 1 is hop2.png, 20
    // wide, and index 2 is past the end.
    EXPECT_EQ(NodeHelper::getSpriteFromAnimate(hop.get(), 1)->contentSize().width, 20);
    EXPECT_EQ(NodeHelper::getSpriteFromAnimate(hop.get(), 2), nullptr);
    EXPECT_EQ(NodeHelper::AddSpriteByFrame("hop3.png", *stage, 0, 1), nullptr);
    EXPECT_TRUE(stage->children().empty());

    const auto cached = Utils::getUISprite(white);
    // Replaces the file after its texture was loaded: the uncached helper sees the new width of 7,
    // and the others keep handing out the old texture.
    ASSERT_TRUE(Image(7, 7).save(white));
    EXPECT_EQ(NodeHelper::addSpriteNoCache(white, *stage, 0, 1)->contentSize().width, 7);
    EXPECT_EQ(Utils::getUITexture(white), cached->texture());
    EXPECT_EQ(Utils::getContentTexture(white), cached->texture());
    EXPECT_EQ(Utils::getContentSprite(white)->texture(), cached->texture());
    EXPECT_EQ(Utils::getContentSprite("images/none.png"), nullptr);
    expectsMissingAssets = true;
}

TEST_F(NodeHelpers, FilesAreFoundAndTimeIsToldInMilliseconds)
{
    EXPECT_TRUE(Utils::isExistFile(white));
    EXPECT_FALSE(Utils::isExistFile(white + ".absent"));
    // One day and 123 ms, plus 999 microseconds: the count must not start again at midnight, and
    // the part of a millisecond is cut, not rounded.
    setClock([] { return std::chrono::milliseconds(86'400'123) + 999us; });
    EXPECT_EQ(Utils::getCurrentTime(), 86'400'123);
    EXPECT_EQ(NodeHelper::milliSecondNow(), 86'400'123);
    // Removes the fixed clock, so that it does not carry over into later tests.
    setClock({});
}

} // namespace
