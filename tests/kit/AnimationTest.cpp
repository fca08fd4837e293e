/*
 * Runs the movement, scale, fade, shake and particle helpers on a test stage and measures nodes
 * both on the way and at the end. Nodes come from newNode(), which puts them at kStart, so an
 * expected position is a plain sum such as 100 + 50. The tests move time on with the scripted
 * game's waits and frames, and callbacks write into local vectors, whose content shows how often
 * and in what order the helpers finished.
 */
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/Shake.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Vec2 kStart{100, 100};

class Animations : public StageTest {
protected:
    Ref<Node> newNode()
    {
        auto node = stage->addChild(create<Node>());
        node->setPosition(kStart);
        return node;
    }
};

TEST_F(Animations, EachMoveHasItsOwnPaceAndCallsBackOnArrival)
{
    struct Case {
        const char* name;
        // One signature fits both kinds of helper: some take an offset and some a destination, so
        // {100, 0} and {200, 100} lead to the same end point.
        void (*start)(Node&, Vec2, float, ActionUtils::Step);
        Vec2 argument;
        // Half-way in time an even pace gives 100 + 50 = 150. The value 171.9 is ahead of that,
        // 201.6 has overshot the end by 1.6, and 98.4 has first backed off by 1.6 behind the
        // start.
        float xOnTheWay;
    };
    for (const Case& move : std::initializer_list<Case>{
             {"moveBy", ActionUtils::moveBy, {100, 0}, 150},
             {"moveTo", ActionUtils::moveTo, {200, 100}, 150},
             {"moveByEaseBack", ActionUtils::moveByEaseBack, {100, 0}, 171.9f},
             {"moveByElasticOut", ActionUtils::moveByElasticOut, {100, 0}, 201.6f},
             {"moveToElasticOut", ActionUtils::moveToElasticOut, {200, 100}, 201.6f},
             {"moveByElasticIn", ActionUtils::moveByElasticIn, {100, 0}, 98.4f},
             {"moveToElasticIn", ActionUtils::moveToElasticIn, {200, 100}, 98.4f},
             {"dropOut", ActionUtils::dropOut, {100, 0}, 196.9f},
         }) {
        SCOPED_TRACE(move.name);
        const auto node = newNode();
        std::vector<Vec2> arrivals;
        move.start(*node, move.argument, 1, [&] { arrivals.push_back(node->position()); });
        game.wait(0.5s);
        EXPECT_NEAR(node->position().x, move.xOnTheWay, 0.1);
        // At 1.5 s the one-second move is over, so a second callback would show up as a second
        // arrival.
        game.wait(1s);
        EXPECT_THAT(arrivals, testing::ElementsAre(IsNear({200, 100})));
    }
}

TEST_F(Animations, ScalesFadesRollsAndDelaysCallBackWhenDone)
{
    const auto scaled = newNode();
    const auto faded = newNode();
    const auto shown = newNode();
    const auto rolled = newNode();
    const auto waited = newNode();
    shown->setOpacity(0);
    std::vector<std::string> ended;
    // The returned callback runs after note() has returned, so it copies the name and refers only
    // to the vector, which outlives the waits.
    const auto note = [&](const char* name) { return [&ended, name] { ended.emplace_back(name); }; };
    // The durations are started out of order, as 0.3, 0.6, 0.4, 0.5 and 0.7 s, so the list of
    // endings must follow duration and not the order of the calls.
    ActionUtils::delayTimeAction(*waited, 0.3f, note("delay"));
    ActionUtils::scaleTo(*scaled, 3, 0.6f, note("scale"));
    ActionUtils::fadeOut(*faded, 0.4f, note("fade out"));
    ActionUtils::fadeIn(*shown, 0.5f, note("fade in"));
    ActionUtils::roll(*rolled, {50, 0}, 0.7f, 2, note("roll"));
    ActionUtils::scaleTo(*newNode(), 2, 0.1f, nullptr);

    game.wait(0.3s);
    // Half of the 0.6 s has passed, when an even growth from 1 to 3 would have reached 2.
    EXPECT_LT(scaled->scale(), 2) << "a slow start";
    game.wait(0.5s);
    EXPECT_THAT(ended, testing::ElementsAre("delay", "fade out", "fade in", "scale", "roll"));
    EXPECT_FLOAT_EQ(scaled->scale(), 3);
    EXPECT_EQ(faded->opacity(), 0);
    EXPECT_EQ(shown->opacity(), 255);
    EXPECT_THAT(rolled->position(), IsNear({150, 100}));
    // Two turns add up to 2 x 360 degrees; the angle is not wrapped back to 0.
    EXPECT_NEAR(rolled->rotation(), 720, 0.01);
}

