/*
 * Plays the cooking steps through a scripted game and judges them by what a player would see and
 * hear: pictures, positions, sounds and the current screen. The Cooking fixture enters steps,
 * cooks until a condition holds, and can read a gesture off an animated hint and repeat it.
 * Derived fixtures run the same tests over screen sizes, ways of burning and steps. Times and
 * coordinates are those of the game, so a change to its layout or pace has to be matched here.
 */
#include "Classes/Depends/kit/Dialog.h"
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
constexpr const char* kFinger = "images/makeBread/2/finger.png";
constexpr const char* kTimer = "images/makeDog/progress-bar.png";
constexpr const char* kSmoke = "images/makeDog/4/smoke.png";
constexpr const char* kPlate = "images/makeDog/sausage_plate.png";
constexpr const char* kSwitchOff = "images/makeDog/1/switch_off.png";
constexpr const char* kLever = "images/makeBread/1/hotdog toaster_button.png";
constexpr const char* kNext = "images/button/btn_next.png";

// The order must follow MachineType, since a machine's name is looked up at its value minus one.
constexpr std::array kMachines{"stove", "oven", "grill", "roller"};

/// Where the middle one of the sausages on the tray is seen, on the grill and the hot dog machine.
constexpr Vec2 kMiddleSausage{168, 95};
constexpr Vec2 kRollers{630, 280};

