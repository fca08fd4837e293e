/*
 * Feeds made-up SDL events to the desktop loop and checks what the application behind it hears.
 * The fixture opens a window, hands it to the engine, launches the runtime with a recording
 * application and then builds the loop, in that order. Most input tests push events onto SDL's
 * queue, let heard() handle one frame's worth and compare the lines that the application wrote
 * into the shared journal. Tests of quitting, sleeping and pacing call run() instead, which
 * returns after a quit event or once the director has ended.
 */
#include "engine/core/Tasks.h"
#include "engine/desktop/DesktopLoop.h"
#include "tests/engine/HookRecorder.h"
#include "tests/support/GameTest.h"

#include <SDL.h>
#include <ctime>
#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// These fill the device field of mouse events. SDL puts SDL_TOUCH_MOUSEID there when it derives a
// mouse event from a finger.
constexpr Uint32 kMouse = 0;
constexpr Uint32 kFinger = SDL_TOUCH_MOUSEID;

/// Shows one scene, at half the window's resolution, and notes all that reaches it.
class RecordingApplication : public Application {
public:
    explicit RecordingApplication(Journal journal) : journal_(std::move(journal)) {}

    bool onLaunch() override
    {
        // Half of 960 x 640, with y counted upwards: window point (100, 40) becomes (100 / 2, 320
        // - 40 / 2), which is (50, 300).
        view().setDesignResolution({480, 320});
        const auto noting = [this](const char* phase) {
            return [this, phase](const Touch& touch) {
                journal_.note(format("%s %.0f %.0f", phase, touch.location.x, touch.location.y));
                return true;
            };
        };
        const auto scene = create<Scene>();
        scene->listenToTouches(
            {true, noting("began"), noting("moved"), noting("ended"), noting("cancelled")});
        scene->listenToKeys([this](KeyCode key) { journal_.note(format("key %d", static_cast<int>(key))); });
        director().replaceScene(scene);
        return true;
    }

    void onEnterBackground() override { journal_.note("background"); }
    void onReturnToForeground() override { journal_.note("foreground"); }

private:
    Journal journal_;
};

/// The desktop loop on an off-screen window of 960 x 640, on a machine without a sound device.
class DesktopEvents : public testing::Test {
protected:
    DesktopEvents()
    {
        // The override priority outranks an environment variable, so SDL looks for a driver that
        // does not exist. The hint has to be in place before the runtime starts.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
        auto opened = Window::open("", {960, 640}, Window::Mode::Offscreen);
        // The reference is taken before setView() receives the pointer, because the loop still
        // needs the window afterwards.
        Window& window = *opened;
        runtime.emplace(Runtime::Folders{SIZZLE_BUILD_DIR "/Resources", data.path()});
        setView(std::move(opened));
        setApplication(std::make_unique<RecordingApplication>(journal));
        runtime->launch();
        loop.emplace(*runtime, window);
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    // `which` selects the mouse button, whereas `device` goes into the event's own field called
    // which.
    static void button(Uint32 type, Uint32 device, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        push({.button = {type, 0, 0, device, which, 0, 1, 0, x, y}});
    }

    static void press(Uint32 device, int x, int y) { button(SDL_MOUSEBUTTONDOWN, device, x, y); }
    static void release(Uint32 device) { button(SDL_MOUSEBUTTONUP, device, 0, 0); }
    static void move(Uint32 device, int x, int y)
    {
        push({.motion = {SDL_MOUSEMOTION, 0, 0, device, 0, x, y, 0, 0}});
    }
    static void windowEvent(Uint8 kind) { push({.window = {SDL_WINDOWEVENT, 0, 0, kind, 0, 0, 0, 0, 0}}); }

    // Two downs come before the up, so that a test can tell whether a held key counts once.
    static void type(SDL_Keycode key)
    {
        for (const Uint32 kind : {SDL_KEYDOWN, SDL_KEYDOWN, SDL_KEYUP})
            push({.key = {kind, 0, 0, 0, 0, 0, 0, {SDL_SCANCODE_UNKNOWN, key, 0, 0}}});
    }

    /// Handles one frame's events, and tells what the application heard.
    std::vector<std::string> heard()
    {
        loop->handleEvents();
        return journal.take();
    }

    bool isOnDisk(const std::string& key) const
    {
        // A new store has to read the file, so a value that exists only in the running game's
        // memory does not count.
        return KeyValueStore(data.path() / "progress.xml").getBool(key);
    }

    ScratchFolder data;
    Journal journal;
    std::optional<Runtime> runtime;
    // Declared after the runtime it refers to, and therefore destroyed before it.
    std::optional<DesktopLoop> loop;
};

TEST_F(DesktopEvents, MergesMovesAndClampsThemToTheWindow)
{
    move(kMouse, 10, 10);
    press(kMouse, 100, 40);
    // The move before the press leaves no entry, since no touch was under way.
    EXPECT_THAT(heard(), ElementsAre("began 50 300"));

    for (int x = 101; x <= 140; ++x)
        move(kMouse, x, 40);
    // Forty moves within one frame arrive as one, at the last position: 140 / 2 = 70.
    EXPECT_THAT(heard(), ElementsAre("moved 70 300"));

    move(kMouse, 5000, 5000);
    release(kMouse);
    move(kMouse, 10, 10);
    // The far move is clamped to the lower right corner, (480, 0) in the design. The release
    // carries (0, 0), yet the touch ends where it last moved, and the move after it is dropped.
    EXPECT_THAT(heard(), ElementsAre("moved 480 0", "ended 480 0"));
}

TEST_F(DesktopEvents, KnowsOneFingerAndOneKey)
{
    press(kFinger, 100, 40);
    press(kMouse, 500, 500);
    move(kMouse, 600, 600);
    release(kMouse);
    // The finger owns the touch, so the mouse's press, move and release change nothing until the
    // finger lifts.
    EXPECT_THAT(heard(), ElementsAre("began 50 300"));
    release(kFinger);
    EXPECT_THAT(heard(), ElementsAre("ended 50 300"));

    button(SDL_MOUSEBUTTONDOWN, kMouse, 5, 5, SDL_BUTTON_RIGHT);
    type(SDLK_SPACE);
    type(SDLK_ESCAPE);
    // Neither the right button nor the space key is reported, and the two downs of Escape give a
    // single entry.
    EXPECT_THAT(heard(), ElementsAre("key 6"));
}

TEST_F(DesktopEvents, MinimisingIsTheBackgroundAndSavesAsQuittingDoes)
{
    store().setBool("before", true);
    press(kMouse, 100, 40);
    // Hiding and minimising come as two events but must give one "background". The open touch is
    // cancelled first, and the later press and key go unheard.
    windowEvent(SDL_WINDOWEVENT_HIDDEN);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    press(kFinger, 5, 5);
    type(SDLK_ESCAPE);
    EXPECT_THAT(heard(), ElementsAre("began 50 300", "cancelled 50 300", "background"));
    EXPECT_FALSE(runtime->isAnimating());
    EXPECT_TRUE(isOnDisk("before"));

    windowEvent(SDL_WINDOWEVENT_SHOWN);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    press(kMouse, 200, 40);
    // Again two events give one "foreground". The mouse can begin a new touch although it never
    // released the old one, because that was cancelled.
    EXPECT_THAT(heard(), ElementsAre("foreground", "began 100 300"));

    store().setBool("after", true);
    push({.type = SDL_QUIT});
    loop->run();
    // The loop goes before the runtime it refers to. The value is looked up on disk only after
    // both are gone.
    loop.reset();
    runtime.reset();
    EXPECT_TRUE(isOnDisk("after"));
}

TEST_F(DesktopEvents, AResizedWindowKeepsThePicturesShape)
{
    director().runningScene()->addChild(create<ColorLayer>(kWhite, Size{240, 160}));
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 480, 640);
    // At a width of 480 the picture is 480 x 320, which leaves (640 - 320) / 2 = 160 rows empty
    // below and above it.
    EXPECT_EQ(view().viewport(), (Rect{0, 160, 480, 320}));
    director().draw();
    const Image picture = renderer().readScreen();
    // The layer starts at row 160 and ends before column 240, so the first pixel is its corner and
    // the second lies just outside.
    EXPECT_THAT(picture.at(239, 160), IsColor(kWhite));
    EXPECT_THAT(picture.at(240, 159), IsColor({0, 0, 0}));

