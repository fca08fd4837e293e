/*
 * Moves a node to a random offset on each update, measured from the position that onStart stored
 * and onStop restores.
 */
#include "Classes/Depends/kit/Shake.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

float fgRangeRand(float low, float high)
{
    const double fraction = std::ldexp(static_cast<double>(lrand48()), -31);
    const auto value = static_cast<float>(low + (high - low) * fraction);
    // Narrowing to float can round up to the excluded end: from 0 to 1, a fraction of 0.9999999995
    // becomes 1.
    return value == high ? std::nextafter(high, low) : value;
}

bool Shake::initWithDuration(float duration, float x, float y)
{
    strengthX = x;
    strengthY = y;
    return TimedAction::init(duration);
}

Ref<Shake> Shake::copy() const
{
    return create<Shake>(duration(), strengthX, strengthY);
}

Ref<Shake> Shake::reverse() const
{
    return create<Shake>(duration(), -strengthX, -strengthY);
}

void Shake::onStart()
{
    TimedAction::onStart();
    initialX = target().position().x;
    initialY = target().position().y;
}

void Shake::update(float)
{
    // Offsets from the stored start, not from the current position, keep the jitter from drifting.
    target().setPosition(
        {initialX + fgRangeRand(-strengthX, strengthX), initialY + fgRangeRand(-strengthY, strengthY)});
}

void Shake::onStop()
{
    target().setPosition({initialX, initialY});
}
