/*
 * Plays the two collecting games, balloons to pop and goods to catch with a cart, in which five of
 * each of five kinds must be gathered within 80 seconds. Helpers seed the random numbers so that a
 * chosen object comes next, pop or catch it, and read from the counters on the screen what is
 * still wanted. The tests use them to check the counting, the freezes caused by gas and bombs, and
 * catches close to the end of the time.
 */
#include "Classes/Depends/kit/TimeBar.h"
#include "Classes/Depends/kit/ToolSprite.h"
#include "Classes/Depends/kit/XSPopLayer.h"
#include "Classes/minigames/Gifts.h"
#include "tests/minigames/MiniGameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kSkull = "images/minigames/hit/skeleton.png";
constexpr const char* kBoom = "images/minigames/catch/bombExplore.png";
constexpr const char* kCart = "images/minigames/catch/cart_under.png";
constexpr const char* kHand = "images/makeDog/hand.png";
constexpr std::string_view kCounter = "images/minigames/count";
// Kinds 0 to 4 are wanted, which makes 25 objects for a win; the draws below also give higher
// kinds, which are not counted.
constexpr int kWantedKinds = 5;
constexpr int kWantedOfEachKind = 5;

class Collecting : public MiniGameTest {
protected:
    /// The boxes of all balloons or goods that are not popped or caught, on the screen or beyond it.
    std::vector<Rect> objects() const
    {
        std::vector<Rect> boxes;
        for (const auto& shown : game.shown()) {
            if (shown.picture.find("/collect") != std::string::npos && dynamic_cast<ToolSprite*>(shown.node))
                boxes.push_back(shown.box);
        }
        return boxes;
    }

    double secondsUntilSpawn()
    {
        // The number from before is taken once, when the lambda is made, while the inner call
        // counts afresh at each check.
        return secondsUntil([this, before = objects().size()] { return objects().size() > before; });
    }

    /// Rigs the draw so that the next balloon is of that kind, and waits for it.
    void spawnBalloon(int kind)
    {
        long seed = 0;
        // Tries seeds from 0 upwards until the first draw, taken modulo 8, gives the kind.
        for (srand48(seed); lrand48() % 8 != kind; srand48(++seed)) {
        }
        // The search has used up the draw, so the seed is set again to make the next draw repeat
        // it. Nothing else may draw from lrand48 in between.
        srand48(seed);
        secondsUntilSpawn();
    }

    /// Rigs the draws so that the next good is of that kind and falls in that lane, and waits for it.
    void spawnGood(int kind, int lane)
    {
        long seed = 0;
        // The first draw decides the kind and the second the lane, so their order matters. When
        // the kind does not fit, the second draw is skipped, which does no harm because the next
        // try starts from a new seed.
        const auto rigged = [&] { return lrand48() % 9 == kind && lrand48() % 7 == lane; };
        for (srand48(seed); !rigged(); srand48(++seed)) {
        }
        srand48(seed);
        secondsUntilSpawn();
    }

    /// Pops or catches one of that wanted kind, brought into play at once.
    [[nodiscard]] bool collect(int kind)
    {
        bringIntoPlay(kind);
        return take(kind);
    }

    void bringIntoPlay(int kind)
    {
        // The lanes run from 0 to 6.
        constexpr int kMiddleLane = 3;
        if (game.screen() == "balloons")
            spawnBalloon(kind);
        else
            spawnGood(kind, kMiddleLane);
    }

    /// Pops or catches the next of that wanted kind.
    [[nodiscard]] bool take(int kind)
    {
        // The order is fixed: the index is the kind as it is drawn, and also the counter's tag
        // less 10.
        constexpr std::array balloons{"blue", "pink", "purple", "red", "yellow"};
        constexpr std::array goods{"dog", "juice", "mushroom", "sausage", "strawberry"};
        return game.screen() == "balloons" ? popBalloon(game, balloons.at(kind))
                                           : catchGood(game, goods.at(kind));
    }

    /// Takes the cart to the edge of the screen, where nothing falls.
    void parkCart()
    {
        if (game.screen() == "market")
            dragCartTo(game, view().visibleRect().x);
    }

