/*
 * Drives the hot dog selection and machine selection screens through taps, drags and simulated
 * time, and judges them by the pictures shown, the sounds played and the globals DogHot_Num and
 * Mac_Num. Each test enters a screen by name, lets its entrance animation run with waits, then
 * acts and looks again. Taking the sounds also empties the record, so a check covers what was
 * played since the previous take. The waits are tuned to the animations, so a change of timing on
 * a screen can turn a test red.
 */
#include "Classes/Depends/TaskItemController.h"
#include "Classes/SceneManager.h"
#include "Classes/cooking/HotDogType.h"
#include "Classes/cooking/SelectMacLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/SelectionPlayer.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr const char* kNext = "images/button/btn_next.png";
constexpr const char* kBadge = "images/select/btn_mission.png";
constexpr const char* kNotice = "images/gift/popup.png";
constexpr const char* kTitle = "images/select/btn_choose_s.png";
constexpr const char* kNextArrow = "images/select_mac/btn_next.png";
constexpr const char* kBackArrow = "images/select_mac/btn_back.png";
constexpr const char* kStartOver = "Are you sure you want to start over?";
constexpr int kChicken = 2;

class Selection : public GameTest {
protected:
    long countOf(const std::string& picture) const
    {
        return std::ranges::count(game.shown(), picture, &ScriptedGame::Shown::picture);
    }

    bool sparkles(int type) const
    {
        // The picture and its sparkle are siblings under one item node, so the search climbs to
        // the parent first. A type that is not on screen makes value() throw instead of yielding
        // false.
        const Node* item = game.find(hotDogPicture(type)).value().node->parent();
        return std::ranges::any_of(item->children(), [](const Ref<Node>& child) {
            return std::dynamic_pointer_cast<ParticleSystem>(child) != nullptr;
        });
    }

    float stoveX() const { return boxOf(machinePicture(MachineType::STOVE)).x; }
};

TEST_F(Selection, NamesPopInOneByOneAndThenTheTitleDrops)
{
    enter("types");
    game.wait(0.5s);
    EXPECT_TRUE(game.shows("images/select/beef-dog.png"));
    EXPECT_FALSE(game.shows("images/select/chicken-dog.png"));
    game.wait(0.8s);
    // At 1.3 seconds the title still waits above the upper edge at 640. By 2.7 seconds it has
    // dropped until its top is at 590.
    EXPECT_GT(boxOf(kTitle).y, 640);
    game.wait(1.4s);
    EXPECT_TRUE(game.shows("images/select/red-snapper-dog.png"));
    EXPECT_NEAR(boxOf(kTitle).maxY(), 590, 0.1);
    EXPECT_THAT(game.takeSounds(), Contains("Sounds/gameBg.mp3"));
    EXPECT_FALSE(game.shows(kNext));
}

TEST_F(Selection, TheStripSlidesInAndRestsALittleWayIn)
{
    const auto firstTypeX = [this] { return boxOf(hotDogPicture(0)).x; };
    SceneManager::getInstance()->enterSelectScene();
    game.wait(0.6s);
    const float early = firstTypeX();
    EXPECT_LT(early, 0) << "the strip is still on its way";
    game.wait(0.2s);
    EXPECT_GT(firstTypeX(), early + 200);
    game.wait(0.4s);
    EXPECT_NEAR(firstTypeX(), 150, 0.1) << "the padding and the last 50 points of the slide";
    game.wait(2s);
    EXPECT_NEAR(firstTypeX(), 150, 0.1);
}

TEST_F(Selection, TheSparkleAndTheHopFollowTheChoice)
{
    enter("types");
    const float restingY = boxOf(hotDogPicture(0)).y;
    // Sounds from entering are thrown away, so the list below holds just those of the two taps.
    // The second tap on the same type must add none.
    game.takeSounds();
    tapOn(hotDogPicture(0));
    tapOn(hotDogPicture(0));
    EXPECT_THAT(game.takeSounds(), ElementsAre("Sounds/choose.mp3"));
    EXPECT_EQ(DogHot_Num, 0);
    EXPECT_TRUE(game.shows(kNext));
    game.wait(0.6s);
    EXPECT_GT(boxOf(hotDogPicture(0)).y, restingY + 20);

    tapOn(hotDogPicture(1));
    game.wait(0.6s);
    EXPECT_EQ(DogHot_Num, 1);
    EXPECT_FLOAT_EQ(boxOf(hotDogPicture(0)).y, restingY);
    EXPECT_FALSE(sparkles(0));
    EXPECT_TRUE(sparkles(1));
}

