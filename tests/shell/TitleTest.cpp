/*
 * Plays the launch and the title screen by touches and checks pictures, sounds, logged lines and
 * the screen reached. The launch test watches the real start, while the others begin with the
 * title's intro over and its sounds taken, so that what they hear is their own doing. Taps go to
 * where a picture stands at that moment, so a picture that does not show fails the test.
 */
#include "Classes/Depends/AudioHelp.h"
#include "Classes/HomeLayer.h"
#include "Classes/SceneManager.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr const char* kPlay = "images/home/home_btn_play.png";
constexpr const char* kRate = "images/home/home_btn_rate.png";
constexpr const char* kFavourites = "images/button/btn_fav@2x.png";
constexpr const char* kMiniGames = "images/home/mini_game.png";
constexpr const char* kPanel = "images/button/setting_bg.png";
constexpr const char* kClose = "images/button/btn_close@2x.png";
constexpr const char* kQuit = "Are you sure you want to quite game?";
constexpr const char* kTune = "Sounds/startbg.mp3";

using Launch = GameTest;

TEST_F(Launch, TellsTheLoadingStoryThenPlaysTheTitlesIntro)
{
    std::set<std::string> frames;
    // The condition also collects the backmost picture at each look; the set drops repeats,
    // leaving the number of different ones. 53 of them in 5.3 seconds make a tenth of a second
    // each on average.
    EXPECT_TRUE(game.waitUntil(
        [&] {
            frames.insert(game.shown().at(0).picture);
            return director().isFading();
        },
        6s));
    EXPECT_NEAR(game.elapsed().count(), 5.3, 0.02);
    EXPECT_EQ(frames.size(), 53U);
    EXPECT_FALSE(frames.contains("029.png"));
    EXPECT_EQ(game.takeSounds().at(0), "Sounds/loading.mp3");
    EXPECT_TRUE(logged("doBlurbix"));

    game.wait(2s);
    EXPECT_EQ(game.screen(), "home");
    EXPECT_NEAR(boxOf("images/home/start_hotdog.png").centre().x, 480, 0.1);
    EXPECT_NEAR(boxOf("images/home/logo.png").maxY(), 620, 1);
    EXPECT_FALSE(game.shows(kPlay));
    game.wait(1.5s);
    EXPECT_THAT(boxOf(kPlay).centre(), IsNear({480, 220}));
    EXPECT_THAT(Vec2(boxOf(kMiniGames).maxX(), boxOf(kMiniGames).maxY()), IsNear({940, 620}));
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/swish.mp3", "Sounds/swish.mp3"));
    EXPECT_EQ(audio().playingMusic(), kTune);
}

class Title : public GameTest {
protected:
    explicit Title(Size size = {960, 640}) : GameTest({.size = size})
    {
        // Three seconds let the intro end, and taking the sounds empties the list for the test.
        enter("home");
        game.wait(3s);
        game.takeSounds();
    }

    /// No button opens the settings, so the rate button is lent for it.
    void openSettings()
    {
        // The tag sits on the parent of the node that carries the picture, and it must change
        // before the tap.
        game.find(kRate)->node->parent()->setTag(HomeLayer::kSettings);
        tapOn(kRate);
        game.wait(0.5s);
    }
};

TEST_F(Title, PlayStartsOneGameHoweverEarlyAndOftenItIsTapped)
{
    // Enters the screen again because the fixture has already waited the intro out. The button's
    // place is read once, as the later taps go on while the screen may be changing.
    enter("home");
    game.wait(2s);
    game.takeSounds();
    const Vec2 play = boxOf(kPlay).centre();
    for (int taps = 0; taps < 20; ++taps)
        game.tap(play);
    expectScreen("types");
    EXPECT_THAT(game.takeSounds(), Contains("Sounds/start.mp3").Times(1));
}

TEST_F(Title, BackAsksOnceAndYesEndsTheSession)
{
    // A second back must not stack a second dialog: a single no has to clear the question. The tap
    // on the mini games in between must not get through the dialog either.
    game.back();
    game.back();
    tapOn(kMiniGames);
    answerDialog(false);
    EXPECT_FALSE(game.shows(kQuit));
    EXPECT_EQ(game.screen(), "home");
    EXPECT_FALSE(logged("endSession"));

    game.back();
    EXPECT_TRUE(game.shows(kQuit));
    answerDialog(true);
    EXPECT_TRUE(logged("endSession"));
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(Title, WorksAgainAfterTheMiniGamesAndAfterTheBackground)
{
    tapOn(kMiniGames);
    expectScreen("gifts");
    EXPECT_TRUE(b_IsFromHome);
    SceneManager::getInstance()->popScene();
    expectScreen("home");
    EXPECT_FALSE(b_IsFromHome);
    EXPECT_EQ(audio().playingMusic(), kTune);

    game.background();
    // An equal box half a second later shows that nothing moved the button in the meantime.
    const Rect frozen = boxOf(kPlay);
    game.wait(0.5s);
    EXPECT_EQ(boxOf(kPlay), frozen);
    EXPECT_EQ(audio().playingMusic(), "");

    game.foreground();
    EXPECT_TRUE(game.shows("images/loading/loading_1136x768(1).jpg"));
    EXPECT_EQ(audio().playingMusic(), kTune);
    game.wait(0.5s);
    tapOn(kPlay);
    expectScreen("types");
}

TEST_F(Title, SettingsSwitchEachVolumeAndGiveTheMenuBack)
{
    // One volume starts off and the other on at 0.3, so the two taps cover both directions.
    // Effects still at 0 after the first tap show that each switch leaves the other's volume
    // alone.
    AudioHelp::getInstance()->setEffectVolume(0);
    AudioHelp::getInstance()->setSoundVolume(0.3f);
    openSettings();
    const Rect panel = boxOf(kPanel);
    EXPECT_THAT(panel.centre(), IsNear({480, 320}));

    game.tap(panel.origin() + Vec2(360, 155));
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 0);
    game.tap(panel.origin() + Vec2(360, 75));
    EXPECT_EQ(audio().effectsVolume(), 1);
    // Asks a new AudioHelp rather than the shared instance that the panel has just changed.
    EXPECT_EQ(AudioHelp().getEffectVolume(), 1) << "it is stored";

    // With the panel open, a tap on the menu must do nothing; once it is closed, the play button
    // must work again.
    tapOn(kMiniGames);
    EXPECT_EQ(game.screen(), "home");
    tapOn(kClose);
    game.wait(0.3s);
    EXPECT_FALSE(game.shows(kPanel));
    tapOn(kPlay);
    expectScreen("types");
}

/// 18:9, where the favourites button shows and overlaps the rate button.
class WideTitle : public Title {
protected:
    WideTitle() : Title({1280, 640}) {}
};

TEST_F(WideTitle, RateAndFavouritesBothTakeTheirTaps)
{
    tapOn(kRate);
    EXPECT_TRUE(logged("the rating page"));
    // Taps ten points inside the left edge instead of the centre, to test the button near its
    // border.
    game.tap({boxOf(kFavourites).x + 10, boxOf(kFavourites).centre().y});
    expectScreen("favourites");
}

} // namespace
