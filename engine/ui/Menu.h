#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// A layer whose MenuItem children can be tapped. The item under the finger at the release is activated.
class Menu : public Layer {
public:
    bool init();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Lines the children up, that far apart, centred on the menu's position.
    void alignInRow(float gap);

    /// Its own listener calls these; an owner that has taken the listener away calls them by hand.
    bool pressBegan(const Touch& touch);
    void pressMoved(const Touch& touch);
    void pressEnded();
    void pressCancelled();

private:
    void onLeaveStage() override { pressCancelled(); }
    Ref<MenuItem> itemAt(Vec2 worldPoint) const;
    void setPressedItem(const Ref<MenuItem>& item);

    WeakRef<MenuItem> pressedItem_;
    bool tracking_ = false;
    bool enabled_ = true;
};

} // namespace engine
