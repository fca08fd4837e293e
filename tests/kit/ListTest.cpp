/*
 * Drives the scrolling lists and their adapters with scripted fingers, and checks layout, tapping,
 * paging, cancelling and refreshing. Most tests call makeStrip() for a fresh horizontal list, move
 * it through pressAndMove() or dragBy(), and read the result from offset() and from what the
 * callbacks stored in the fixture. Timing matters throughout, because a list ignores touches for a
 * while after a drag; takesTaps() probes this with a real tap.
 */
#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/TaskItemController.h"
#include "Classes/Depends/kit/MyAdapter.h"
#include "Classes/Depends/kit/XDGridView.h"
#include "Classes/Depends/kit/XDIYScrollView.h"
#include "Classes/Depends/kit/XFavoriteAdapter.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Color kRed{255, 0, 0};
// The first item fills x 100 to 200 and y 200 to 300, up against the list's top left corner, and
// this is its centre.
constexpr Vec2 kOnFirstItem{150, 250};

/// The lists are 300 x 200 with their corner at (100, 100), and their items 100 x 100.
class Lists : public StageTest, public XDGridViewScrollCallback {
protected:
    // Makes a separate sprite for each place; they share one picture, so they can be counted by
    // its name.
    XSDecorationAdapter::Sprites squares(int count)
    {
        XSDecorationAdapter::Sprites sprites(count);
        std::ranges::generate(sprites, [this] { return makeSprite(square); });
        return sprites;
    }

    template <class List>
    Ref<List> addList()
    {
        // The last argument anchors the list by its lower left corner instead of its centre.
        return stage->addChild(at(create<List>(Size{300, 200}), {100, 100}, {0, 0}));
    }

    void makeStrip(int count, bool paging)
    {
        // Drops the list of an earlier round, which would otherwise lie beneath the new one and
        // share its touches. What the callbacks have collected is kept.
        stage->removeAllChildren();
        grid = addList<XDGridView>();
        grid->setDirection(XDGridView::Direction::Horizontal);
        grid->pagingEnabled = paging;
        grid->setAdapter(create<XSDecorationAdapter>(squares(count)));
        grid->setItemClickCall([this](int, MenuItem&, int index) { tapped.push_back(index); });
        grid->setScrollCallback(this);
        // Gives the list time to settle before a test touches it.
        game.wait(0.4s);
    }

    /// Presses the first item, makes each of the moves in one event, and keeps the finger down.
    void pressAndMove(const std::vector<Vec2>& moves)
    {
        // Moves are given as steps but the game wants places, so the finger's place is summed up
        // here.
        Vec2 finger = kOnFirstItem;
        game.down(finger);
        for (const Vec2 move : moves)
            game.move(finger += move);
    }

    /// Rests before it lets go, so that nothing coasts.
    void dragBy(float x)
    {
        pressAndMove({{x, 0}});
        game.wait(0.5s);
        game.up();
    }

    // Changes the fixture: it forgets earlier taps and, if the list answers, leaves the index of
    // the item now under that point.
    bool takesTaps()
    {
        tapped.clear();
        game.tap(kOnFirstItem);
        return !tapped.empty();
    }

    // Zero at the start and negative further on: -100 means that the second item is at the left
    // edge.
    float offset() const { return grid->getScrollView()->contentOffset().x; }
    static Vec2 centreOf(const XDListView& list, int index)
    {
        return list.getItems().at(index)->worldBox().centre();
    }
    // Keeps just the latest place, while the ends below are all kept, so that a missing or doubled
    // end shows.
    void onScrolling(float x, float) override { lastScrolledTo = x; }
    void onScrollEnd(float x, float) override { scrollEnds.push_back(x); }

    std::string square = plainPicture(100, 100, kRed);
    Ref<XDGridView> grid;
    std::vector<int> tapped;
    std::vector<float> scrollEnds;
    float lastScrolledTo = 0;
};