    /// One kind for each object that is still wanted, once those on their way have reached their counters.
    std::vector<int> stillWanted()
    {
        constexpr int kFirstCounterTag = 10;
        // Keeps the cart from catching more during the wait, which is a little longer than the 0.5
        // seconds that a catch needs to reach its counter.
        parkCart();
        game.wait(0.6s);
        std::vector<int> kinds;
        for (const auto& shown : game.shown()) {
            if (shown.picture.starts_with(kCounter)) {
                // The digit follows the common start of the path, and one is enough as the
                // counters end at 5. A counter with tag 12 that shows count3.png adds kind 2
                // twice.
                const int count = shown.picture.at(kCounter.size()) - '0';
                kinds.insert(kinds.end(), kWantedOfEachKind - count, shown.tag - kFirstCounterTag);
            }
        }
        return kinds;
    }

    /// Watches the time bar until that many of its steps are left, and tells when the last one ends.
    ScriptedGame::Seconds timeUpAfter(int steps)
    {
        constexpr double kSecondsPerStep = 0.8;
        const auto stepsLeft = [&] {
            const auto bar = game.find("images/makeDog/progress-bar.png");
            // A missing bar counts as empty, so the wait ends instead of running on to its limit.
            return bar ? dynamic_cast<const TimeBar&>(*bar->node).percentage() : 0;
        };
        EXPECT_TRUE(game.waitUntil([&] { return stepsLeft() <= static_cast<float>(steps); }, 90s));
        // One step is one per cent, and 100 steps of 0.8 seconds make up the 80. With three steps
        // left, the end is 2.4 seconds away.
        return game.elapsed() + ScriptedGame::Seconds(kSecondsPerStep * steps);
    }
};

TEST_F(Collecting, PoppedBalloonsCountUpToFiveAndWhiteOnesForNothing)
{
    enter("balloons");
    ASSERT_TRUE(popBalloon(game, "white"));
    game.wait(0.6s);
    EXPECT_EQ(countOf("count0"), 5);

    for (const int count : {1, 2, 3, 4, 5}) {
        game.takeSounds();
        ASSERT_TRUE(popBalloon(game, "red"));
        // The pop is heard at once, but the counter changes half a second later, when the balloon
        // has arrived. Other tests build on this delay.
        EXPECT_NEAR(secondsUntilShown(format("images/minigames/count%d.png", count)), 0.5, kFewFrames);
        EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/balloon.mp3", "Sounds/all star .mp3"));
    }
    EXPECT_NEAR(boxOf("images/minigames/count5.png").y, boxOf("images/minigames/hit/balloon_red.png").y, 20);

    // A sixth red one pops but is not collected: the second sound is missing and the counter stays
    // at 5.
    ASSERT_TRUE(popBalloon(game, "red"));
    game.wait(0.6s);
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/balloon.mp3"));
    EXPECT_EQ(countOf("count5"), 1);
    EXPECT_EQ(countOf("count0"), 4);
}

TEST_F(Collecting, GasAndBombFreezeTheBalloonsAndTheGameCanStillBeWon)
{
    enter("balloons");
    ASSERT_TRUE(popBalloon(game, "dark-green"));
    EXPECT_NEAR(secondsUntil([&] { return countOf("poison gas") == 0; }), 0.6, kFewFrames);
    EXPECT_NEAR(secondsUntilSpawn(), 1.5 + 0.5, kFewFrames);

    game.takeSounds();
    ASSERT_TRUE(popBalloon(game, "black"));
    const std::vector<Rect> frozen = objects();
    // A tap on a frozen balloon must neither pop it nor move it, so the boxes are the same
    // afterwards.
    game.tap(frozen.back().centre());
    game.wait(1.8s - 2s / 60.0);
    EXPECT_EQ(objects(), frozen);
    EXPECT_EQ(countOf(kSkull), 3);
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/bomb.mp3", "Sounds/bomb.mp3", "Sounds/bomb.mp3"));
    EXPECT_NEAR(secondsUntil([&] { return !game.shows(kSkull); }), 1.95 - 1.8, kFewFrames);
    EXPECT_NEAR(secondsUntilSpawn(), 1.5 + 0.5, kFewFrames);

    EXPECT_TRUE(winMiniGame(game));
    // Longer than a whole game, so a clock that still ran after the win would bring up the fail
    // dialog.
    game.wait(80s);
    EXPECT_FALSE(showsFailDialog(game));
}

