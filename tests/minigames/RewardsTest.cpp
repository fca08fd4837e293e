/*
 * Follows the rewards of the mini games from the choice of a gift to what is saved and unlocked,
 * and the ways out of their screens and dialogs. A gift that is won is kept in a file in the
 * game's data folder together with the items it unlocks. Some tests therefore load the store anew
 * from that file, which shows what really reached the disk. Others play, lose, retry or go back,
 * and check which screen and which tune follow.
 */
#include "Classes/Depends/TaskItemController.h"
#include "Classes/SceneManager.h"
#include "Classes/minigames/Gifts.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "tests/minigames/MiniGameTest.h"
#include "tests/support/DecoratingPlayer.h"
#include "tests/support/SelectionPlayer.h"

#include <csignal>
#include <sys/resource.h>

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr const char* kBack = "images/button/btn_back.png";
constexpr const char* kHome = "images/button/btn_home.png";
constexpr const char* kStartOver = "Are you sure you want to start over?";

class Rewards : public MiniGameTest {
protected:
    using MiniGameTest::MiniGameTest;

    std::filesystem::path storeFile() const { return game.dataFolder() / "progress.xml"; }
};

class RewardsOnAWideScreen : public Rewards {
protected:
    RewardsOnAWideScreen() : Rewards({.size = {2340, 1080}}) {}
};

TEST_F(RewardsOnAWideScreen, WinningAllFiveGiftsUnlocksEverythingForGood)
{
    // The index is the gift's number. Five gifts share three games, so the game alone does not
    // tell which gift is played.
    const std::array gameOfGift{"balloons", "market", "cards", "balloons", "cards"};
    enter("gifts");
    // Gift 2 comes last, so its win is the one that leads on to the games instead of back to the
    // gifts.
    for (const int gift : {3, 1, 4, 0, 2}) {
        SCOPED_TRACE(gift);
        EXPECT_FALSE(TaskItemController::getInstance()->isAllTaskItemUnlock());
        ASSERT_TRUE(openGift(game, gift));
        EXPECT_EQ(game.screen(), gameOfGift.at(gift));
        ASSERT_TRUE(winMiniGame(game));
        const int rewards = gift == 4 ? 2 : 5;
        EXPECT_EQ(countOf("_d.png"), rewards);
        game.wait(7s);
        // The same number of pictures as before, now in their other form: two for gift 4 and five
        // for the others.
        EXPECT_EQ(countOf("_u.png"), rewards);
        ASSERT_TRUE(leaveWinDialog(game, AfterWin::Next));
        EXPECT_EQ(game.screen(), gift == 2 ? "games" : "gifts");
        EXPECT_FALSE(game.shows(format("images/gift/%d.png", gift)));
    }

    store() = KeyValueStore(storeFile()); // Forgets whatever has not reached the disk.
    EXPECT_TRUE(TaskItemController::getInstance()->isAllTaskItemUnlock());
    // Reads the saved progress once more, through a run of its own on the same data folder.
    const std::string restarted = runDrive(game.dataFolder(), "enter gifts\nwait 1\ndump\n");
    EXPECT_THAT(restarted, HasSubstr("images/gift/tips.png"));
    EXPECT_THAT(restarted, testing::Not(testing::ContainsRegex("images/gift/[0-4].png")));

    enter("home");
    game.wait(3s);
    tapOn("images/home/mini_game.png");
    expectScreen("games");
    enter("types");
    ASSERT_TRUE(scrollIntoView(game, hotDogPicture(3)));
    EXPECT_FALSE(game.shows("images/select/btn_mission.png"));
    enter("decorate");
    EXPECT_TRUE(addDecoration(game, DecorationCategory::CHEESE, 5));
    EXPECT_FALSE(game.shows("images/dec/icon_category/btn_task.png"));
}