TEST_F(Lists, AGridFillsRowsOrColumnsFromItsTopLeftAndShowsNothingOutsideItself)
{
    grid = addList<XDGridView>();
    grid->setTag(7);
    grid->columns = grid->rows = 2;
    grid->paddingLeft = 10;
    grid->paddingTop = 20;
    grid->spacingX = 30;
    grid->spacingY = 4;
    grid->setItemClickCall([this](int tag, MenuItem&, int index) { tapped = {tag, index}; });
    grid->setAdapter(create<XSDecorationAdapter>(squares(5)));
    // Null is ignored, and the five items stay.
    grid->setAdapter(nullptr);
    game.wait(0.4s);
    // Item 1 is in the second column: x = 100 + 10 + 100 + 30 + 50 = 290 and y = 300 - 20 - 50 =
    // 230. Item 4 is two rows of 104 lower, at y = 22.
    EXPECT_THAT(centreOf(*grid, 1), IsNear({290, 230}));
    EXPECT_THAT(centreOf(*grid, 4), IsNear({160, 22}));
    // Item 2 reaches from y = 76 to 176, but the list ends at y = 100: below that it is neither
    // drawn nor tapped.
    EXPECT_THAT(pixelAt({160, 105}), IsColor(kRed));
    EXPECT_THAT(pixelAt({160, 95}), testing::Not(IsColor(kRed)));
    game.tap({160, 95});
    EXPECT_THAT(tapped, IsEmpty());
    game.tap({290, 105});
    EXPECT_THAT(tapped, ElementsAre(7, 3));

    // The finger goes 110 up, yet the content rests after 104, which is one item and one gap.
    game.drag({160, 150}, {160, 260}, 0.2s);
    game.wait(1s);
    EXPECT_THAT(centreOf(*grid, 4), IsNear({160, 126})) << "one row further";

    // Items now run down the columns: item 1 is below item 0, and item 4 starts the third column
    // at x = 160 + 2 x 130 = 420. The refresh also undoes the scrolling.
    grid->setDirection(XDGridView::Direction::Horizontal);
    grid->refresh();
    EXPECT_THAT(centreOf(*grid, 1), IsNear({160, 126}));
    EXPECT_THAT(centreOf(*grid, 4), IsNear({420, 230}));
}

TEST_F(Lists, OnlyAShortAndCalmTouchIsATap)
{
    // Two limits spoil a tap: a single move of 5 in either direction, or a sum of 10 along the
    // list. So 4.9 twice is still a tap, 4 + 4 + 2 is not, and 12 across the list in small moves
    // does no harm. A slow creep does not scroll, while one jerk of 5 along the list does.
    const struct {
        const char* what;
        std::vector<Vec2> moves;
        bool taps;
        float scrolls;
    } cases[] = {
        {"a tremble", {{-4.9f, 4.9f}, {-4.9f, 4.9f}}, true, 0},
        {"a creep across the axis", {{0, 4}, {0, 4}, {0, 4}}, true, 0},
        {"a creep along it", {{-4, 0}, {-4, 0}, {-2, 0}}, false, 0},
        {"a jerk across it", {{0, 5}}, false, 0},
        {"a jerk along it", {{-5, 0}}, false, -5},
    };
    for (const auto& gesture : cases) {
        SCOPED_TRACE(gesture.what);
        makeStrip(8, false);
        tapped.clear();
        pressAndMove(gesture.moves);
        // Read while the finger is still down, before a release can move the list.
        EXPECT_NEAR(offset(), gesture.scrolls, 0.01);
        game.up();
        EXPECT_EQ(!tapped.empty(), gesture.taps);
    }

    makeStrip(8, false);
    grid->setScrollEnable(false);
    // The finger goes from x = 150 to 350, which lies on the third item, index 2.
    dragBy(200);
    EXPECT_THAT(tapped, ElementsAre(2)) << "without scrolling, the item under the release counts";
    EXPECT_EQ(offset(), 0);
}

