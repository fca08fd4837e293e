#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// A random number from `low` up to, but not including, `high`.
float fgRangeRand(float low, float high);

/// Jitters a node around where it stands, and puts it back however the shake ends.
class Shake : public engine::TimedAction {
public:
    bool init(float duration, float strength) { return initWithDuration(duration, strength, strength); }
    bool init(float duration, float x, float y) { return initWithDuration(duration, x, y); }
    bool initWithDuration(float duration, float x, float y);

    engine::Ref<Shake> copy() const;
    engine::Ref<Shake> reverse() const;

private:
    void onStart() override;
    void update(float progress) override;
    void onStop() override;

    float initialX = 0;
    float initialY = 0;
    float strengthX = 0;
    float strengthY = 0;
};