TEST_F(Collecting, SecondFreezeCallsOffTheEndOfTheFirst)
{
    enter("balloons");
    game.wait(0.1s);
    spawnBalloon(1);
    spawnBalloon(7);
    spawnBalloon(6);
    game.wait(0.1s);
    tapOn("images/minigames/hit/collection_dark-green.png");
    game.wait(0.7s);
    tapOn("images/minigames/hit/collection_black.png");

    // The gas alone would let balloons come again 2.6 seconds after its pop, about 1.9 from here.
    // The bomb's own delay of 3.95 seconds has to hold instead.
    EXPECT_NEAR(secondsUntilSpawn(), 1.95 + 1.5 + 0.5, 2 * kFewFrames);
    EXPECT_FALSE(game.shows(kSkull));
}

TEST_F(Collecting, IsLostAfterEightySecondsAndCanBeRetried)
{
    for (const char* screen : {"balloons", "market"}) {
        enter(screen); // The clock has run through the second of the fade.
        // With the second of the fade the clock stands at 79.9, so the loss is due 0.1 later.
        game.wait(78.9s);
        EXPECT_NEAR(secondsUntil([&] { return showsFailDialog(game); }), 0.1, kFewFrames) << screen;
        game.wait(3s);
        const auto count = objects().size();
        game.wait(3s);
        // Objects may still leave the game after the loss, but no new ones may come.
        EXPECT_LE(objects().size(), count) << screen;

        answerDialog(true);
        expectScreen(screen);
        EXPECT_FALSE(showsFailDialog(game));
    }
}

TEST_F(Collecting, LastCatchBeforeTheTimeIsUpWinsAndLeavesOnlyTheWinDialog)
{
    constexpr int kToppings = 0;
    constexpr int kSideDishes = 1;
    constexpr Vec2 kCorner{40, 620};
    // Gift 0 leads to the balloons and gift 1 to the market, so both games go through the same
    // course.
    for (const int gift : {kToppings, kSideDishes}) {
        SCOPED_TRACE(gift);
        enter("gifts");
        ASSERT_TRUE(openGift(game, gift));
        std::vector<int> left = stillWanted();
        // Reads the counters again after each catch, and stops at one missing object so that its
        // catch can be timed.
        for (; left.size() > 1; left = stillWanted())
            ASSERT_TRUE(collect(left.front()));
        ASSERT_EQ(left.size(), 1U);

        const int last = left.front();
        parkCart();
        const auto timeUp = timeUpAfter(3);
        game.wait(timeUp - game.elapsed() - 1.9s);
        if (game.screen() == "balloons") {
            bringIntoPlay((last + 1) % kWantedKinds); // So that the next draw is not taken for a repeat.
            bringIntoPlay(last);
            // Popped 0.2 seconds before the end, the balloon needs 0.5 to reach its counter and so
            // arrives about 0.3 after the time is up.
            game.wait(timeUp - game.elapsed() - 0.2s);
        } else {
            bringIntoPlay(last); // It reaches the cart a moment before the end.
        }
        ASSERT_TRUE(take(last));
        EXPECT_LT(game.elapsed(), timeUp) << "caught in time";
        // Taken before any dialog is up, as the measure for the shade behind the win dialog.
        const Color unshaded = pixelAt(kCorner);

        // The time runs out while the last one is on its way, and its arrival turns the loss into a win.
        EXPECT_TRUE(game.waitUntil([&] { return showsFailDialog(game); }, 1s)) << "lost during the flight";
        EXPECT_TRUE(game.waitUntil([&] { return showsWinDialog(game); }, 1s));
        EXPECT_FALSE(showsFailDialog(game));
        EXPECT_EQ(countOf("images/dialog/"), 0) << "no box or buttons of the question are left";
        const auto shaded = [](std::uint8_t channel) {
            // One layer of dimming. If its alpha were 51, a channel of 200 would become 160, and a
            // second layer left over from the fail dialog would make it 128.
            return static_cast<std::uint8_t>(channel * (255 - kPopUpDim.a) / 255);
        };
        EXPECT_THAT(pixelAt(kCorner),
                    IsColor({shaded(unshaded.r), shaded(unshaded.g), shaded(unshaded.b), 255}, 4))
            << "one shade, not two";
        EXPECT_TRUE(isGiftWon(gift));
        ASSERT_TRUE(leaveWinDialog(game, AfterWin::Next));
        EXPECT_EQ(game.screen(), "gifts");
    }
}

