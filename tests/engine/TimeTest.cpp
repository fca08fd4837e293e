/*
 * Checks how time reaches actions and timers. Each frame hands its span of time to the nodes on
 * stage, where actions advance and timers call methods. The fixture keeps one ticker on the stage,
 * and most checks let a known stretch pass, then compare positions, tick counts or journal entries
 * with exact values. Off the stage, under another scene or while the animation is stopped, no time
 * passes for a node.
 */
#include "engine/core/Tasks.h"
#include "tests/engine/HookRecorder.h"
#include "tests/support/GameTest.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Ticker : Node {
    int ticks = 0;

    void tick() { ++ticks; }

    void tickThreeTimes()
    {
        // The timer is removed from inside its own call, which the test below uses to cut off
        // ticks still due in the same frame.
        if (++ticks == 3)
            unschedule(&Ticker::tickThreeTimes);
    }
};

struct StopCounter : TimedAction {
    int stops = 0;

    void update(float) override {}
    void onStop() override { ++stops; }
};

class Time : public StageTest {
protected:
    ActionRef note(const char* entry)
    {
        // Only the pointer is captured, so the text must outlive the action, as a string literal
        // does.
        return call([this, entry] { journal.note(entry); });
    }

    Journal journal;
    Ref<Ticker> node = stage->addChild(create<Ticker>());
};

TEST_F(Time, PassesOnlyForNodesOnTheStage)
{
    node->removeFromParent();
    node->run(moveBy(10, {100, 0}));
    node->schedule(&Ticker::tick, 0.1f);
    // The move covers 10 points a second and the timer ticks 10 times a second, so both tell how
    // many seconds the node has lived in total.
    const auto expectSecondsLived = [&](int seconds) {
        game.wait(1s);
        EXPECT_THAT(node->position(), IsNear({10 * seconds, 0}));
        EXPECT_EQ(node->ticks, 10 * seconds);
    };
    expectSecondsLived(0);

    const auto parent = stage->addChild(create<Node>());
    parent->addChild(node);
    expectSecondsLived(1);

    director().pushScene(create<Scene>());
    // Applies the change now; otherwise it would wait for the next frame.
    director().applySceneChanges();
    expectSecondsLived(1);
    director().popScene();
    director().applySceneChanges();
    expectSecondsLived(2);

    // Without cleanup the actions and timers survive the removal and go on. The plain removal
    // further down discards them, those of the child included, so the count stays at 3.
    parent->removeFromParent(Node::Cleanup::No);
    stage->addChild(parent);
    expectSecondsLived(3);

    parent->removeFromParent();
    stage->addChild(parent);
    expectSecondsLived(3);
}

TEST_F(Time, ASequenceThatRemovesItsNodeStillRunsTheInstantStepsBehind)
{
    // Steps that take no time still run in the same go after the node has left. Even a delay of 0
    // ends that go, so the last note is not made.
    stage->addChild(create<Node>())
        ->run(sequence(sequence(delay(0.1f), removeSelf()), note("next"), sequence(note("nested")), delay(0),
                       note("too late")));
    game.wait(1s);
    EXPECT_THAT(journal.take(), ElementsAre("next", "nested"));
}

TEST_F(Time, AnActionMayBeRunAgainFromItsOwnCallback)
{
    ActionRef hop;
    // The callback refers to the variable and does not hold a reference of its own, so the action
    // does not keep itself alive. Four hops of half a second fit into the wait.
    hop = sequence(moveBy(0.5f, {10, 0}), call([&] { node->run(hop); }));
    node->run(hop);
    game.wait(2s);
    EXPECT_THAT(node->position(), IsNear({40, 0}));
}

TEST_F(Time, MovesAddUpAndLeftoverTimeCarriesOn)
{
    node->run(moveTo(1, {100, 0}));
    node->run(elasticOut(moveBy(0.5f, {0, 50})));
    node->run(jumpInPlace(0.7f, 30, 2));
    game.wait(1s);
    // The moves overlap, so each must add its own change to the position; one that wrote absolute
    // positions would wipe out the others.
    EXPECT_THAT(node->position(), IsNear({100, 50}));

    // No step is a whole number of frames long.
    node->run(sequence(repeat(sequence(delay(0.004f), moveBy(0.021f, {1, 0})), 40), note("done")));
    // The 40 rounds of 0.025 s take one second, or 60 frames. Were the rest of a frame lost at the
    // end of each step, a round would take three frames and the whole 120.
    game.wait(59s / 60.0);
    EXPECT_THAT(journal.take(), IsEmpty());
    game.frame();
    EXPECT_THAT(journal.take(), ElementsAre("done"));
    EXPECT_THAT(node->position(), IsNear({140, 50}));
}

TEST_F(Time, AnActionThatIsCutShortHearsOfItOnce)
{
    const std::vector<std::function<void(const ActionRef&)>> ways{
        [&](const ActionRef&) { node->stopAllActions(); },
        [&](const ActionRef&) { node->stopActionByTag(7); },
        [&](const ActionRef& whole) { node->run(whole); },
        [&](const ActionRef&) { node->removeFromParent(); },
    };
    for (const auto& cutShort : ways) {
        const auto running = create<StopCounter>(5.0f);
        const auto waiting = create<StopCounter>(5.0f);
        const auto whole = forever(sequence(together(running, delay(1)), waiting));
        whole->setTag(7);
        node->run(whole);
        game.wait(0.5s);
        cutShort(whole);
        game.wait(0.5s);
        // Both counters last 5 s, so neither ends by itself here. Running the action again also
        // stops it once, and the new run is still going when this is checked.
        EXPECT_EQ(running->stops, 1);
        EXPECT_EQ(waiting->stops, 0);
    }
}

TEST_F(Time, TimersHoldTheirRateAtAnyFrameRate)
{
    for (const int framesPerSecond : {13, 30, 60, 144}) {
        for (const auto& [interval, ticks] : {std::pair(0.1f, 100), std::pair(0.01f, 1000)}) {
            const auto ticker = stage->addChild(create<Ticker>());
            ticker->schedule(&Ticker::tick, interval);
            // Scheduling the same method again must not double its rate.
            ticker->schedule(&Ticker::tick, interval);
            for (int frame = 1; frame < 10 * framesPerSecond; ++frame)
                director().update(1.0 / framesPerSecond);
            EXPECT_LT(ticker->ticks, ticks);
            // As a float, 0.1 is slightly more than a tenth, so a hundred intervals end a hair
            // after ten seconds; the last tick is due on this frame all the same.
            director().update(1.0 / framesPerSecond);
            EXPECT_EQ(ticker->ticks, ticks) << framesPerSecond << " frames a second";
            ticker->removeFromParent();
        }
    }

    node->schedule(&Ticker::tickThreeTimes, 0.001f);
    game.frame();
    EXPECT_EQ(node->ticks, 3) << "unscheduling takes effect within the frame";
}

TEST_F(Time, NeitherAStallNorAStopIsCaughtUp)
{
    node->schedule(&Ticker::tick, 0.1f);
    // A stall of 30 s would be worth 300 ticks, but yields one at most.
    director().update(30);
    game.frame();
    EXPECT_EQ(node->ticks, 1);

    director().stopAnimation();
    game.wait(5s);
    std::thread::id ranOn;
    std::jthread([&] {
        // Posted from another thread, the task must run on the test's own thread during the wait
        // below, and although the animation is stopped. Joining first makes sure that it has been
        // posted by then.
        postTask([&] {
            ranOn = std::this_thread::get_id();
            director().startAnimation();
        });
    }).join();
    game.wait(0.1s);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(node->ticks, 2);
}

} // namespace
