/*
 * Plays the decorating screen as a user would: it picks items from the category lists, drags,
 * scales and deletes them, squeezes sauce, resets, and moves on to eating and back. Results are
 * read from the screen and from the globals decorationLayer, notEatLayer and b_IsHasPlate, which
 * the screen shares with the serving code. The fixture enters the screen and waits before each
 * test body, so the tests start with the lists in place. Helpers that add an item wait for it to
 * arrive, whereas tapDecoration merely taps, which lets a test interrupt an item on its way.
 */
#include "Classes/Depends/TaskItemController.h"
#include "Classes/SceneManager.h"
#include "Classes/decorating/DecoratedFood.h"
#include "Classes/decorating/ServedFood.h"
#include "tests/support/DecoratingPlayer.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

using Category = DecorationCategory;

constexpr const char* kClose = "controlTip_close.png";
constexpr const char* kHandle = "controlTip_magnify.png";
constexpr const char* kBadge = "images/dec/icon_category/btn_task.png";
constexpr const char* kBanner = "images/dec/decorate/banner_2.png";
constexpr const char* kLockNotice = "images/gift/popup.png";
constexpr const char* kReset = "images/button/btn_reset.png";
constexpr Vec2 kToppingHome{480, 250};
constexpr Color kKetchup{177, 4, 0};
constexpr Color kMustard{224, 170, 9};

class Decorating : public GameTest {
protected:
    explicit Decorating(Size size = {960, 640}) : GameTest({.size = size})
    {
        enter("decorate");
        game.wait(1.5s);
    }

    long count(const std::string& picture) const
    {
        return std::ranges::count(game.shown(), picture, &ScriptedGame::Shown::picture);
    }

    /// How many pixels of what will be eaten are covered.
    static long eatablePixels()
    {
        // Painting decorationLayer alone onto an empty canvas leaves out the background and
        // whatever is in notEatLayer, so a count of 0 means that nothing eatable was added.
        const auto canvas = create<RenderTexture>(view().visibleSize());
        canvas->paint({decorationLayer});
        return std::ranges::count_if(canvas->toImage().pixels(), [](Color pixel) { return pixel.a > 0; });
    }

    const std::string egg = decorationPicture(Category::TOPPINGS, 1);
};

/// A wide frame with fewer pixels than points.
class DecoratingOnASmallScreen : public Decorating {
protected:
    // The view is 640 points high, so 800 by 400 pixels gives 1280 by 640 points, or 0.625 pixels
    // to a point.
    DecoratingOnASmallScreen() : Decorating({800, 400}) {}
};

} // namespace

TEST_F(Decorating, EveryCategoryOpensAndServesItsLastItem)
{
    for (int category = 0; category < std::ssize(DEC_ITEM); ++category) {
        EXPECT_TRUE(addDecoration(game, category, DEC_ITEM_Num.at(category) - 1)) << category;
        EXPECT_EQ(count(kBadge), category == Category::SAUCE ? 0 : 7) << category;
        EXPECT_EQ(count("images/dec/itemBg.png"), 1) << category;
    }
    EXPECT_THAT(notEatLayer->children(), SizeIs(1));

    // Item 18 takes the place of item 19 from the loop, and both share a single plate.
    ASSERT_TRUE(addDecoration(game, Category::SIDE_DISHES, 18));
    EXPECT_FALSE(game.shows(decorationPicture(Category::SIDE_DISHES, 19)));
    EXPECT_EQ(count(kSidePlatePicture), 1);
    EXPECT_NEAR(boxOf(kSidePlatePicture).maxX(), 960, 0.1);

    tapOn("images/dec/decorate/btn/btn_sidedishes@2x_h.png");
    EXPECT_FALSE(game.shows(kBanner));
    EXPECT_LT(boxOf(decorationIcon(Category::SIDE_DISHES, 18)).maxX(), 0);
}