// Heat has no flag to read, so its looping hum stands for it. Any other looping effect would count
// as well, which is how the cut step can use this too.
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
        // A fatal assertion leaves just this helper. The test is marked as failed, but its body
        // goes on.
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(kHand); }, 5s));
    }

    void cookUntilHeatIsOn() { ASSERT_TRUE(cookUntil(game, isCooking)); }

    void cookUntilHeatIsOff()
    {
        // Needed first: before the heat comes on it is already "off", and the wait below would end
        // at once.
        cookUntilHeatIsOn();
        ASSERT_TRUE(cookUntil(game, std::not_fn(isCooking)));
    }

    // Asking uses the sounds up: the tests count on a second call not finding a sound that the
    // first one found.
    bool heard(const std::string& sound) { return std::ranges::count(game.takeSounds(), "Sounds/" + sound); }

    bool waitFor(const std::string& sound, ScriptedGame::Seconds limit = 12s)
    {
        // Each poll takes all sounds so far, including those not asked for, so a later heard()
        // will not find them.
        return game.waitUntil([&] { return heard(sound); }, limit);
    }

    // Throws when the timer is not on screen or is of another type, which fails the test at this
    // point.
    CookingTimer& timer() const { return dynamic_cast<CookingTimer&>(*game.find(kTimer).value().node); }

    Node& sausage(int tag) const
    {
        for (const auto& shown : game.shown()) {
            // Other nodes may carry the same tag, so the type is checked too.
            if (shown.tag == tag && dynamic_cast<ToolSprite*>(shown.node))
                return *shown.node;
        }
        throw std::runtime_error("no such sausage");
    }

    /// Where the hint's fingertip is, in the world: its picture's anchor.
    std::optional<Vec2> fingertip() const
    {
        for (const char* picture : {kHand, kFinger}) {
            if (const auto hint = game.find(picture)) {
                const Node& node = *hint->node;
                const Size size = node.contentSize();
                // The anchor is a fraction of the picture's size. An anchor of (0.5, 1) in a
                // picture of 80 by 100 gives the local point (40, 100), which is then turned into
                // world coordinates.
                return node.toWorld({node.anchor().x * size.width, node.anchor().y * size.height});
            }
        }
        return std::nullopt;
    }

    // Both points are in world coordinates. Equal points mean a tap.
    struct Gesture {
        Vec2 press;
        Vec2 release;
    };

    /// Watches a hint that has just appeared until it has shown all that it asks for. One that comes
    /// straight down and rests presses where it rests; any other presses where it appeared. It lets go
    /// where it gets furthest from there, before it turns back or goes. One that stays put asks for a tap.
    Gesture watchHint()
    {
        // A hint must be on screen already, or value() throws.
        std::vector<Vec2> path{fingertip().value()};
        std::optional<std::size_t> pressedAt;
        long stillFrames = 0;
        float furthest = 0;
        const auto distance = [&](std::size_t from, std::size_t to) {
            return glm::distance(path[from], path[to]);
        };
        // Six seconds at most, for a hint that loops without ever turning back or resting.
        for (long frame = 0; frame < 6 * ScriptedGame::kFramesPerSecond; ++frame) {
            game.frame();
            const auto tip = fingertip();
            if (!tip)
                break;
            stillFrames = glm::distance(*tip, path.back()) < kStill ? stillFrames + 1 : 0;
            // Straight down means the same x as at the start and no rise since the last frame. A
            // frame at rest passes as well, so a pause on the way does not settle the press too
            // early.
            const bool comingDown =
                std::abs(tip->x - path.front().x) < kStill && tip->y < path.back().y + kStill;
            path.push_back(*tip);
            // Say a hint sinks from (200, 300) to (200, 200), rests there for 12 frames and then
            // slides right: the press is at (200, 200). Had it slid right at once, the press would
            // be at (200, 300), the first point of the path.
            if (!pressedAt && stillFrames == kFramesOfAPress)
                pressedAt = path.size() - 1;
            else if (!pressedAt && !comingDown)
                pressedAt = 0;
            if (!pressedAt)
                continue;
            furthest = std::max(furthest, distance(*pressedAt, path.size() - 1));
            // With 150 points as the furthest so far, the hint has turned back once it is less
            // than 130 away. Smaller wobbles do not end the watch.
            const bool turnedBack = distance(*pressedAt, path.size() - 1) < furthest - kTurnBack;
            if (turnedBack || stillFrames > kFramesOfATap)
                break;
        }
        // A hint that went away while still coming down never pressed, so the place where it
        // appeared is used.
        const std::size_t press = pressedAt.value_or(0);
        // The search starts at the press, so the way down to it does not count. For a hint at rest
        // all distances are 0 and the first one wins, which is the press itself; follow() then
        // taps.
        const auto release = std::ranges::max_element(
            path.begin() + static_cast<long>(press), path.end(),
            [&](Vec2 a, Vec2 b) { return glm::distance(path[press], a) < glm::distance(path[press], b); });
        return {path[press], *release};
    }

    /// Does as a child who has watched the hint: presses, drags a few points a frame, lets go.
    void follow(const Gesture& gesture)
    {
        constexpr float kPointsAFrame = 5;
        const float way = glm::distance(gesture.press, gesture.release);
        if (way == 0)
            return game.tap(gesture.press);
        // The pace is fixed, not the duration: 138 points at 5 a frame take 28 frames, rounded up.
        game.drag(gesture.press, gesture.release,
                  ScriptedGame::Seconds(std::ceil(way / kPointsAFrame) / ScriptedGame::kFramesPerSecond));
    }

    /// Does what each hint shows, one after the other, until the condition holds. False when no hint
    /// came for seven seconds, or a few were not enough.
    [[nodiscard]] bool followHintsUntil(const std::function<bool()>& condition)
    {
        for (int hints = 0; hints < 4; ++hints) {
            if (!game.waitUntil([&] { return condition() || fingertip(); }, 7s))
                return false;
            // Checked before the hint is followed, as both may be true in the same frame and
            // another gesture could undo what was reached.
            if (condition())
                return true;
            follow(watchHint());
        }
        // The fourth gesture may still need a moment to take effect.
        return game.waitUntil(condition, 2s);
    }

    /// A hint that rests this long has pressed, or asks for a tap when it rests ever longer.
    static constexpr long kFramesOfAPress = 12;
    // Must stay well above kFramesOfAPress. The rest is counted from its start, so a hint that has
    // pressed at frame 12 has until frame 90 to set off before it is taken for a tap.
    static constexpr long kFramesOfATap = 90;
    /// Closer than that to where it was is not moving.
    static constexpr float kStill = 0.5f;
    /// Coming back closer than that is turning back.
    static constexpr float kTurnBack = 20;
};

