/*
 * Opens an SDL window with an OpenGL ES 2 context, and converts between its two measures: the
 * window system's units, in which pointers are reported, and the pixels of the surface. Opening
 * goes in a fixed order, since SDL reads the driver hints when video starts and the GL attributes
 * when the window is created. What has been opened is collected in one object, so that an early
 * return undoes just that much.
 */
#include "engine/desktop/Window.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int kSmallestWidth = 240;
constexpr int kSmallestHeight = 160;

struct VideoSystem {
    // SDL counts the starts of a subsystem, so only one that succeeded may be matched by a quit.
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

    ~VideoSystem()
    {
        if (started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

/// Where it finds no display, SDL falls back on drivers that nobody can see.
bool hasDisplay()
{
    // Null until video has started, which open() therefore checks first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

void chooseDrivers(Window::Mode mode)
{
    // The override beats a driver named in the environment; the plain hint below gives way to one.
    if (mode == Window::Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm"); // Wayland would only print a complaint of its own.
    // Where GL is missing EGL says so, while GLX ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
}

void askForGles2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // These sizes are minimums: the context may have more bits, not fewer.
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Uint32 flagsFor(Window::Mode mode)
{
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    return flags | (mode == Window::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
}

Size measure(void (*query)(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    // At least 1 each way, so that pointerToDesign() can divide by the result.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

// Members are destroyed from the last to the first: the context, then its window, then the video
// system.
struct Window::Parts {
    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
};

std::unique_ptr<View> View::open(const std::string& title)
{
    return Window::open(title, Window::kDefaultSize, Window::Mode::Windowed);
}

std::unique_ptr<Window> Window::open(const std::string& title, Size size, Mode mode)
{
    chooseDrivers(mode);
    auto parts = std::make_unique<Parts>();
    if (!parts->video.started || (mode != Mode::Offscreen && !hasDisplay())) {
        logError("cannot open a window: there is no display");
        return nullptr;
    }
    // If the desktop's size cannot be had, the caller's stays.
    if (SDL_DisplayMode desktop; mode == Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        size = {static_cast<float>(desktop.w), static_cast<float>(desktop.h)};

    askForGles2();
    parts->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(size.width), static_cast<int>(size.height),
                                         flagsFor(mode)));
    if (parts->window)
        parts->context.reset(SDL_GL_CreateContext(parts->window.get()));
    // Also true when the window itself failed, so one message serves both, with SDL's own reason.
    if (!parts->context) {
        logError("cannot start OpenGL ES 2: %s", SDL_GetError());
        return nullptr;
    }
    if (mode == Mode::Windowed)
        SDL_SetWindowMinimumSize(parts->window.get(), kSmallestWidth, kSmallestHeight);
    // Asks that swaps wait for the display. The result is ignored, as DesktopLoop paces frames by
    // the clock too.
    SDL_GL_SetSwapInterval(1);
    // In pixels, which on a dense display outnumber the window's units.
    const Size frameSize = measure(SDL_GL_GetDrawableSize, parts->window.get());
    return std::make_unique<Window>(std::move(parts), frameSize);
}

Window::Window(std::unique_ptr<Parts> parts, Size frameSize) : View(frameSize), parts_(std::move(parts)) {}

Window::~Window() = default;

Size Window::surfaceSize() const
{
    return measure(SDL_GL_GetDrawableSize, parts_->window.get());
}

void Window::present()
{
    SDL_GL_SwapWindow(parts_->window.get());
}

Vec2 Window::pointerToDesign(int x, int y) const
{
    // Goes by way of a fraction, as the units differ. In a window of 800 x 600 units and 1600 x
    // 1200 pixels, the pointer at (200, 150) is a quarter across and down; turned to count from
    // the bottom, that is pixel (400, 900).
    const Vec2 fraction = Vec2(x, y) / measure(SDL_GetWindowSize, parts_->window.get()).toVec2();
    return toDesignPoint(Vec2(fraction.x, 1 - fraction.y) * surfaceSize().toVec2());
}

} // namespace engine
