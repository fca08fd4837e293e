#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// Where the dabs of a segment go: at `from`, then every `step` whole points, stopping short of `to`.
/// A step under 1, or one that is not a number, counts as 1. A segment under 1 point long has no dabs.
std::vector<engine::Vec2> dabPoints(engine::Vec2 from, engine::Vec2 to, float step);
