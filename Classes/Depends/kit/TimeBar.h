#pragma once

#include "engine/scene/ProgressBar.h"

/// The upright time bar of the cooking steps and the mini games: a frame, anchored at the middle of its
/// left edge, around a bar that fills from the bottom.
class TimeBar : public engine::Sprite {
public:
    static constexpr int kBarTag = 121;

    bool init(float startPercentage);

    float percentage() const { return progressTimer->percentage(); }
    /// Clamped to 0..100.
    void setPercentage(float percentage) { progressTimer->setPercentage(percentage); }

private:
    engine::Ref<engine::ProgressBar> progressTimer;
};
