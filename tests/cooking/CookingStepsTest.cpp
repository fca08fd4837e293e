#include "Classes/Depends/kit/ToolSprite.h"
#include "Classes/SceneManager.h"
#include "Classes/cooking/CookingTimer.h"
#include "Classes/cooking/HotDogType.h"
#include "tests/support/CookingPlayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/SelectionPlayer.h"

#include <random>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kHand = "images/makeDog/hand.png";
constexpr const char* kTimer = "images/makeDog/progress-bar.png";
constexpr const char* kSmoke = "images/makeDog/4/smoke.png";
constexpr const char* kPlate = "images/makeDog/sausage_plate.png";
constexpr const char* kSwitchOff = "images/makeDog/1/switch_off.png";
constexpr const char* kLever = "images/makeBread/1/hotdog toaster_button.png";
constexpr const char* kNext = "images/button/btn_next.png";

constexpr std::array kMachines{"stove", "oven", "grill", "roller"};

/// Where the middle one of the sausages on the tray is seen, on the grill and the hot dog machine.
constexpr Vec2 kMiddleSausage{168, 95};
constexpr Vec2 kRollers{630, 280};

bool isCooking()
{
    return !audio().loopingEffects().empty();
}

class Cooking : public GameTest {
protected:
    using GameTest::GameTest;

    /// Enters a step and waits for its first hint.
    void begin(const std::string& step)
    {
        enter(step);
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(kHand); }, 5s));
    }

    void cookUntilHeatIsOn() { ASSERT_TRUE(cookUntil(game, isCooking)); }

    void cookUntilHeatIsOff()
    {
        cookUntilHeatIsOn();
        ASSERT_TRUE(cookUntil(game, std::not_fn(isCooking)));
    }

    bool heard(const std::string& sound) { return std::ranges::count(game.takeSounds(), "Sounds/" + sound); }

    bool waitFor(const std::string& sound, ScriptedGame::Seconds limit = 12s)
    {
        return game.waitUntil([&] { return heard(sound); }, limit);
    }

    CookingTimer& timer() const { return dynamic_cast<CookingTimer&>(*game.find(kTimer).value().node); }

    Node& sausage(int tag) const
    {
        for (const auto& shown : game.shown()) {
            if (shown.tag == tag && dynamic_cast<ToolSprite*>(shown.node))
                return *shown.node;
        }
        throw std::runtime_error("no such sausage");
    }

    /// Watches a hint that has just appeared for that long, then goes the same way in one move.
    void followHint(ScriptedGame::Seconds time = 2s)
    {
        const auto fingertip = [&] { return game.find(kHand).value().node->position(); };
        const Vec2 from = fingertip();
        game.wait(time);
        const Vec2 to = fingertip();
        game.wait(0.1s);
        game.drag(from, to, 0s);
    }

    void followNextHint(ScriptedGame::Seconds time = 2s)
    {
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(kHand); }, 7s));
        followHint(time);
    }
};

class CookingOnScreen : public Cooking, public testing::WithParamInterface<Size> {
protected:
    CookingOnScreen() : Cooking({.size = GetParam()}) {}
};

