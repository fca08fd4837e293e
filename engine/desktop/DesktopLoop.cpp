/*
 * Runs the game on one thread: each turn takes the waiting events, updates the runtime by the time
 * that has passed, then either draws and paces a frame or sleeps until an event comes. One pointer
 * at a time acts as the touch, from its press to its release, and its moves are held back so that
 * a turn delivers just the latest. Tasks posted from other threads end the sleep by pushing an SDL
 * event.
 */
#include "engine/desktop/DesktopLoop.h"

#include "engine/core/Tasks.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace engine {
namespace {

/// A signal to quit lands on any of the JVM's threads, and so does not end this one's sleep.
constexpr int kLongestSleepMilliseconds = 500;

} // namespace

DesktopLoop::DesktopLoop(Runtime& runtime, Window& window) : runtime_(runtime), window_(window)
{
    // SDL reports the first finger on a touch screen as the left mouse button, and no other finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL_PushEvent() may be called from any thread. The event has no case in handle(); its
    // arrival alone ends the wait.
    setTaskWaker([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
}

DesktopLoop::~DesktopLoop()
{
    setTaskWaker({});
}

void DesktopLoop::run()
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!director().hasEnded()) {
        handleEvents();
        const auto now = Clock::now();
        // The exchange yields the previous turn's time and stores this one's, so no time is lost
        // between turns.
        runtime_.update(Seconds(now - std::exchange(lastFrame, now)).count());
        if (runtime_.isAnimating()) {
            director().draw();
            window_.present();
            // After a swap that waited for the display, this time has come already.
            const auto interval =
                std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
            // Counts from when the frame was due, so small delays do not add up. With an interval
            // of 16 ms and a frame due at 100, the next is due at 116 if `now` is 105; if `now` is
            // 130 it is due at 130, with no burst to catch up.
            nextFrame = std::max(nextFrame + interval, now);
            std::this_thread::sleep_until(nextFrame);
        } else {
            sleepUntilNeeded();
            // Time spent asleep must not reach the game as one long step.
            lastFrame = nextFrame = Clock::now();
        }
    }
}

void DesktopLoop::sleepUntilNeeded()
{
    // A stopped picture is drawn again only after a window event. In the background the request is
    // dropped, and the event that restores the window makes a new one.
    if (std::exchange(needsRedraw_, false) && !runtime_.isInBackground()) {
        director().draw();
        window_.present();
    }
    // Given null, SDL leaves the event in the queue for handleEvents().
    if (!director().hasEnded())
        SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
}

void DesktopLoop::handleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    deliverMove();
}

void DesktopLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: director().end(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION:
        // Without a press `pointer_` is empty and equals no device, so mere hovering is ignored.
        if (event.motion.which == pointer_)
            pendingMove_ = window_.pointerToDesign(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN: press(event.button); break;
    case SDL_MOUSEBUTTONUP: release(event.button); break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE && !runtime_.isInBackground())
            input().releaseKey(KeyCode::Back);
        break;
    default: break;
    }
}

void DesktopLoop::handleWindowEvent(int kind)
{
    needsRedraw_ = true;
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) {
        pointer_.reset(); // Its release may never be reported.
        runtime_.enterBackground();
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
               kind == SDL_WINDOWEVENT_SHOWN) {
        runtime_.returnToForeground();
    }
}

void DesktopLoop::press(const SDL_MouseButtonEvent& button)
{
    if (button.button != SDL_BUTTON_LEFT || pointer_ || runtime_.isInBackground())
        return;
    pointer_ = button.which;
    // A move left over from a cancelled touch must not reach the new one.
    pendingMove_.reset();
    input().beginTouch(window_.pointerToDesign(button.x, button.y));
}

void DesktopLoop::release(const SDL_MouseButtonEvent& button)
{
    if (button.button != SDL_BUTTON_LEFT || button.which != pointer_)
        return;
    pointer_.reset();
    // Goes first, or a move from the same batch would arrive after the touch has ended.
    deliverMove();
    input().endTouch();
}

void DesktopLoop::deliverMove()
{
    if (const auto location = std::exchange(pendingMove_, std::nullopt))
        input().moveTouch(*location);
}

} // namespace engine
