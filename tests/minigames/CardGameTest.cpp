/*
 * Plays the card game from the deal to the win or the loss: five boards, each a pair larger than
 * the last, against a bar that runs out. The tests wait for the deal before they read the cards
 * from the screen, and know partners by their equal tags.
 */
#include "tests/minigames/MiniGameTest.h"

#include <map>

using namespace engine;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;

namespace {

class Cards : public MiniGameTest {
protected:
    Cards() { enter("cards"); }

    double secondsUntilDealt() { return secondsUntilShown("images/minigames/match/0.png"); }
    float timeLeft() const
    {
        return static_cast<ProgressBar*>(game.find("images/makeDog/progress_time.png")->node)->percentage();
    }
};

TEST_F(Cards, FiveGrowingBoardsOfPairsLeadToTheWin)
{
    EXPECT_NEAR(secondsUntilDealt(), 1 + 2.4 + 0.7 + 0.7 + 1, 2 * kFewFrames);
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        secondsUntilDealt();
        const auto cards = faceDownCards(game);
        std::map<int, int> copies;
        for (const auto& card : cards) {
            ++copies[card.tag];
            EXPECT_TRUE(view().visibleRect().contains(card.box.origin()) && card.box.maxY() <= 640);
            const auto overlaps = [&](const auto& other) { return other.box.intersects(card.box); };
            // A card's box meets itself, so a count of 1 means that it overlaps no other card.
            EXPECT_EQ(std::ranges::count_if(cards, overlaps), 1);
        }
        EXPECT_EQ(std::ssize(copies), level + 1);
        EXPECT_THAT(copies, Each(Pair(testing::_, 2)));

        game.wait(3s);
        // The bar runs half as fast on each further board: after three seconds it is at 60 on the
        // first and at 97.5 on the fifth.
        EXPECT_FLOAT_EQ(timeLeft(), 100 - 80.0f / static_cast<float>(1 << level));
        EXPECT_FALSE(showsWinDialog(game));
        ASSERT_TRUE(turnAllPairs(game));
        game.wait(1s);
        EXPECT_THAT(game.takeSounds(), Contains(format("match%d.mp3", level)));
    }
    EXPECT_TRUE(leaveWinDialog(game, AfterWin::Next));
    EXPECT_EQ(game.screen(), "games");
}

TEST_F(Cards, MismatchTurnsBackWhileAThirdCardWaitsForItsPartner)
{
    secondsUntilDealt();
    auto cards = faceDownCards(game);
    // Puts partners side by side: 0 and 1 are one pair, 2 and 3 the other.
    std::ranges::sort(cards, {}, &ScriptedGame::Shown::tag);
    game.takeSounds();
    for (const int card : {0, 0, 2, 1}) // A card that is turning takes no second tap.
        game.tap(cards[card].box.centre());
    game.wait(0.8s);
    EXPECT_EQ(faceDownCards(game).size(), 1U);
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/tap_card.mp3", "Sounds/tap_card.mp3",
                                               "Sounds/tap_card.mp3", "Sounds/notfall.mp3"));
    game.wait(1s);
    // Cards 0 and 2 have turned back while 1 stays up, so a tap on 0 alone completes the pair. The
    // later tap on 1 makes no sound.
    EXPECT_EQ(faceDownCards(game).size(), 3U);

    game.tap(cards[0].box.centre());
    game.wait(2s);
    game.tap(cards[1].box.centre());
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/tap_card.mp3", "Sounds/fall.mp3"));
    EXPECT_EQ(countOf(format("match/%d.png", cards[0].tag)), 2);
}

TEST_F(Cards, EmptyBarAllowsALastTryAndThenLoses)
{
    secondsUntilDealt();
    // The first bar loses 40 in three seconds and is empty after 7.5, yet the pairs can still be
    // turned.
    game.wait(7.9s);
    EXPECT_EQ(timeLeft(), 0);
    ASSERT_TRUE(turnAllPairs(game));
    game.wait(1s);

    secondsUntilDealt();
    EXPECT_EQ(timeLeft(), 100);
    EXPECT_NEAR(secondsUntil([&] { return showsFailDialog(game); }), 15 + 1.35 + 1, kFewFrames);
    game.tap(faceDownCards(game).front().box.origin() + Vec2(1, 1));
    game.wait(1s);
    EXPECT_EQ(faceDownCards(game).size(), 6U);

    answerDialog(true);
    expectScreen("cards");
    secondsUntilDealt();
    // A retry starts from the first board with its two pairs, not from the second, where the game
    // was lost.
    EXPECT_EQ(faceDownCards(game).size(), 4U);
}

} // namespace