class CookingOnScreen : public Cooking, public testing::WithParamInterface<Size> {
protected:
    // GetParam() is static, so it can be used here although the parameter interface is constructed
    // after Cooking.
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
            // Nothing enters toast or cut here, so this checks that finishing one step leads to
            // the next by itself.
            ASSERT_EQ(game.screen(), step);
            ASSERT_TRUE(playCookingStep(game));
            // Exactly once: a step that is finished twice would play it twice.
            EXPECT_THAT(game.takeSounds(), Contains("Sounds/hot dog animation.mp3").Times(1)) << step;
        }
        EXPECT_EQ(game.screen(), "decorate");
    }
}

// Each turn is played as a child plays it who does only what the hints show, where they show it.
TEST_P(CookingOnScreen, DoingWhatTheHandShowsWorks)
{
    // The plate has to leave past the left edge while it still exists. One that is not found does
    // not count as delivered.
    const auto delivered = [&] {
        const auto plate = game.find(kPlate);
        return plate && plate->box.maxX() < 0;
    };
    // In these tests baking.mp3 is the sound of burning, so its absence shows that the hint to
    // stop came early enough.
    const auto stopInTime = [&] {
        EXPECT_TRUE(followHintsUntil(std::not_fn(isCooking)));
        EXPECT_FALSE(heard("baking.mp3"));
    };
    for (const std::string step : {"oven", "grill", "roller"}) {
        SCOPED_TRACE(step);
        begin(step);
        follow(watchHint());
        EXPECT_TRUE(heard("fontin.mp3"));
        // The oven takes all three before it starts, and only the first has a hint.
        if (step == "oven") {
            // The helper puts in the other two, until a hint asks for the next thing.
            ASSERT_TRUE(cookUntil(game, [&] { return fingertip().has_value(); }));
        }
        EXPECT_TRUE(followHintsUntil(isCooking));
        stopInTime();
        EXPECT_TRUE(followHintsUntil(delivered));
    }

    SCOPED_TRACE("stove, toast and cut");
    begin("stove");
    EXPECT_TRUE(followHintsUntil([&] { return game.shows("images/makeDog/4/tong_dog.png"); }));
    cookUntilHeatIsOn(); // The pan has no hint.
    stopInTime();

    begin("toast");
    EXPECT_TRUE(followHintsUntil(isCooking));
    stopInTime();
    EXPECT_TRUE(followHintsUntil([&] { return game.shows(kNext); }));

    // Not begin(), which waits for the hand alone; followHintsUntil() accepts the finger as well.
    enter("cut");
    EXPECT_TRUE(followHintsUntil([&] { return game.shows("images/makeBread/2/bun4.png"); }));
    EXPECT_TRUE(followHintsUntil([&] { return game.shows(kNext); }));
}

// The shapes matter more than the sizes: the widths are 1.5, about 2.17 and about 1.33 times the
// heights, so there is one wider and one narrower than the first.
INSTANTIATE_TEST_SUITE_P(Sizes, CookingOnScreen,
                         testing::Values(Size{960, 640}, Size{2340, 1080}, Size{1024, 768}));