TEST_F(Decorating, AnItemIsMovedScaledTurnedAndDeleted)
{
    ASSERT_TRUE(addDecoration(game, Category::TOPPINGS, 1));
    EXPECT_THAT(boxOf(egg).centre(), IsNear(kToppingHome));
    // Position, scale and rotation belong to the parent of the picture. The reference dangles once
    // the item is deleted, so it is not used after the close button is pressed.
    const Node& item = *game.find(egg)->node->parent();

    // It stays in sight, clear of the category bar.
    game.drag(kToppingHome - Vec2(100, 0), {959, 250}, 0.2s);
    // The drag moves the item by 579, from 480 to 1059, which is held at 960. The next one moves
    // it by -940 to 20, held at 200 beside the bar. The last adds (300, 50) and meets no limit.
    EXPECT_THAT(item.position(), IsNear({960, 250}));
    game.drag({950, 250}, {10, 250}, 0.2s);
    EXPECT_THAT(item.position(), IsNear({200, 250}));
    game.drag({300, 250}, {600, 300}, 0.2s);
    const Vec2 centre{500, 300};
    EXPECT_THAT(item.position(), IsNear(centre));

    game.drag(boxOf(kHandle).centre(), centre + Vec2(300, 300), 0.2s);
    // The handle's distance from the centre sets the scale, kept between 0.5 and 1.5: 424 points
    // hits the upper limit and 10 the lower. Its direction sets the rotation, counted clockwise
    // from the lower right, so pointing to the upper right gives -90 and straight up -135.
    EXPECT_FLOAT_EQ(item.scale(), 1.5f);
    EXPECT_NEAR(item.rotation(), -90, 0.1);
    game.drag(boxOf(kHandle).centre(), centre + Vec2(0, 10), 0.2s);
    EXPECT_FLOAT_EQ(item.scale(), 0.5f);
    EXPECT_NEAR(item.rotation(), -135, 0.1);

    // A close button that is not shown deletes nothing: the tap only brings the frame back.
    const Vec2 close = boxOf(kClose).centre();
    game.wait(1.1s);
    EXPECT_FALSE(game.shows(kClose));
    game.tap(close);
    ASSERT_TRUE(game.shows(egg));
    game.takeSounds();
    tapOn(kClose);
    EXPECT_FALSE(game.shows(egg));
    EXPECT_THAT(game.takeSounds(), ElementsAre("delete.mp3"));
}

TEST_F(Decorating, SauceIsGlossyAndGoesOnlyWhereItIsSqueezed)
{
    ASSERT_TRUE(addDecoration(game, Category::SAUCE, 2));
    EXPECT_TRUE(game.shows("images/makeDog/hand.png"));

    // The list takes no touches just after a drag.
    game.drag({215, 300}, {215, 400}, 0.1s);
    game.tap({215, 300});
    game.tap({215, 40});
    game.wait(3s);
    tapOn(kReset);
    answerDialog(false);
    // Neither the drag and taps over the list nor the refused reset may leave sauce behind.
    EXPECT_EQ(eatablePixels(), 0);

    ASSERT_TRUE(addDecoration(game, Category::TOPPINGS, 1));
    ASSERT_TRUE(addDecoration(game, Category::SAUCE, 2));
    EXPECT_FALSE(game.shows("images/makeDog/hand.png"));
    // With a sauce chosen, a drag that starts on the egg draws a line and must leave the egg where
    // it is.
    game.drag(kToppingHome, {700, 250}, 0.2s);
    EXPECT_THAT(boxOf(egg).centre(), IsNear(kToppingHome));
    ASSERT_TRUE(addDecoration(game, Category::SAUCE, 4));
    // The pen still works after a visit to the eating screen.
    ASSERT_TRUE(finishDecorating(game));
    tapOn("images/button/btn_back.png");
    expectScreen("decorate");
    game.drag({400, 100}, {700, 100}, 0.2s);
    // Its own colour shines along the middle of the line, which is darker on either side.
    EXPECT_THAT(pixelAt({650, 251}), IsColor(kKetchup));
    // The line was drawn at y 250. At 246 and 255 red must be below 157, against 177 in the
    // middle.
    for (const float side : {246, 255})
        EXPECT_LT(pixelAt({650, side}).r, kKetchup.r - 20) << side;
    EXPECT_THAT(pixelAt({650, 101}), IsColor(kMustard));

    ASSERT_TRUE(openCategory(game, Category::CHEESE));
    // Leaving the sauce category puts the pen away: the same kind of drag now moves the egg, and
    // one over an empty place paints nothing.
    game.drag(kToppingHome, {480, 400}, 0.2s);
    EXPECT_THAT(boxOf(egg).centre(), IsNear({480, 400}));
    const long before = eatablePixels();
    game.drag({700, 500}, {800, 500}, 0.2s);
    EXPECT_EQ(eatablePixels(), before);
}

