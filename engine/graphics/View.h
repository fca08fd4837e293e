#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace engine {

/// The GL surface that the game draws on, and how design points map onto its pixels.
class View {
public:
    /// Opens a view of the platform's default size; null when that is impossible. The platform defines it.
    static std::unique_ptr<View> open(const std::string& title);

    virtual ~View() = default;

    /// The size in pixels that the surface was opened with.
    Size frameSize() const { return frameSize_; }

    /// Scales the design resolution to fill the frame, without borders: what sticks out is cropped.
    void setDesignResolution(Size size) { designSize_ = size; }
    Size windowSize() const { return designSize_; }
    Rect visibleRect() const;
    Size visibleSize() const { return visibleRect().size(); }
    Vec2 visibleOrigin() const { return visibleRect().origin(); }

    /// The pixels that show the picture. A resized surface has bars beside them.
    Rect viewport() const;

    /// The visible point nearest to a pixel, counted from the surface's lower-left corner.
    Vec2 toDesignPoint(Vec2 pixel) const;

    /// The surface's size in pixels now.
    virtual Size surfaceSize() const = 0;
    virtual void present() = 0;

protected:
    explicit View(Size frameSize) : frameSize_(frameSize), designSize_(frameSize) {}

private:
    Size frameSize_;
    Size designSize_;
};

/// Gives the engine its view, whose GL context is current.
void setView(std::unique_ptr<View> view);
bool hasView();
View& view();

} // namespace engine
