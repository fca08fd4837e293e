/*
 * Checks how scenes replace and stack on each other, with and without a fade. A requested change
 * waits for the next frame; the new scene then enters at once and counts as the running one, but
 * is told that it is ready only when the fade is over. Scenes, nodes and touch listeners write
 * into the fixture's journal, whose order is compared step by step. Between request and frame, and
 * in the middle of a fade, the tests pile up further changes and input.
 */
#include "tests/engine/HookRecorder.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The fade lasts a second: half way to white after 0.25 s, all white after 0.5 s, and half way to
// the new scene after 0.75 s.
constexpr Fade kFade{1, kWhite};

class SceneStack : public StageTest {
protected:
    Ref<Scene> scene(const char* name) { return create<HookRecorder<Scene>>(name, journal); }

    Ref<Scene> filledScene(const char* name, Color color)
    {
        auto filled = scene(name);
        filled->addChild(create<ColorLayer>(color));
        return filled;
    }

    Journal journal;
};

TEST_F(SceneStack, FadeThroughAColourBetweenFrames)
{
    director().replaceScene(filledScene("red", {255, 0, 0}), Fade{0, kWhite});
    EXPECT_THAT(journal.take(), IsEmpty());
    game.frame();
    EXPECT_THAT(journal.take(), ElementsAre("red enters", "red is ready"));

    director().replaceScene(filledScene("blue", {0, 0, 255}), kFade);
    game.frame();
    // A node added in mid-fade enters straight away, but has to wait for the end of the fade with
    // its scene before it is ready.
    director().runningScene()->addChild(create<HookRecorder<Node>>("latecomer", journal));
    EXPECT_THAT(journal.take(), ElementsAre("blue enters", "latecomer enters"));
    for (const Color expected : {Color{255, 128, 128}, kWhite, Color{128, 128, 255}}) {
        game.wait(0.25s);
        EXPECT_THAT(pixelAt({5, 5}), IsColor(expected));
    }
    EXPECT_THAT(journal.take(), IsEmpty());
    game.wait(0.25s);
    EXPECT_THAT(journal.take(), ElementsAre("red leaves", "latecomer is ready", "blue is ready"));
    EXPECT_THAT(pixelAt({5, 5}), IsColor({0, 0, 255}));
}

TEST_F(SceneStack, AnyRunOfChangesLeavesNothingBehind)
{
    const int nodesBefore = Census<Node>::alive();
    const auto busyScene = [&] {
        auto busy = scene("scene");
        busy->run(forever(call([busy] {}))); // Only a cleanup breaks this cycle.
        return busy;
    };
    const std::vector<std::function<void()>> steps{
        [&] { director().replaceScene(busyScene(), kFade); },
        [&] { director().replaceScene(busyScene()); },
        [&] { director().replaceScene(refTo(*director().runningScene()), kFade); },
        [&] { director().pushScene(busyScene(), kFade); },
        [&] { director().pushScene(busyScene()); },
        [&] { director().popScene(); },
        [&] { director().popToRootScene(); },
        [&] { game.wait(0.4s); },
    };
    // The fixed seed repeats the same run of steps each time. Waits of 0.4 s are shorter than the
    // fade, so changes also arrive in the middle of one, and several may be requested before a
    // single frame passes.
    std::minstd_rand random(1);
    for (int count = 0; count < 1000; ++count) {
        steps[random() % steps.size()]();
        ASSERT_TRUE(director().runningScene()->isOnStage());
    }
    director().popToRootScene();
    director().replaceScene(create<Scene>());
    game.frame();

    const auto entries = journal.take();
    EXPECT_EQ(std::ranges::count(entries, "scene enters"), std::ranges::count(entries, "scene leaves"));
    EXPECT_EQ(Census<Node>::alive(), nodesBefore);
}

TEST_F(SceneStack, AFadeWithholdsInputButNotEvents)
{
    stage->listenToTouches(touchRecorder("old", journal));
    // Half a second in, the old scene asks for a change of its own, which must not displace the
    // scene that is fading in.
    stage->run(sequence(delay(0.5f), call([] { director().replaceScene(create<Scene>()); })));
    const auto next = create<Scene>();
    next->listenToTouches(touchRecorder("new", journal));
    next->listenToKeys([&](KeyCode) { journal.note("key"); });
    const auto subscription = events().subscribe("news", [&](const Event&) { journal.note("news"); });

    game.down({5, 5});
    director().replaceScene(next, kFade);
    // The change takes effect with the finger still down, so the old scene hears a cancel in place
    // of the move and the release.
    game.move({6, 6});
    game.up();
    game.tap({5, 5});
    game.back();
    events().post("news");
    EXPECT_THAT(journal.take(), ElementsAre("old began", "old cancelled", "news"));

    // This touch begins during the fade and is released after it. The new scene must not hear the
    // end of a touch whose beginning was withheld.
    game.down({5, 5});
    game.wait(1s);
    game.up();
    EXPECT_THAT(journal.take(), IsEmpty());
    EXPECT_EQ(director().runningScene(), next.get()) << "the scene that was fading out had no say";

    game.tap({5, 5});
    game.back();
    EXPECT_THAT(journal.take(), ElementsAre("new began", "new ended", "key"));
}

} // namespace