TEST_F(Cooking, EveryTypeHasItsPicturesOnEveryMachine)
{
    // The loop counts in the game's own variable, so chosenHotDog() names the type under test in
    // each round.
    for (DogHot_Num = 0; DogHot_Num < std::ssize(CHOOSE_HOTDOG_PATH); ++DogHot_Num) {
        for (const char* machine : kMachines) {
            enter(machine);
            // Cooking to the end brings up the pictures of the later stages too, which the check
            // for missing assets needs.
            cookUntilHeatIsOff();
            // A picture of the chosen type has its name right after a slash in the path.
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

// A null picture means that there is none to look for. The smoke is timed from the moment of
// burning to the moment the screen is left.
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
    // Kept with its order, so that the restarted step can be compared picture by picture.
    const auto atFirst = picturesShown();

    cookUntilHeatIsOn();
    ASSERT_TRUE(game.waitUntil([&] { return timer().percentage() == 1; }, 2s));
    // The timer gains one percent every 0.1 s, as 100 percent takes 10 s. It has just reached 1,
    // so the heat came on 0.1 s ago.
    const auto start = game.elapsed() - 0.1s;
    const auto seconds = [&] { return (game.elapsed() - start).count(); };
    const Vec2 rest = timer().position();
    ASSERT_TRUE(waitFor("microwaveding.mp3"));
    EXPECT_NEAR(seconds(), 5.2, 0.02);
    // The timer leaves its place at about 81 percent, as a last warning well after the ring at 5.2
    // s.
    ASSERT_TRUE(game.waitUntil([&] { return timer().position() != rest; }, 5s));
    EXPECT_NEAR(seconds(), 8.1, 0.04);
    ASSERT_TRUE(waitFor("baking.mp3"));
    EXPECT_NEAR(seconds(), 10, 0.02);
    EXPECT_FALSE(isCooking());

    // Nothing that the player tries saves the food now.
    ASSERT_TRUE(cookUntil(game, [&] { return game.screen().empty(); }));
    // The grill, for example, burns at 10 s and smokes for 3, so its screen is left at about 13 s.
    EXPECT_NEAR(seconds(), 10 + secondsOfSmoke, 0.15);
    EXPECT_TRUE(!burntPicture || game.shows(burntPicture));
    EXPECT_FALSE(heard("all star .mp3"));

    expectScreen(step);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kHand); }, 5s));
    // Nothing burnt or half done may be left over from the first try.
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
    for (const char* step : {"stove", "oven", "grill", "roller", "toast"}) {
        enter(step);
        cookUntilHeatIsOn();
        // By the pace measured in the burning test this is 5 s, just before the ring at 5.2 s. The
        // heat must still be on although the step was being played until then.
        ASSERT_TRUE(cookUntil(game, [&] { return timer().percentage() >= 50; }));
        EXPECT_TRUE(isCooking()) << step;

        // Taken before 81 percent, as the timer does not keep still after that.
        const Vec2 rest = timer().position();
        // The last percent before burning: 9.9 s of 10.
        ASSERT_TRUE(game.waitUntil([&] { return timer().percentage() == 99; }, 6s));
        makeCookingMove(game);
        EXPECT_FALSE(isCooking()) << step;
        // Long enough for the burning and up to 3 s of smoke to have shown, had the stop come too
        // late.
        game.wait(4s);
        EXPECT_EQ(game.screen(), step);
        EXPECT_FALSE(heard("baking.mp3")) << step;
        EXPECT_EQ(timer().percentage(), 0) << step;
        // A stopped timer goes back to zero and ends up 1000 points above its place.
        EXPECT_THAT(timer().position(), IsNear(rest + Vec2(0, 1000))) << step;
    }
}

// The mini games are steps of the same kind, with their own things on top.
TEST_F(Cooking, TheStartOverDialogCoversAllOfAStep)
{
    for (const char* step : {"toast", "oven", "balloons"}) {
        SCOPED_TRACE(step);
        enter(step);
        if (isCookingStep(step))
            cookUntilHeatIsOn();
        else
            game.wait(4s);
        game.back();
        game.wait(0.5s);

        const auto shown = game.shown();
        const auto question =
            std::ranges::find(shown, "Are you sure you want to start over?", &ScriptedGame::Shown::text);
        ASSERT_NE(question, shown.end());
        const Node* dialog = question->node;
        // Climbs from the text to the dialog around it, or to null if the text stands on its own.
        while (dialog && !dynamic_cast<const Dialog*>(dialog))
            dialog = dialog->parent();
        ASSERT_NE(dialog, nullptr);
        const auto inDialog = [&](const ScriptedGame::Shown& entry) {
            for (const Node* node = entry.node; node; node = node->parent()) {
                if (node == dialog)
                    return true;
            }
            return false;
        };
        // The list's order is taken for the drawing order. From the dialog's first entry to the
        // end all must belong to the dialog, since a stranger among them would be drawn over it.
        const auto firstOfDialog = std::ranges::find_if(shown, inDialog);
        EXPECT_TRUE(std::none_of(firstOfDialog, shown.end(), std::not_fn(inDialog)))
            << std::find_if(firstOfDialog, shown.end(), std::not_fn(inDialog))->picture;
        // The balloons have no heat, so they are exempt.
        EXPECT_TRUE(!isCookingStep(step) || isCooking()) << "it goes on under the question";
    }
}