TEST_F(Lists, PagingSnapsToTheNearestStepAndIgnoresTouchesMeanwhile)
{
    makeStrip(8, true);
    // Each drag starts where the last one came to rest. From -100, a drag of -240 leads to -340
    // and snaps to -300; then +60 leads to -240 and rests at -200, and +40 is too short to leave
    // it.
    for (const auto& [drag, rest] : {std::pair{-40, 0}, {-60, -100}, {-240, -300}, {60, -200}, {40, -200}}) {
        scrollEnds.clear();
        dragBy(drag);
        game.wait(0.3s);
        // At 0.3 s after the release the list is still closed to touches; at 0.4 s it is open
        // again and has reported one end.
        EXPECT_FALSE(takesTaps());
        game.wait(0.1s);
        EXPECT_THAT(scrollEnds, ElementsAre(testing::FloatNear(rest, 0.01f))) << drag;
        EXPECT_NEAR(lastScrolledTo, rest, 0.01);
        EXPECT_TRUE(takesTaps());
    }

    // A drag that begins during a snap has no boundary to count from.
    dragBy(-60);
    // From -200 the first drag leads to -260, which snaps to -300. This one comes during that snap
    // and must not carry the list a step further.
    dragBy(-30);
    game.wait(1s);
    EXPECT_NEAR(offset(), -300, 0.01);
}

TEST_F(Lists, WithoutPagingADragIsFollowedByAPauseThatLeavesTheOwnersSwitchAlone)
{
    makeStrip(8, false);
    dragBy(-150);
    game.wait(0.9s);
    // The pause lasts between 0.9 and 1 s, longer than after a snap, and the list stays at -150,
    // between two items.
    EXPECT_FALSE(takesTaps());
    game.wait(0.1s);
    EXPECT_TRUE(takesTaps());
    EXPECT_THAT(scrollEnds, ElementsAre(testing::FloatNear(-150, 0.01f)));

    dragBy(-100);
    // Switched off during the pause, so the end of the pause must not switch the list on again.
    grid->setEnable(false);
    game.wait(2s);
    EXPECT_FALSE(takesTaps());
    grid->setEnable(true);
    EXPECT_TRUE(takesTaps());

    makeStrip(0, false);
    dragBy(-50);
    grid->setAdapter(create<XSDecorationAdapter>(squares(1)));
    // Shorter than the pause measured above, so dragging an empty list must not leave such a pause
    // behind.
    game.wait(0.6s);
    EXPECT_TRUE(takesTaps()) << "a drag of an empty list must not shut it for ever";
}

TEST_F(Lists, StepsStopAtTheEndsAndDoNotPileUp)
{
    makeStrip(5, true);
    // Calls the move twice, one frame apart; the second call falls into the glide of the first and
    // must be dropped.
    const auto step = [&](void (XDGridView::*move)()) {
        (*grid.*move)();
        game.frame();
        (*grid.*move)();
        game.wait(0.6s);
    };
    step(&XDGridView::movePreStep);
    // Five items in a view of three leave 500 - 300 = 200 to scroll, so the third round has
    // nowhere to go and reports no end.
    for (int times = 0; times < 3; ++times)
        step(&XDGridView::moveNextStep);
    EXPECT_TRUE(grid->isNearToRightBottomSide());
    EXPECT_FALSE(grid->isNearToLeftTopSide());
    grid->setAdjustStep(30);
    // Returns to the start without reporting an end, which is why -30 directly follows -200 in the
    // list below.
    grid->refresh();
    EXPECT_TRUE(grid->isNearToLeftTopSide());
    step(&XDGridView::moveNextStep);
    step(&XDGridView::movePreStep);
    EXPECT_THAT(scrollEnds, ElementsAre(-100, -200, -30, 0));

    grid->moveNextStep();
    game.frame();
    grid->refresh();
    game.wait(0.6s);
    EXPECT_EQ(offset(), 0) << "a new layout shows its first column, even during a glide";
}