TEST_F(DecoratingOnASmallScreen, SauceReachesTheFarCorner)
{
    ASSERT_TRUE(addDecoration(game, Category::SAUCE, 2));
    game.drag({1000, 500}, {1279, 500}, 0.2s);
    EXPECT_THAT(pixelAt({1270, 501}), IsColor(kKetchup, 25));
}

TEST_F(Decorating, LockedItemsRefuseUntilTheyAreWon)
{
    // A plain tap is used because a locked item never arrives, and the empty layer below confirms
    // that.
    ASSERT_TRUE(tapDecoration(game, Category::CHEESE, 5));
    EXPECT_TRUE(game.shows(kLockNotice));
    game.wait(3.1s);
    EXPECT_FALSE(game.shows(kLockNotice));
    EXPECT_THAT(decorationLayer->children(), IsEmpty());
    EXPECT_TRUE(addDecoration(game, Category::CHEESE, 4));

    // The unlocking happens while another scene covers this one, so the badges have to be brought
    // up to date when the screen returns.
    director().pushScene(create<Scene>());
    game.frame();
    TaskItemController::getInstance()->unlockAllTaskItemForCategory("cheese");
    director().popScene();
    game.wait(0.5s);
    EXPECT_EQ(count(kBadge), 0);
    EXPECT_TRUE(addDecoration(game, Category::CHEESE, 5));
}

TEST_F(Decorating, ResetClearsEverythingAndTheListsOutliveWhatWasOnItsWay)
{
    ASSERT_TRUE(decorateHotDog(game));
    EXPECT_TRUE(b_IsHasPlate);
    for (const int category : {Category::VEGETABLE, Category::SIDE_DISHES}) {
        // The item is still on its way when the reset is confirmed. The 0.3 seconds afterwards
        // would let a late arrival show up in either layer.
        ASSERT_TRUE(tapDecoration(game, category, 0));
        tapOn(kReset);
        answerDialog(true);
        game.wait(0.3s);
        EXPECT_EQ(eatablePixels(), 0);
        EXPECT_THAT(notEatLayer->children(), IsEmpty());
        EXPECT_FALSE(b_IsHasPlate);
    }

    ASSERT_TRUE(tapDecoration(game, Category::TOPPINGS, 1));
    game.wait(0.4s);
    tapOn(kClose);
    ASSERT_FALSE(game.shows(egg));
    // Leaves time for anything still pending from the deleted egg before the lists are used again.
    game.wait(0.2s);
    EXPECT_TRUE(decorateHotDog(game));
    EXPECT_THAT(pixelAt({600, 301}), IsColor(kKetchup));
}

TEST_F(Decorating, NextHandsOverFinishedFoodAndCanBeUsedAgain)
{
    ASSERT_TRUE(tapDecoration(game, Category::TOPPINGS, 1));
    ASSERT_TRUE(finishDecorating(game));
    // The screen was finished right after the tap, so the egg had no time to settle. It must
    // nevertheless be handed over at its resting place and full size.
    const auto item = decorationLayer->children().at(0);
    EXPECT_THAT(item->position(), IsNear(kToppingHome));
    EXPECT_EQ(item->scale(), 1);

    SceneManager::getInstance()->popScene();
    expectScreen("decorate");
    EXPECT_FALSE(game.shows(kHandle));
    game.tap(kToppingHome);
    EXPECT_TRUE(game.shows(kHandle));
    EXPECT_FALSE(game.shows(kClose));
    EXPECT_TRUE(addDecoration(game, Category::FLAGS, 0));
    EXPECT_TRUE(finishDecorating(game));
}

TEST_F(Decorating, TheSharedLayersBelongToTheNewestScreenAndGoWithIt)
{
    // The fixture has already opened one decorating screen, so this makes a second. Tearing down
    // the first must not clear the shared layers that now belong to the new one.
    enter("decorate");
    ASSERT_TRUE(addDecoration(game, Category::TOPPINGS, 1));
    ASSERT_TRUE(decorationLayer);
    EXPECT_THAT(decorationLayer->children(), SizeIs(1));

    game.back();
    game.back();
    answerDialog(false);
    EXPECT_FALSE(game.shows("Are you sure you want to start over?"));
    game.back();
    answerDialog(true);
    expectScreen("home", 20s);
    EXPECT_FALSE(decorationLayer);
    EXPECT_FALSE(notEatLayer);
}