TEST_P(CookingOnScreen, EveryMachineLeadsFromTheTitleThroughToastingAndCuttingToDecorating)
{
    for (int machine = MachineType::STOVE; machine <= MachineType::HOT_DOG_MACHINE; ++machine) {
        SCOPED_TRACE(kMachines.at(machine - 1));
        enter("home");
        game.wait(5s);
        tapOn("images/home/home_btn_play.png");
        expectScreen("types", 15s);
        ASSERT_TRUE(pickHotDog(game, 0));
        ASSERT_TRUE(pickMachine(game, machine));

        for (const char* step : {kMachines.at(machine - 1), "toast", "cut"}) {
            ASSERT_EQ(game.screen(), step);
            ASSERT_TRUE(playCookingStep(game));
            EXPECT_THAT(game.takeSounds(), Contains("Sounds/hot dog animation.mp3").Times(1)) << step;
        }
        EXPECT_EQ(game.screen(), "decorate");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CookingOnScreen,
                         testing::Values(Size{960, 640}, Size{2340, 1080}, Size{1024, 768}));

TEST_F(Cooking, EveryTypeHasItsPicturesOnEveryMachine)
{
    for (DogHot_Num = 0; DogHot_Num < std::ssize(CHOOSE_HOTDOG_PATH); ++DogHot_Num) {
        for (const char* machine : kMachines) {
            enter(machine);
            cookUntilHeatIsOff();
            EXPECT_TRUE(std::ranges::any_of(game.shown(),
                                            [](const ScriptedGame::Shown& shown) {
                                                return shown.picture.find(format("/%s", chosenHotDog())) !=
                                                       std::string::npos;
                                            }))
                << machine << ", " << chosenHotDog();
        }
    }
    EXPECT_THAT(game.missingAssets(), IsEmpty());
}

struct Burn {
    const char* step;
    const char* burntPicture;
    double secondsOfSmoke;
};

class Burning : public Cooking, public testing::WithParamInterface<Burn> {};

TEST_P(Burning, RingsWarnsBurnsAndStartsAfresh)
{
    const auto& [step, burntPicture, secondsOfSmoke] = GetParam();
    DogHot_Num = 4;
    begin(step);
    const auto picturesShown = [&] {
        std::vector<std::string> pictures;
        for (const auto& shown : game.shown())
            pictures.push_back(shown.picture);
        return pictures;
    };
    const auto atFirst = picturesShown();

    cookUntilHeatIsOn();
    ASSERT_TRUE(game.waitUntil([&] { return timer().percentage() == 1; }, 2s));
    const auto start = game.elapsed() - 0.1s;
    const auto seconds = [&] { return (game.elapsed() - start).count(); };
    const Vec2 rest = timer().position();
    ASSERT_TRUE(waitFor("microwaveding.mp3"));
    EXPECT_NEAR(seconds(), 5.2, 0.02);
    ASSERT_TRUE(game.waitUntil([&] { return timer().position() != rest; }, 5s));
    EXPECT_NEAR(seconds(), 8.1, 0.04);
    ASSERT_TRUE(waitFor("baking.mp3"));
    EXPECT_NEAR(seconds(), 10, 0.02);
    EXPECT_FALSE(isCooking());

    // Nothing that the player tries saves the food now.
    ASSERT_TRUE(cookUntil(game, [&] { return game.screen().empty(); }));
    EXPECT_NEAR(seconds(), 10 + secondsOfSmoke, 0.15);
    EXPECT_TRUE(!burntPicture || game.shows(burntPicture));
    EXPECT_FALSE(heard("all star .mp3"));

    expectScreen(step);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kHand); }, 5s));
    EXPECT_EQ(picturesShown(), atFirst);
}

INSTANTIATE_TEST_SUITE_P(Steps, Burning,
                         testing::Values(Burn{"stove", "images/makeDog/4/over_dog.png", 2.5},
                                         Burn{"oven", nullptr, 0},
                                         Burn{"grill", "images/makeDog/2/sausage_burnt0.png", 3},
                                         Burn{"roller", "images/makeDog/1/sausage_burnt.png", 3},
                                         Burn{"toast", "images/makeBread/1/bun1_1.png", 3}),
                         [](const auto& test) { return test.param.step; });

TEST_F(Cooking, CanBeStoppedFromTheRingToTheLastMoment)
{
    for (const char* step : {"oven", "grill", "roller", "toast"}) {
        enter(step);
        cookUntilHeatIsOn();
        ASSERT_TRUE(cookUntil(game, [&] { return timer().percentage() >= 50; }));
        EXPECT_TRUE(isCooking()) << step;

        const Vec2 rest = timer().position();
        ASSERT_TRUE(game.waitUntil([&] { return timer().percentage() == 99; }, 6s));
        makeCookingMove(game);
        EXPECT_FALSE(isCooking()) << step;
        game.wait(4s);
        EXPECT_EQ(game.screen(), step);
        EXPECT_FALSE(heard("baking.mp3")) << step;
        EXPECT_EQ(timer().percentage(), 0) << step;
        EXPECT_THAT(timer().position(), IsNear(rest + Vec2(0, 1000))) << step;
    }
}