TEST_F(Lists, ABackgroundSitsCentredBehindTheItems)
{
    makeStrip(1, true);
    const std::string blue = plainPicture(20, 20, {0, 0, 255});
    grid->setBackground(makeSprite(blue));
    // The list's centre is at 100 + 150 and 100 + 100. The single item ends at x = 200, so the
    // background can be seen there.
    EXPECT_THAT(boxOf(blue).centre(), IsNear({250, 200}));
    EXPECT_THAT(pixelAt({250, 200}), IsColor({0, 0, 255}));
    EXPECT_THAT(pixelAt({150, 200}), IsColor(kRed));
    EXPECT_EQ(grid->getScrollCallback(), this);
    grid->setScrollCallback(nullptr);
    EXPECT_EQ(grid->getScrollCallback(), this) << "null is ignored";
}

TEST_F(Lists, ACancelledTouchChoosesNothingAndLeavesTheListInPlace)
{
    const struct {
        int items;
        float drag;
        float rest;
    } cases[] = {{8, 0, 0}, {8, -70, -100}, {8, 70, 0}, {4, -140, -100}, {1, -70, 0}};
    // With 8 items, -70 snaps to -100. With 4 items the content ends at -100, so -140 is pulled
    // back to it, and a single item has nothing to scroll.
    for (const auto& [items, drag, rest] : cases) {
        makeStrip(items, true);
        pressAndMove({{drag, 0}});
        game.wait(0.5s);
        input().cancelTouch();
        // Where the rest is the start, the list must be back at the very moment of the cancel,
        // without a glide.
        if (rest == 0) {
            EXPECT_EQ(offset(), 0) << items << " items, " << drag;
        }
        game.wait(0.5s);
        EXPECT_NEAR(offset(), rest, 0.01) << items << " items, " << drag;
    }
    // Covers the whole loop, since makeStrip() does not clear the taps.
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Lists, AdaptersCanBeLaidOutAgainAndAgain)
{
    // Lays the list out first, because a changed kind or new data shows in the badges after a
    // refresh.
    const auto badges = [&] {
        grid->refresh();
        return std::ranges::count(game.shown(), "images/select/btn_mission.png",
                                  &ScriptedGame::Shown::picture);
    };
    makeStrip(0, true);
    EXPECT_EQ(grid->getAdapter()->getItemWidth(), 0);
    const auto types = create<XSSimpleAdapter>(squares(7));
    grid->setAdapter(types);
    EXPECT_EQ(badges(), 2);
    types->setItemKind(XSSimpleAdapter::kMachineKind);
    EXPECT_EQ(badges(), 0) << "no machine is locked";
    types->setItemKind(XSSimpleAdapter::kHotDogKind);
    EXPECT_EQ(badges(), 2);
    types->setData(squares(3));
    EXPECT_EQ(badges(), 1);
    EXPECT_EQ(grid->getItems().size(), 3U);
    // The locks belong to the shared controller and not to the adapter, so laying out the same
    // adapter again is enough to lose the badge.
    TaskItemController::getInstance()->unlockAllTaskItemForCategory("hotDog");
    EXPECT_EQ(badges(), 0);

    const std::string wide = plainPicture(300, 50, kRed);
    grid->setAdapter(create<XFavoriteAdapter>(std::vector{makeSprite(wide), makeSprite(square)}));
    grid->refresh();
    const Rect frame = boxOf("images/shop_fav/photo_frame0.png");
    // The wide picture is fitted by its width and the square one by its height, each 60 less than
    // the frame.
    EXPECT_NEAR(boxOf(wide).width, frame.width - 60, 0.01);
    EXPECT_NEAR(boxOf(square).height, frame.height - 60, 0.01);
    EXPECT_THAT(boxOf(square).centre(), IsNear(frame.centre()));
}

