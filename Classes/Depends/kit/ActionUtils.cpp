/*
 * Turns a node, a few numbers and an optional closing step into an action that the node starts
 * running at once. Each method that takes a step hands its action to runThen, which places the
 * step behind it in a sequence, so the step comes after the movement has ended. Nothing is stored
 * between calls. Engine functions such as engine::moveBy need their namespace here, because the
 * method of the same name would hide them.
 */
#include "Classes/Depends/kit/ActionUtils.h"

#include "Classes/Depends/utils/ImageColorSpace.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kJumpHeight = 30;
constexpr int kJumpRounds = 40;

void runThen(Node& node, ActionRef action, ActionUtils::Step step)
{
    node.run(sequence(std::move(action), call(std::move(step))));
}

// Only kForever (-1) repeats without end, and hide() is then left out, as nothing after an endless
// action would be reached. Zero or another negative count goes to repeat() as it is.
ActionRef repeatThenHide(ActionRef unit, int count)
{
    return count == ActionUtils::kForever ? forever(std::move(unit))
                                          : sequence(repeat(std::move(unit), count), hide());
}

} // namespace

void ActionUtils::moveBy(Node& node, Vec2 offset, float duration, Step step)
{
    runThen(node, engine::moveBy(duration, offset), std::move(step));
}

void ActionUtils::moveTo(Node& node, Vec2 point, float duration, Step step)
{
    runThen(node, engine::moveTo(duration, point), std::move(step));
}

void ActionUtils::moveByEaseBack(Node& node, Vec2 offset, float duration, Step step)
{
    runThen(node, bounceOut(engine::moveBy(duration, offset)), std::move(step));
}

void ActionUtils::moveByElasticOut(Node& node, Vec2 offset, float duration, Step step)
{
    runThen(node, elasticOut(engine::moveBy(duration, offset)), std::move(step));
}

void ActionUtils::moveByElasticIn(Node& node, Vec2 offset, float duration, Step step)
{
    runThen(node, elasticIn(engine::moveBy(duration, offset)), std::move(step));
}

void ActionUtils::moveToElasticOut(Node& node, Vec2 point, float duration, Step step)
{
    runThen(node, elasticOut(engine::moveTo(duration, point)), std::move(step));
}

void ActionUtils::moveToElasticIn(Node& node, Vec2 point, float duration, Step step)
{
    runThen(node, elasticIn(engine::moveTo(duration, point)), std::move(step));
}

void ActionUtils::dropOut(Node& node, Vec2 offset, float duration, Step step)
{
    // The explicit 0.5 replaces the default second argument that moveByElasticOut relies on;
    // otherwise the two methods build the same action.
    runThen(node, elasticOut(engine::moveBy(duration, offset), 0.5f), std::move(step));
}

void ActionUtils::roll(Node& node, Vec2 offset, float duration, float turns, Step step)
{
    // Both parts last equally long, so the turning stops as the node arrives. 1.5 turns give 540
    // degrees, and a negative number rolls the other way.
    runThen(node, together(engine::moveBy(duration, offset), rotateBy(duration, 360 * turns)),
            std::move(step));
}

void ActionUtils::scaleTo(Node& node, float scale, float duration, Step step)
{
    runThen(node, sineIn(engine::scaleTo(duration, scale)), std::move(step));
}

void ActionUtils::fadeIn(Node& node, float duration, Step step)
{
    runThen(node, engine::fadeIn(duration), std::move(step));
}

void ActionUtils::fadeOut(Node& node, float duration, Step step)
{
    runThen(node, engine::fadeOut(duration), std::move(step));
}

void ActionUtils::delayTimeAction(Node& node, float duration, Step step)
{
    runThen(node, delay(duration), std::move(step));
}

void ActionUtils::shakeCup(Node& node, int count, Step step)
{
    // The angles are absolute, so a tilt the node had before is lost. A count of 3 takes 3 * 0.2
    // s, plus 0.1 s for the return to 0.
    const auto swing = sequence(rotateTo(0.1f, 10), rotateTo(0.1f, -10));
    runThen(node, sequence(repeat(swing, count), rotateTo(0.1f, 0)), std::move(step));
}

void ActionUtils::shakeNode(Node& node, float strength, int count, Step step)
{
    // Strength scales the time as well as the distance, which keeps the speed the same: 2 moves 20
    // units in 0.06 s instead of 10 in 0.03 s.
    const auto sway = [strength](float seconds, float x) {
        return engine::moveBy(seconds * strength, {x * strength, 0});
    };
    // The offsets -10, 20 and -10 add up to 0, so repeated rounds do not make the node drift.
    runThen(node, repeat(sequence(sway(0.03f, -10), sway(0.06f, 20), sway(0.03f, -10)), count),
            std::move(step));
}

void ActionUtils::jumpAction(Node& node, int jumps, float delay)
{
    // A round is 1 s of jumping and 4 s of rest, so 40 rounds last 200 s after the opening delay.
    // The parameter hides the engine's delay function, hence the full name.
    const auto round = sequence(jumpInPlace(1.0f, kJumpHeight, jumps), engine::delay(4.0f));
    node.run(sequence(engine::delay(delay), repeat(round, kJumpRounds)));
}

void ActionUtils::flashAction(Node& node, int count, Step step)
{
    runThen(node, repeatThenHide(sequence(hide(), delay(0.5f), show(), delay(0.5f)), count), std::move(step));
}

void ActionUtils::zoomAction(Node& node, int count)
{
    // These scales are absolute too: a node that stood at another scale ends each round at 1.0.
    node.run(repeatThenHide(sequence(engine::scaleTo(0.5f, 0.8f), engine::scaleTo(0.5f, 1.0f)), count));
}

Ref<Texture> ActionUtils::getShapeScribbleTexture(const std::string& path, int hue, int saturation,
                                                  int brightness)
{
    return create<Texture>(ImageColorSpace::imageWithHSB(Image::load(path), hue, saturation, brightness));
}
