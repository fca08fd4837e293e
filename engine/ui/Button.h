#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that reports the phases of a touch that began on it. Ended means released on the button;
/// a release anywhere else is Cancelled. Hidden or disabled, it lets touches pass.
class Button : public Sprite {
public:
    using Callback = std::function<void(Button&, TouchPhase)>;

    /// Never fails: a missing picture gives an empty button.
    bool init(const std::string& path, Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// A pressed button darkens, and unless told otherwise swells a little.
    void setZoomsWhenPressed(bool zooms) { zooms_ = zooms; }

private:
    Quad quad() const override;
    void onLeaveStage() override { pressed_ = false; }
    bool isHit(const Touch& touch) const;
    void report(TouchPhase phase, bool pressed);

    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool zooms_ = true;
};

/// The colour that shows a control as pressed.
Color pressedShade(Color color);

} // namespace engine