TEST_F(Cooking, ADroppedSausageGlidesHomeAndKeepsItsPlaceInThePile)
{
    begin("roller");
    const Vec2 home = sausage(1).position();
    game.wait(0.25s); // It is at the top of its hop.
    game.drag(kMiddleSausage, {300, 400}, 0.1s);
    EXPECT_FALSE(game.shows(kHand));
    game.wait(0.2s);
    // Caught in the middle of its glide and dragged to the rollers: it must not let itself be
    // grabbed before it is home.
    game.drag(sausage(1).worldBox().centre(), kRollers, 0.1s);
    game.wait(0.3s);
    EXPECT_THAT(sausage(1).position(), IsNear(home));
    // This sound marks a sausage that was accepted.
    EXPECT_FALSE(heard("fontin.mp3"));

    // The lowest sausage lies within the picture of the one that was just put back.
    game.drag(kMiddleSausage - Vec2(0, 40), kRollers, 0.2s);
    // Had the press gone to the sausage that was put back, that one would have left its place.
    EXPECT_THAT(sausage(1).position(), IsNear(home));
    // The tray is near x = 168 and the rollers near 630, so beyond 400 it has left the tray for
    // good.
    EXPECT_GT(sausage(2).position().x, 400);
}

TEST_F(Cooking, ASausageThatGlidesBackDuringAnothersTurnHasToWait)
{
    begin("roller");
    game.drag(kMiddleSausage, {300, 400}, 0.05s);
    // Another sausage takes the turn while the first is still gliding.
    game.drag(kMiddleSausage - Vec2(0, 40), kRollers, 0.05s);
    ASSERT_TRUE(heard("fontin.mp3"));
    game.wait(1s);
    game.drag(kMiddleSausage, kRollers, 0.2s);
    // The first sausage is home again by now, but the rollers are taken.
    EXPECT_FALSE(heard("fontin.mp3"));
    EXPECT_TRUE(game.shows(kHand));
}

TEST_F(Cooking, TheGrillTakesASausageOnTheMiddleOfItsGrateAndWorksOnlyWhenCovered)
{
    begin("grill");
    game.drag(kMiddleSausage, {650, 405}, 0s);
    EXPECT_TRUE(heard("fontin.mp3"));
    game.wait(1s);
    // The switch is tried with the sausage on but no cover, so the heat stays off and the hint
    // keeps asking.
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
    // The second sausage is back where it was picked up, as the first one holds the oven.
    EXPECT_THAT(sausage(0).worldBox().centre(), IsNear({176, 150}));

    cookUntilHeatIsOff();
    game.wait(0.55s);
    const Vec2 inOven = sausage(2).position();
    // This is the very spot where the plate will stand, so the drop fails because it comes too
    // early and not because it misses.
    game.drag(inOven, {200, 280}, 0.1s);
    game.wait(1.5s);
    EXPECT_THAT(sausage(2).position(), IsNear(inOven));
    EXPECT_THAT(boxOf(kPlate).centre(), IsNear({200, 280}));
}

