#pragma once

#include "Classes/Depends/utils/ShadeSprite.h"
#include "engine/scene/ProgressBar.h"

/// The cup of the eating screen. Its level sinks for as long as a finger holds it.
class Drink : public engine::Node {
public:
    bool init();

    /// No more drinking until the next refill.
    void finish();
    void refill();
    void setPaused(bool pauses) { paused = pauses; }

    /// One sip, for a level that is shown as a bar.
    static void drinkWater(engine::ProgressBar& level);

private:
    void onLeaveStage() override { stopDrinking(); }
    bool TouchBegan(const engine::Touch& touch);
    void TouchEnded(const engine::Touch&) { stopDrinking(); }
    void stopDrinking();

    engine::Ref<engine::Sprite> cup;
    /// Null when its picture is missing.
    engine::Ref<ShadeSprite> water;
    bool drinkEnabled = true;
    bool paused = false;
};