    press(kMouse, 100, 200);
    move(kMouse, 100, 10);
    // Height 200 from the top is 440 from the bottom, less the 160 empty rows: 280. Height 10
    // would give 470 and is clamped to 320.
    EXPECT_THAT(heard(), ElementsAre("began 100 280", "moved 100 320"));
}

TEST_F(DesktopEvents, APostedTaskWakesASleepingLoop)
{
    std::jthread poster;
    director().stopAnimation();
    // The outer task starts the thread from within the running loop, so the inner one is posted
    // from another thread while run() is active. If that post did not wake the loop, run() would
    // not return.
    postTask([&] { poster = std::jthread([] { postTask([] { director().end(); }); }); });
    loop->run();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(DesktopEvents, SleepsWhileStoppedAndThenKeepsToItsFrameRate)
{
    using Clock = std::chrono::steady_clock;
    // Counts the calling thread's processor time alone, so both readings must be made on the
    // thread that runs the loop. The second is therefore taken inside a posted task.
    const auto cpuSeconds = [] {
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    };
    int frames = 0;
    director().runningScene()->run(forever(call([&] {
        if (++frames == 30)
            director().end();
    })));
    director().stopAnimation();
    const double cpuBefore = cpuSeconds();
    double cpuWhileStopped = 0;
    Clock::time_point started;
    // Declared after the variables its task writes to, so it is joined before they go.
    const std::jthread waker([&] {
        std::this_thread::sleep_for(0.4s);
        postTask([&] {
            cpuWhileStopped = cpuSeconds() - cpuBefore;
            started = Clock::now();
            director().startAnimation();
        });
    });
    loop->run();
    EXPECT_LT(cpuWhileStopped, 0.1) << "it spun while stopped";
    // Thirty frames span at least 29 intervals, because the first may come at once: 29 / 60 is
    // about 0.48 seconds.
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - started).count(), 29 / 60.0) << "it raced";
}

TEST_F(DesktopEvents, PlaysSilentlyWithoutASoundDevice)
{
    const EffectId effect = audio().loopEffect("Sounds/machine.mp3");
    audio().setEffectsVolume(0.5f);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Sounds/machine.mp3"));
    audio().stopEffect(effect);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    // A missing device must not be blamed on the sound file.
    EXPECT_THAT(files().unusable(), IsEmpty());
}

} // namespace