TEST_F(Cooking, TheTongsTakeEachSausageFromTheSameSpotAndKeepItWhenDropped)
{
    enter("stove");
    for (int turn = 0; turn < 3; ++turn) {
        // The pan is free at the start, so the first turn does not wait for it.
        ASSERT_TRUE(turn > 0 || cookUntil(game, [&] { return game.shows("images/makeDog/4/pan3.png"); }));
        game.wait(3s);
        const Rect tongs = boxOf("images/makeDog/4/tong.png");
        // The jaws are a fifth of the way in from the lower left corner: for tongs of 300 by 200
        // at (100, 100) that is (160, 140).
        const Vec2 jaws = tongs.origin() + 0.2f * tongs.size().toVec2();
        // The finger holds the tongs by their middle, so it moves by the gap between the jaws and
        // the sausage. That puts the jaws, not the finger, on (660, 270).
        game.drag(tongs.centre(), tongs.centre() + Vec2(660, 270) - jaws, 0s);
        game.wait(0.6s);
        // The tongs are back in their old place, now with a sausage in them.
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
    // The full way down, but without a bun the lever has to come back up.
    game.drag(top, bottom, 0.2s);
    game.wait(1s);
    EXPECT_THAT(boxOf(kLever).centre(), IsNear(top));

    game.drag({207, 180}, {650, 460}, 0.3s);
    game.wait(1.6s);
    game.down(top);
    // Moves one point at a time and covers 59 of the 138 points. The lever has to do the rest by
    // itself.
    for (float way = 1; way < 60; ++way)
        game.move(top - Vec2(0, way));
    ASSERT_TRUE(waitFor("microwaveding.mp3"));
    // Exactly one hum, so the many small moves started the machine just once.
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/machine.mp3"));
    game.up();
    game.wait(1s);
    EXPECT_THAT(boxOf(kLever).centre(), IsNear(bottom));

    // Less than half the way up is enough to stop the heat and send the lever home.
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
        // Leaving the step must also end whatever it had looping.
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
    // The lever is looked up for its actions only after shows() has found it.
    ASSERT_TRUE(
        cookUntil(game, [&] { return game.shows(kLever) && game.find(kLever)->node->hasRunningActions(); }));
    startOver();

    // The smoke is about to clear.
    enter("roller");
    cookUntilHeatIsOn();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(kSmoke); }, 12s));
    // The roller smokes for 3 s, so this leaves about 0.2 s before the step would restart by
    // itself.
    game.wait(2.8s);
    startOver();
}

class Scribbling : public Cooking, public testing::WithParamInterface<const char*> {};

/// Wild drags from one thing on the screen to another, with a sensible move now and then.
TEST_P(Scribbling, NeverKeepsAStepFromBeingFinished)
{
    // A fixed seed, so that a failing run can be repeated.
    std::minstd_rand random(7);
    const auto anyThing = [&] {
        const auto shown = game.shown();
        const Vec2 nudge(random() % 80, random() % 80);
        // The nudge runs from 0 to 79, so after taking off 40 the point is between 40 below and 39
        // above the centre on each axis.
        return shown[random() % shown.size()].box.centre() + nudge - 40.0f;
    };
    for (int round = 1; round <= 4; ++round) {
        enter(GetParam());
        // The rounds get longer, from 70 moves to 280, and end early if the scribbling happens to
        // finish the step.
        for (int move = 0; move < round * 70 && !game.shows(kNext); ++move) {
            // Drawn in every round of the loop, also when a sensible move follows, so it belongs
            // to the random sequence that the seed fixes.
            const Vec2 from = anyThing();
            if (random() % 4 == 0)
                makeCookingMove(game);
            else
                game.drag(from, anyThing(), 0.05s * (random() % 4));
            game.wait(0.05s * (random() % 3));
        }
        // Whatever state the scribbling left, ordinary play must still get to the end.
        ASSERT_TRUE(cookUntil(game, [&] { return game.shows(kNext); })) << "round " << round;
        EXPECT_FALSE(isCooking());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, Scribbling,
                         testing::Values("stove", "oven", "grill", "roller", "toast", "cut"),
                         [](const auto& test) { return test.param; });

} // namespace