TEST_F(Cooking, DoingWhatTheHandShowsWorks)
{
    for (const char* step : {"oven", "grill", "roller"}) {
        begin(step);
        followHint();
        EXPECT_TRUE(heard("fontin.mp3")) << step;
        if (step == std::string("oven"))
            continue;
        if (step == std::string("grill")) {
            followNextHint();
            tapOn(kSwitchOff);
            EXPECT_TRUE(isCooking());
        }
        cookUntilHeatIsOff();
        followNextHint();
        game.wait(2s);
        EXPECT_LT(boxOf(kPlate).maxX(), 0) << step;
    }

    enter("stove");
    ASSERT_TRUE(cookUntil(game, [&] { return game.shows("images/makeDog/4/pan1.png"); }));
    followNextHint(0.95s);
    EXPECT_TRUE(game.shows("images/makeDog/4/tong_dog.png"));
    cookUntilHeatIsOn();
    followNextHint(0.95s);
    EXPECT_FALSE(isCooking());

    begin("toast");
    followHint();
    game.wait(2s);
    EXPECT_TRUE(game.shows("images/makeBread/1/bun1.png"));
    cookUntilHeatIsOff();
    followNextHint();
    game.wait(0.6s);
    EXPECT_TRUE(game.shows(kNext));
}

TEST_F(Cooking, ADroppedSausageGlidesHomeAndKeepsItsPlaceInThePile)
{
    begin("roller");
    const Vec2 home = sausage(1).position();
    game.wait(0.25s); // It is at the top of its hop.
    game.drag(kMiddleSausage, {300, 400}, 0.1s);
    EXPECT_FALSE(game.shows(kHand));
    game.wait(0.2s);
    game.drag(sausage(1).worldBox().centre(), kRollers, 0.1s);
    game.wait(0.3s);
    EXPECT_THAT(sausage(1).position(), IsNear(home));
    EXPECT_FALSE(heard("fontin.mp3"));

    // The lowest sausage lies within the picture of the one that was just put back.
    game.drag(kMiddleSausage - Vec2(0, 40), kRollers, 0.2s);
    EXPECT_THAT(sausage(1).position(), IsNear(home));
    EXPECT_GT(sausage(2).position().x, 400);
}

TEST_F(Cooking, ASausageThatGlidesBackDuringAnothersTurnHasToWait)
{
    begin("roller");
    game.drag(kMiddleSausage, {300, 400}, 0.05s);
    game.drag(kMiddleSausage - Vec2(0, 40), kRollers, 0.05s);
    ASSERT_TRUE(heard("fontin.mp3"));
    game.wait(1s);
    game.drag(kMiddleSausage, kRollers, 0.2s);
    EXPECT_FALSE(heard("fontin.mp3"));
    EXPECT_TRUE(game.shows(kHand));
}

TEST_F(Cooking, TheGrillTakesASausageOnTheMiddleOfItsGrateAndWorksOnlyWhenCovered)
{
    begin("grill");
    game.drag(kMiddleSausage, {650, 405}, 0s);
    EXPECT_TRUE(heard("fontin.mp3"));
    game.wait(1s);
    tapOn(kSwitchOff);
    EXPECT_FALSE(isCooking());
    EXPECT_TRUE(game.shows(kHand));
}

TEST_F(Cooking, TheOvenTakesOneSausageAtATimeAndServesNoneBeforeThePlateIsThere)
{
    begin("oven");
    game.drag({176, 50}, {650, 360}, 0.1s);
    game.drag({176, 150}, {650, 360}, 0.1s);
    game.wait(0.6s);
    EXPECT_THAT(sausage(0).worldBox().centre(), IsNear({176, 150}));

    cookUntilHeatIsOff();
    game.wait(0.55s);
    const Vec2 inOven = sausage(2).position();
    game.drag(inOven, {200, 280}, 0.1s);
    game.wait(1.5s);
    EXPECT_THAT(sausage(2).position(), IsNear(inOven));
    EXPECT_THAT(boxOf(kPlate).centre(), IsNear({200, 280}));
}