TEST_F(Animations, CountedOnesEndAsTheyBeganAndEndlessOnesGoOn)
{
    std::vector<std::string> ended;
    const auto note = [&](const char* name) { return [&ended, name] { ended.emplace_back(name); }; };
    const auto swung = newNode();
    const auto flashed = newNode();
    const auto zoomed = newNode();
    const auto endless = newNode();
    const auto hopper = newNode();
    ActionUtils::shakeCup(*swung, 3, note("cup"));
    // Both shakes run on the same node at once, so each has to leave the other's place and angle
    // undisturbed when it ends.
    ActionUtils::shakeNode(*swung, 2, 5, note("node"));
    ActionUtils::flashAction(*flashed, 2, note("flash"));
    ActionUtils::zoomAction(*zoomed, 2);
    ActionUtils::flashAction(*endless, ActionUtils::kForever, note("never"));
    ActionUtils::jumpAction(*hopper, 2, 0.5f);

    game.wait(0.75s);
    EXPECT_THAT(hopper->position(), IsNear({100, 130}));
    // This makes 199.75 s in all, with the hopper still busy; one second later, at 200.75 s, it
    // must have come to rest.
    game.wait(199s);
    EXPECT_THAT(ended, testing::ElementsAre("cup", "node", "flash"));
    EXPECT_THAT(swung->position(), IsNear(kStart));
    EXPECT_NEAR(swung->rotation(), 0, 0.01);
    // Unlike the shaken node, these two are left hidden when their count runs out.
    EXPECT_FALSE(flashed->isVisible() || zoomed->isVisible());
    EXPECT_TRUE(hopper->hasRunningActions());
    game.wait(1s);
    EXPECT_FALSE(hopper->hasRunningActions());
    EXPECT_THAT(hopper->position(), IsNear(kStart));
    EXPECT_TRUE(endless->hasRunningActions());
}

TEST_F(Animations, AShakeKeepsToItsStrengthAndAlwaysPutsTheNodeBack)
{
    const auto node = newNode();
    node->run(create<Shake>(1.0f, 5.0f, 0.0f));
    // A sorted set, so its first and last entries are the extremes of the shake.
    std::set<float> places;
    while (node->hasRunningActions()) {
        game.frame();
        places.insert(node->position().x);
        ASSERT_EQ(node->position().y, kStart.y);
    }
    // The tolerance allows 95 to 96: no further than the strength of 5 from x = 100, yet at least
    // 4 away, so a feeble shake fails too.
    EXPECT_NEAR(*places.begin(), 95.5, 0.5);
    EXPECT_NEAR(*places.rbegin(), 104.5, 0.5);
    EXPECT_EQ(node->position(), kStart);

    // Nothing here holds on to the original, so the copy has to carry the duration and both
    // strengths itself.
    const auto copied = create<Shake>(0.5f, 0.0f, 3.0f)->copy();
    node->run(copied);
    game.wait(0.2s);
    EXPECT_EQ(node->position().x, kStart.x);
    EXPECT_LE(std::abs(node->position().y - kStart.y), 3);
    game.wait(0.4s);
    EXPECT_EQ(node->position(), kStart);

    node->run(create<Shake>(3.0f, 5.0f)->reverse());
    game.wait(0.5s);
    EXPECT_NE(node->position(), kStart);
    // Stopped after 0.5 s of 3, the shake must restore the place on being stopped, not just on
    // running out.
    node->stopAllActions();
    EXPECT_EQ(node->position(), kStart);
}

TEST_F(Animations, BurstsOfParticlesEndByThemselvesAndMarkersDoNot)
{
    // The flag tells whether particles are still alive 5.5 s after the start.
    const std::map<std::string, bool> lasts{
        {"decorateParticle", false}, {"icePop", false},      {"biting", false}, {"Flow", false},
        {"bakeToolParticle", true},  {"knifeParticl", true}, {"smoke", true}};
    for (const auto& [name, endless] : lasts) {
        const auto particles = addParticles("particle/" + name + ".plist", *stage, kStart, 0);
        game.wait(0.5s);
        EXPECT_GT(particles->particleCount(), 0U) << name;
        game.wait(5s);
        EXPECT_EQ(particles->particleCount() > 0, endless) << name;
    }
}

} // namespace
