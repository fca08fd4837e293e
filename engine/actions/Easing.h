#pragma once

#include "engine/actions/Action.h"

// Each gives a timed action its pace and hands it back: sineIn(moveTo(0.5f, place)).

namespace engine {

inline constexpr float kDefaultElasticPeriod = 0.3f;

TimedActionRef sineIn(TimedActionRef action);
TimedActionRef sineOut(TimedActionRef action);
TimedActionRef sineInOut(TimedActionRef action);
TimedActionRef exponentialOut(TimedActionRef action);
TimedActionRef bounceIn(TimedActionRef action);
TimedActionRef bounceOut(TimedActionRef action);
TimedActionRef elasticIn(TimedActionRef action, float period = kDefaultElasticPeriod);
TimedActionRef elasticOut(TimedActionRef action, float period = kDefaultElasticPeriod);

} // namespace engine