TEST_F(Collecting, CartKeepsTheFirstOfEachWantedGoodAndRefusesTheOthers)
{
    enter("market");
    EXPECT_TRUE(game.shows(kHand));
    game.takeSounds();
    ASSERT_TRUE(catchGood(game, "onion"));
    EXPECT_FALSE(game.shows(kHand));
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/notfall.mp3"));

    ASSERT_TRUE(catchGood(game, "strawberry"));
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/all star .mp3", "Sounds/fall.mp3"));
    ASSERT_TRUE(catchGood(game, "strawberry"));

    const Node& cart = *game.find(kCart)->node;
    // The second strawberry is counted, as count2 shows below, but it adds no child to the cart.
    ASSERT_EQ(cart.children().size(), 2U) << "one strawberry and the cover";
    EXPECT_THAT(cart.children().front()->position(), IsNear({313, 176}));
    EXPECT_NEAR(secondsUntilShown("images/minigames/count2.png"), 0.5, kFewFrames);
}

TEST_F(Collecting, BombHoldsTheCartUntilGoodsFallAgain)
{
    enter("market");
    ASSERT_TRUE(catchGood(game, "bomb"));
    const Rect frozen = boxOf(kCart);
    const auto start = game.elapsed();
    // Keeps trying to drag until the cart moves, which tells when the bomb lets go of it. The
    // limit of ten seconds ends the loop if it never does, and the drags take game time
    // themselves, hence the wider slack.
    while (boxOf(kCart) == frozen && game.elapsed() < start + 10s)
        dragCartTo(game, 800);
    EXPECT_NEAR((game.elapsed() - start).count(), 1.95 + 0.8, 0.2);
    EXPECT_FALSE(game.shows(kBoom));
    EXPECT_TRUE(winMiniGame(game));
}

TEST_F(Collecting, NothingIsCaughtOnceTheTimeIsUp)
{
    constexpr int kBombKind = 7;
    constexpr int kStrawberry = 4;
    constexpr int kAboveTheCart = 3;
    enter("market");
    // With the fade the clock stands at 77.4, late enough for the blasts to last beyond the end at
    // 80.
    game.wait(76.4s);
    spawnGood(kBombKind, kAboveTheCart);
    spawnGood(kStrawberry, kAboveTheCart); // Held in the air by the bomb until after the end.
    secondsUntil([&] { return showsFailDialog(game); });
    EXPECT_TRUE(game.shows(kBoom)) << "the time ran out during the blasts";
    const auto counters = [&] {
        std::vector<std::string> pictures;
        for (const auto& shown : game.shown()) {
            if (shown.picture.starts_with("images/minigames/count"))
                pictures.push_back(shown.picture);
        }
        return pictures;
    };
    const std::vector<std::string> atTheEnd = counters();
    game.takeSounds();

    // Longer than the 2.75 seconds for which a bomb holds the cart, so the strawberry has time to
    // come down after the end.
    game.wait(3s);
    EXPECT_THAT(game.takeSounds(), testing::Not(testing::Contains(testing::HasSubstr("fall.mp3"))));
    EXPECT_EQ(counters(), atTheEnd);
}

TEST_F(Collecting, CartCannotBePushedOffTheScreen)
{
    enter("market");
    // Takes hold of the cart at its right edge. Following the finger to x 0 would carry its centre
    // beyond the left border, but it stops at 0.
    game.drag({boxOf(kCart).maxX() - 1, 10}, {0, 10}, 0.1s);
    EXPECT_EQ(boxOf(kCart).centre().x, 0);
    EXPECT_EQ(R_Rect, catchLineAbove({0, -20}));
}

} // namespace