TEST_F(Rewards, NoInterruptionLeavesAGiftWonWithItsItemsLocked)
{
    // A limit on the file's size would let a first, short write through and fail a later one, as a kill may.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    bool won = false;
    // A hundred limits from 0 to 1980 bytes, so that saving is cut short at many different points.
    for (rlim_t bytes = 0; bytes < 2000; bytes += 20) {
        // Without the file the new store starts empty, and a win from an earlier round cannot hide
        // a failed one.
        std::filesystem::remove(storeFile());
        store() = KeyValueStore(storeFile());
        // Lowers just the soft limit. The hard one stays as it was, so the usual limit can be set
        // again after the write.
        const rlimit tight{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        recordGiftWon(1);
        setrlimit(RLIMIT_FSIZE, &usual);

        // Drops what is held in memory, so the checks see what the limited write left on the disk.
        store() = KeyValueStore(storeFile());
        won = isGiftWon(1);
        for (const char* category : {"sidedishes", "cheese"})
            ASSERT_EQ(TaskItemController::getInstance()->isAllTaskItemUnlockForCategory(category), won)
                << bytes;
    }
    // Holds the result of the last and widest limit. If even that one failed, the loop would have
    // compared nothing but losses.
    EXPECT_TRUE(won);
}

TEST_F(Rewards, GiftsCloseUpAndTheBubbleStartsTheGameOfTheLastOneTapped)
{
    recordGiftWon(1);
    recordGiftWon(3);
    ASSERT_TRUE(game.enter("gifts"));
    game.tap({267.5f, 175.5f}); // Too early: the screen is still fading in.
    expectScreen("gifts");
    // With 1 and 3 won, the gifts 0, 2 and 4 are left and move together.
    EXPECT_THAT(boxOf("images/gift/0.png").centre(), IsNear({267.5f, 175.5f}));
    EXPECT_THAT(boxOf("images/gift/4.png").centre(), IsNear({648.5f, 175.5f}));

    tapOn("images/gift/0.png");
    game.wait(0.6s);
    tapOn("images/gift/4.png");
    game.wait(0.6s);
    // The bubble of gift 4 has replaced that of gift 0 instead of joining it.
    EXPECT_EQ(countOf("images/gift/dialog"), 1);
    tapOn("images/gift/dialog4.png");
    expectScreen("cards");
    // Gifts 2 and 4 both lead to the cards, so the screen alone would not show that the right one
    // was started.
    EXPECT_EQ(MiniGame_Num, 4);
}

TEST_F(Rewards, RetryAndReplayKeepTheGiftAndNoGoesBackToIt)
{
    enter("gifts");
    ASSERT_TRUE(openGift(game, 3));
    waitForDefeat();
    answerDialog(false);
    expectScreen("gifts");

    ASSERT_TRUE(openGift(game, 3));
    waitForDefeat();
    EXPECT_FALSE(isGiftWon(3));
    answerDialog(true);
    expectScreen("balloons");
    ASSERT_TRUE(winMiniGame(game));
    EXPECT_TRUE(isGiftWon(3));
    // Gift 0 is played with the balloons too, but the win belongs to the gift that was opened.
    EXPECT_FALSE(isGiftWon(0));
    ASSERT_TRUE(leaveWinDialog(game, AfterWin::Replay));
    EXPECT_EQ(game.screen(), "balloons");
}

TEST_F(Rewards, FreePlayWinsNothingAndLeadsBackToTheMenu)
{
    enter("games");
    ASSERT_TRUE(openFreeGame(game, 1));
    EXPECT_EQ(game.screen(), "market");
    waitForDefeat();
    answerDialog(false);
    expectScreen("games");

    // Free games have numbers of their own: 2 is the balloons here, while gift 2 leads to the
    // cards.
    ASSERT_TRUE(openFreeGame(game, 2));
    ASSERT_TRUE(winMiniGame(game));
    EXPECT_EQ(countOf("_d.png"), 0);
    ASSERT_TRUE(leaveWinDialog(game, AfterWin::Replay));
    EXPECT_EQ(game.screen(), "balloons");
    for (int gift = 0; gift < std::ssize(itemSelect); ++gift)
        EXPECT_FALSE(isGiftWon(gift));
}

TEST_F(Rewards, BackOverTheWinOrFailDialogCanBeAnswered)
{
    enter("cards");
    ASSERT_TRUE(winMiniGame(game));
    game.back();
    // Answering no takes away the question and leaves the win dialog below it in working order, as
    // the replay shows.
    answerDialog(false);
    EXPECT_FALSE(game.shows(kStartOver));
    ASSERT_TRUE(leaveWinDialog(game, AfterWin::Replay));

    secondsUntil([&] { return showsFailDialog(game); });
    game.back();
    answerDialog(true);
    expectScreen("home", 10s);
}

TEST_F(Rewards, PickersLeadHomeToTheTitleTuneOrBackToTheScreenBelow)
{
    for (const char* picker : {"gifts", "games"}) {
        SCOPED_TRACE(picker);
        enter(picker);
        EXPECT_FALSE(game.shows(kBack));
        // No comes first and has to leave the picker open, since the home button is tapped again
        // for the yes.
        for (const bool yes : {false, true}) {
            tapOn(kHome);
            answerDialog(yes);
        }
        expectScreen("home", 10s);
        EXPECT_EQ(audio().playingMusic(), "Sounds/startbg.mp3");
    }

    // Pointers to the two methods let both pickers go through the same steps, this time opened
    // over the decorating screen.
    for (const auto show : {&SceneManager::enterSelectGifiScene, &SceneManager::enterSelectMiniGameScene}) {
        enter("decorate");
        // Set before the picker is opened, which then has a back button, unlike the pickers
        // entered directly above.
        b_IsFromHome = false;
        (SceneManager::getInstance()->*show)(false);
        game.wait(0.6s);
        EXPECT_EQ(audio().playingMusic(), "Sounds/startbg.mp3");
        tapOn(kBack);
        expectScreen("decorate");
        // Going back must restore the tune of the screen below as well as the screen.
        EXPECT_EQ(audio().playingMusic(), "Sounds/gameBg.mp3");
    }
}

} // namespace
