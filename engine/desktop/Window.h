#pragma once

#include "engine/graphics/View.h"

namespace engine {

/// A desktop window with an OpenGL ES 2 context, or its stand-in without a display.
class Window : public View {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    static constexpr Size kDefaultSize{1136, 640};

    /// Null, after one line in the log, when there is no display or no GL.
    static std::unique_ptr<Window> open(const std::string& title, Size size, Mode mode);

    struct Parts;
    Window(std::unique_ptr<Parts> parts, Size frameSize);
    ~Window() override;

    Size surfaceSize() const override;
    void present() override;

    /// The design point under a pointer, given in the window system's units from the upper left.
    Vec2 pointerToDesign(int x, int y) const;

private:
    std::unique_ptr<Parts> parts_;
};

} // namespace engine
