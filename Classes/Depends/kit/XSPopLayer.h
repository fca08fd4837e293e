#pragma once

#include "engine/scene/Layer.h"

/// The usual veil under a pop-up.
inline constexpr engine::Color kPopUpDim{0, 0, 0, 180};

/// The base of pop-ups: a colour layer over the visible area that swallows the touches on it and
/// reports them. In dialog mode it closes itself after a while.
class XSPopLayer : public engine::ColorLayer {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELLED, DISMISSED };

    using Listener = std::function<void(XSPopLayer&, TouchEventType)>;
    using DetailedListener = std::function<void(XSPopLayer&, TouchEventType, const engine::Touch&)>;

    /// Its anchor counts for its position: give it (0, 0) to cover the screen.
    bool init(engine::Color color);

    void setListener(Listener receiver) { listener = std::move(receiver); }
    /// Hears presses outside the layer too.
    void setDetailedListener(DetailedListener receiver) { detailedListener = std::move(receiver); }
    /// Takes effect when the layer's entering transition finishes.
    void setIsDialog(bool closesItself) { isDialog = closesItself; }

    static bool isAncestorsVisible(const engine::Node* node)
    {
        return !node || node->isVisibleWithAncestors();
    }

protected:
    void onTransitionFinished() override;

private:
    bool onPress(const engine::Touch& touch);
    void report(TouchEventType type, const engine::Touch& touch);
    void tell(TouchEventType type);

    engine::Size layerSize;
    Listener listener;
    DetailedListener detailedListener;
    bool isDialog = false;
};