TEST_F(Cooking, TheTongsTakeEachSausageFromTheSameSpotAndKeepItWhenDropped)
{
    enter("stove");
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(turn > 0 || cookUntil(game, [&] { return game.shows("images/makeDog/4/pan3.png"); }));
        game.wait(3s);
        const Rect tongs = boxOf("images/makeDog/4/tong.png");
        const Vec2 jaws = tongs.origin() + 0.2f * tongs.size().toVec2();
        game.drag(tongs.centre(), tongs.centre() + Vec2(660, 270) - jaws, 0s);
        game.wait(0.6s);
        ASSERT_THAT(boxOf("images/makeDog/4/tong_dog.png").origin(), IsNear(tongs.origin())) << turn;
        cookUntilHeatIsOff();
        ASSERT_TRUE(cookUntil(game, [&] { return game.shows("images/makeDog/4/tong.png"); }));
    }
}

TEST_F(Cooking, TheLeverWaitsForTheBunThenFollowsEvenASlowFinger)
{
    begin("toast");
    const Vec2 top = boxOf(kLever).centre();
    const Vec2 bottom = top - Vec2(0, 138);
    game.drag(top, bottom, 0.2s);
    game.wait(1s);
    EXPECT_THAT(boxOf(kLever).centre(), IsNear(top));

    game.drag({207, 180}, {650, 460}, 0.3s);
    game.wait(1.6s);
    game.down(top);
    for (float way = 1; way < 60; ++way)
        game.move(top - Vec2(0, way));
    ASSERT_TRUE(waitFor("microwaveding.mp3"));
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/machine.mp3"));
    game.up();
    game.wait(1s);
    EXPECT_THAT(boxOf(kLever).centre(), IsNear(bottom));

    game.drag(bottom, bottom + Vec2(0, 60), 1s);
    game.wait(1s);
    EXPECT_THAT(boxOf(kLever).centre(), IsNear(top));
    EXPECT_FALSE(isCooking());
}

TEST_F(Cooking, BackStartsOverFromEveryStepAndLeavesNothingSounding)
{
    const auto startOver = [&] {
        game.back();
        answerDialog(true);
        expectScreen("home", 15s);
        EXPECT_FALSE(isCooking());
    };
    for (const char* step : {"stove", "oven", "grill", "roller", "toast", "cut"}) {
        SCOPED_TRACE(step);
        enter(step);
        cookUntilHeatIsOn();
        startOver();
    }

    // The lever is still on its way down, and will start the hum.
    enter("toast");
    ASSERT_TRUE(
        cookUntil(game, [&] { return game.shows(kLever) && game.find(kLever)->node->hasRunningActions(); }));
    startOver();

    // The smoke is about to clear.
    enter("roller");
    cookUntilHeatIsOn();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kSmoke); }, 12s));
    game.wait(2.8s);
    startOver();
}

class Scribbling : public Cooking, public testing::WithParamInterface<const char*> {};

/// Wild drags from one thing on the screen to another, with a sensible move now and then.
TEST_P(Scribbling, NeverKeepsAStepFromBeingFinished)
{
    std::minstd_rand random(7);
    const auto anyThing = [&] {
        const auto shown = game.shown();
        const Vec2 nudge(random() % 80, random() % 80);
        return shown[random() % shown.size()].box.centre() + nudge - 40.0f;
    };
    for (int round = 1; round <= 4; ++round) {
        enter(GetParam());
        for (int move = 0; move < round * 70 && !game.shows(kNext); ++move) {
            const Vec2 from = anyThing();
            if (random() % 4 == 0)
                makeCookingMove(game);
            else
                game.drag(from, anyThing(), 0.05s * (random() % 4));
            game.wait(0.05s * (random() % 3));
        }
        ASSERT_TRUE(cookUntil(game, [&] { return game.shows(kNext); })) << "round " << round;
        EXPECT_FALSE(isCooking());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, Scribbling,
                         testing::Values("stove", "oven", "grill", "roller", "toast", "cut"),
                         [](const auto& test) { return test.param; });

} // namespace
