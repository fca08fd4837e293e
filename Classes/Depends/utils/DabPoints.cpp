/*
 * Walks along a segment in whole strides and interpolates a point at each.
 */
#include "Classes/Depends/utils/DabPoints.h"

#include <cmath>

using namespace engine;

std::vector<Vec2> dabPoints(Vec2 from, Vec2 to, float step)
{
    const float distance = glm::distance(from, to);
    // An infinite length would keep the loop below from ending.
    if (!std::isfinite(distance))
        return {};
    const double stride = step > 1 ? std::floor(step) : 1;
    std::vector<Vec2> points;
    // A length of 10.5 with step 4 gives dabs at 0, 4 and 8. A length under 1 floors to 0, so
    // nothing is divided by zero.
    for (double along = 0; along < std::floor(distance); along += stride)
        points.push_back(from + (to - from) * static_cast<float>(along / distance));
    return points;
}