TEST_F(Lists, AFavouriteNamesItsIndexWhenItsDeleteButtonIsTapped)
{
    // Larger than the other lists, as one favourite measures 600 x 463.
    grid = stage->addChild(at(create<XDGridView>(Size{960, 640}), {0, 0}, {0, 0}));
    grid->setDirection(XDGridView::Direction::Horizontal);
    grid->setItemClickCall([this](int, MenuItem&, int index) { tapped.push_back(index); });
    const auto favourites = create<XFavoriteAdapter>(std::vector{makeSprite(square), makeSprite(square)});
    std::vector<int> deleted;
    favourites->setDeleteCallback([&](int index, Button& button) {
        EXPECT_EQ(button.tag(), XFavoriteAdapter::kDeleteButtonTag);
        deleted.push_back(index);
    });
    grid->setAdapter(favourites);
    EXPECT_EQ(favourites->getItemWidth(), 600);
    EXPECT_EQ(favourites->getItemHeight(), 463);

    // Scrolls by one item width, which brings the second favourite to the left edge.
    grid->getScrollView()->setContentOffset({-600, 0});
    const auto& second = grid->getItems().at(1);
    // The delete button is centred on the item's right edge, 10 below its top. A tap there must
    // reach the button and not choose the item as well.
    const Vec2 corner{second->worldBox().maxX(), second->worldBox().maxY() - 10};
    EXPECT_THAT(second->childByTag(XFavoriteAdapter::kDeleteButtonTag)->worldBox().centre(), IsNear(corner));
    game.tap(corner);
    EXPECT_THAT(deleted, ElementsAre(1));
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Lists, TheFileAdapterShowsASecondPictureForAPress)
{
    const std::string green = plainPicture(100, 100, {0, 255, 0});
    makeStrip(0, true);
    // The second item has no picture for a press, but it must still take a tap.
    grid->setAdapter(create<MyAdapter>(std::vector{square, square}, std::vector{green}));
    game.down(kOnFirstItem);
    EXPECT_THAT(boxOf(green).centre(), IsNear(kOnFirstItem));
    game.up();
    game.tap(kOnFirstItem + Vec2(100, 0));
    EXPECT_THAT(tapped, ElementsAre(0, 1));
    // With no files there is no first picture to measure, so the height is 0.
    const auto empty = create<MyAdapter>(MyAdapter::Files{}, MyAdapter::Files{}, "icon.png");
    EXPECT_EQ(empty->getItemHeight(), 0);
    EXPECT_EQ(empty->getIconName(), "icon.png");
    empty->setIconName("other.png");
    EXPECT_EQ(empty->getIconName(), "other.png");
}

TEST_F(Lists, TheStaggeredListAlternatesItsEdgesAndFollowsTheSlowestDrag)
{
    const auto list = addList<XDIYScrollView>();
    list->setAdapter(create<XSDecorationAdapter>(squares(1)));
    // Items sit 60 in from the left or the right edge: x = 100 + 60 = 160 or 400 - 60 = 340.
    EXPECT_THAT(centreOf(*list, 0), IsNear({160, 150}));

    list->setAdapter(create<XSDecorationAdapter>(squares(5)));
    game.wait(0.4s);
    // Each item is 100 lower than the one before, so item 3 is at 550 - 300 = 250. The list opens
    // at its lower end, with the first item above its top edge at y = 300.
    EXPECT_THAT(centreOf(*list, 0), IsNear({160, 550}));
    EXPECT_THAT(centreOf(*list, 3), IsNear({340, 250}));
    // Five and not six: the sprite of the earlier adapter is gone.
    EXPECT_EQ(std::ranges::count(game.shown(), square, &ScriptedGame::Shown::picture), 5);

    game.tap({340, 250});
    EXPECT_TRUE(logged("excute menu click!"));
    // Even moves of 2 per event are followed in full, from 250 to 246.
    pressAndMove({{0, -2}, {0, -2}});
    EXPECT_THAT(centreOf(*list, 3), IsNear({340, 246}));
}

} // namespace