TEST_F(Selection, ALockedTypeShowsTheNoticeUntilItsGiftIsWon)
{
    enter("types");
    game.wait(3s);
    EXPECT_EQ(countOf(kBadge), 2);
    // A choice is made first, so that the steps below can show that the notice leaves it, its
    // sparkle and the next button alone.
    tapOn(hotDogPicture(0));

    tapOn(hotDogPicture(kChicken));
    EXPECT_TRUE(game.shows(kNotice));
    tapOn(hotDogPicture(1)); // Only closes the notice.
    EXPECT_FALSE(game.shows(kNotice));
    EXPECT_EQ(DogHot_Num, 0);
    EXPECT_TRUE(sparkles(0) && game.shows(kNext));

    tapOn(hotDogPicture(kChicken));
    EXPECT_TRUE(game.shows(kNotice));
    // After 3.1 seconds the notice must have gone by itself. If it were still up, the next tap
    // would merely close it, as above, and DogHot_Num would stay 0.
    game.wait(3.1s);
    tapOn(hotDogPicture(1));
    EXPECT_EQ(DogHot_Num, 1);

    TaskItemController::getInstance()->unlockAllTaskItemForCategory("hotDog");
    enter("types");
    EXPECT_EQ(countOf(kBadge), 0);
    EXPECT_TRUE(pickHotDog(game, kChicken));
}

TEST_F(Selection, EachMachineLeadsToItsStep)
{
    enter("types");
    ASSERT_TRUE(pickHotDog(game, 6));
    for (const auto& [machine, step] : {std::pair{1, "stove"}, {2, "oven"}, {3, "grill"}, {4, "roller"}}) {
        EXPECT_TRUE(pickMachine(game, machine));
        EXPECT_EQ(game.screen(), step);
        enter("machines");
    }
}

TEST_F(Selection, TheArrowsWorkOnceThePreviewHasTurnedBack)
{
    enter("machines");
    const float start = stoveX();
    const auto pressArrow = [&](const char* arrow) {
        game.tap(boxOf(arrow).centre());
        game.wait(0.6s);
        return stoveX() - start;
    };
    // The arrow is pressed during the preview and must be ignored. A working arrow moves the strip
    // by 250, while the preview has reached about -130 after 0.6 seconds and -500 after 2.05.
    EXPECT_NEAR(pressArrow(kNextArrow), -130, 10) << "only the preview moves it";
    game.wait(1.45s);
    EXPECT_NEAR(stoveX() - start, -500, 10);
    game.wait(0.6s);

    // At the start the back arrow has nowhere to go. From there the offsets run 0, -250, -500,
    // stay at -500 at the far end, and return to -250.
    EXPECT_NEAR(pressArrow(kBackArrow), 0, 0.1);
    EXPECT_NEAR(pressArrow(kNextArrow), -250, 0.1);
    EXPECT_NEAR(pressArrow(kNextArrow), -500, 0.1);
    EXPECT_NEAR(pressArrow(kNextArrow), -500, 0.1);
    EXPECT_NEAR(pressArrow(kBackArrow), -250, 0.1);

    game.down(boxOf(kNextArrow).centre());
    EXPECT_EQ(game.find(kNextArrow).value().node->color(), (Color{127, 127, 127}));
    game.up();
    EXPECT_EQ(game.find(kNextArrow).value().node->color(), (Color{254, 254, 254}));
}

TEST_F(Selection, NoSecondMachineCountsWhenThePreviewEndsAfterTheChoice)
{
    enter("machines");
    game.wait(1.9s);
    tapOn(machinePicture(MachineType::GRILL));
    EXPECT_THAT(game.takeSounds(), Contains("Sounds/tapok.mp3"));
    game.wait(0.25s);
    // The grill's step is already on its way, so this tap must neither sound nor replace the
    // choice, although the preview is ending around now.
    tapOn(machinePicture(MachineType::HOT_DOG_MACHINE));
    EXPECT_THAT(game.takeSounds(), Not(Contains("Sounds/tapok.mp3")));
    expectScreen("grill");
    EXPECT_EQ(Mac_Num, MachineType::GRILL);
}

TEST_F(Selection, BackOffersToStartOverOnBothScreens)
{
    for (const char* screen : {"types", "machines"}) {
        enter(screen);
        game.back();
        // A second press must not stack another dialog: one refusal has to leave none on screen.
        game.back();
        answerDialog(false);
        EXPECT_FALSE(game.shows(kStartOver));
        game.back();
        EXPECT_TRUE(game.shows(kStartOver));
        answerDialog(true);
        expectScreen("home", 15s);
    }
}

} // namespace
