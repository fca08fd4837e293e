#pragma once

#include "Classes/Depends/kit/TimeBar.h"

/// The ten seconds that food may cook: done a little after half of them, burnt at the end.
/// Between turns it waits above the screen.
class CookingTimer : public TimeBar {
public:
    using Step = std::function<void()>;

    struct Style {
        int zOrder = 100;
        float shakeStrength = 5.0f;
        float leaveSeconds = 1.0f;
    };

    bool init(const Style& look, Step whenDone, Step whenBurnt);

    /// Drops in, and starts counting when it has landed.
    void showProgressTime();
    /// Stops counting at once, leaves, and is empty again.
    void hideProgressTime(Step then = {});
    void stopCounting() { unschedule(&CookingTimer::changeTime); }

private:
    void changeTime();

    Style style;
    Step done;
    Step burnt;
};
