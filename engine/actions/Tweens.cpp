/*
 * Builds the actions that change a node over time from two nested functions. The outer one runs
 * when the action starts and reads the node; the inner one, which it returns, is then called with
 * each progress value. The helpers at the top make inner functions for position, scale, rotation
 * and opacity, and the public factories pair them with a duration. Since starting values are read
 * at the start, an action may be built long before the node is where it should begin. Animate
 * overrides update itself and turns progress into a frame.
 */
#include "engine/actions/Tweens.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {
namespace {

class Tween : public TimedAction {
public:
    bool init(float seconds, std::function<Progress(Node&)> begin)
    {
        begin_ = std::move(begin);
        return TimedAction::init(seconds);
    }

private:
    void onStart() override
    {
        TimedAction::onStart();
        // Replaces what an earlier start left, so an action that is started again measures from
        // the node as it is then.
        apply_ = begin_(target());
    }

    void update(float progress) override { apply_(progress); }

    std::function<Progress(Node&)> begin_;
    Progress apply_;
};

/// Leads a node along a path from where it stands, keeping whatever else moves it meanwhile.
Progress follow(Node& node, std::function<Vec2(float)> path)
{
    return [&node, path = std::move(path), start = node.position(), last = node.position()](float t) mutable {
        // Whatever else moved the node since the last step is added to the start. If last was 10
        // and the node now stands at 13, start grows by 3, and this step keeps that shift.
        start += node.position() - last;
        last = start + path(t);
        node.setPosition(last);
    };
}

Progress slide(Node& node, Vec2 offset)
{
    return follow(node, [offset](float t) { return offset * t; });
}

Progress grow(Node& node, Vec2 to)
{
    return [&node, from = node.scaleXY(), to](float t) {
        const Vec2 scale = glm::mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

Progress turn(Node& node, float degrees)
{
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

Progress fade(Node& node, float to)
{
    return [&node, from = static_cast<float>(node.opacity()), to](float t) {
        // The clamp must come before the cast, because converting a float that does not fit a byte
        // is undefined.
        node.setOpacity(static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, t), 0.0f, 255.0f)));
    };
}

} // namespace

TimedActionRef tween(float seconds, std::function<Progress(Node&)> begin)
{
    return create<Tween>(seconds, std::move(begin));
}

TimedActionRef delay(float seconds)
{
    return tween(seconds, [](Node&) { return [](float) {}; });
}

TimedActionRef moveBy(float seconds, Vec2 offset)
{
    return tween(seconds, [=](Node& node) { return slide(node, offset); });
}

TimedActionRef moveTo(float seconds, Vec2 position)
{
    // The offset is fixed when the action starts, so another move running meanwhile shifts the end
    // point as well.
    return tween(seconds, [=](Node& node) { return slide(node, position - node.position()); });
}

TimedActionRef jumpInPlace(float seconds, float height, int jumps)
{
    const auto arcs = [=](float t) {
        // The phase begins again at 0 for each jump, and 4p(1 - p) is 0 at its ends and 1 midway.
        // With 2 jumps of height 50, t = 0.25 gives phase 0.5 and a lift of 50; t = 1 gives phase
        // 0, back at the start.
        const float phase = glm::fract(t * static_cast<float>(jumps));
        return Vec2(0, height * 4 * phase * (1 - phase));
    };
    return tween(seconds, [=](Node& node) { return follow(node, arcs); });
}

TimedActionRef scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

TimedActionRef scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [=](Node& node) { return grow(node, {scaleX, scaleY}); });
}

TimedActionRef scaleBy(float seconds, float factor)
{
    return tween(seconds, [=](Node& node) { return grow(node, node.scaleXY() * factor); });
}

TimedActionRef rotateBy(float seconds, float degrees)
{
    return tween(seconds, [=](Node& node) { return turn(node, degrees); });
}

TimedActionRef rotateTo(float seconds, float degrees)
{
    // The remainder lies between -180 and 180. From 350 to 10 the difference is -340, which
    // becomes 20, so the node turns on to 370 rather than back.
    return tween(seconds,
                 [=](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.0f)); });
}

TimedActionRef orbit(float seconds, float fromDegrees, float byDegrees)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node](float t) { node.setYaw(fromDegrees + byDegrees * t); };
    });
}

TimedActionRef fadeTo(float seconds, std::uint8_t opacity)
{
    return tween(seconds, [=](Node& node) { return fade(node, opacity); });
}

TimedActionRef fadeIn(float seconds)
{
    return tween(seconds, [](Node& node) {
        // Must come before fade(), which reads the opacity to start from.
        node.setOpacity(0);
        return fade(node, 255);
    });
}

TimedActionRef fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

bool Animate::init(Animation animation)
{
    animation_ = std::move(animation);
    const auto frameCount = static_cast<float>(animation_.frames.size());
    return TimedAction::init(animation_.frameSeconds * frameCount * static_cast<float>(animation_.loops));
}

void Animate::update(float progress)
{
    const auto count = static_cast<int>(animation_.frames.size());
    const int total = count * animation_.loops;
    auto* sprite = dynamic_cast<Sprite*>(&target());
    // An empty animation stops here too; otherwise the clamp would get an upper bound below 0 and
    // the modulo would divide by zero.
    if (!sprite || total <= 0)
        return;
    // With 4 frames and 2 loops, progress 0.5 gives 4, the first frame again. Progress 1 gives 8,
    // which the clamp holds at 7, the last frame.
    const int shown = std::clamp(static_cast<int>(progress * static_cast<float>(total)), 0, total - 1);
    sprite->setFrame(animation_.frames[shown % count]);
}

Ref<Animate> animate(Animation animation)
{
    return create<Animate>(std::move(animation));
}

} // namespace engine
