#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// Moves a node along a circle, by an equal step each frame. Angles count clockwise from the top; a
/// negative start angle means the same place, and the other way round.
class CircleBy : public engine::TimedAction {
public:
    /// The centre is given as seen from the node, and becomes a point of its parent at the first start.
    bool init(float duration, engine::Vec2 toCentre, float startDegrees, float sweepDegrees);

    /// Sets the step so that the duration covers that many degrees.
    void setRadians(float degrees);

    /// Both take the centre as it is now, so make them before the action starts.
    engine::Ref<CircleBy> copy() const;
    engine::Ref<CircleBy> reverse() const;

private:
    void onStart() override;
    void update(float progress) override;

    engine::Vec2 centre{0, 0};
    double radius = 0;
    double step = 0;
    double startAngle = 0;
    float sweep = 0;
    int frameCounter = 1;
};
