/*
 * Shows one animated hand at a time and holds it weakly, as the parent node owns it. Each hint
 * starts in appear, which clears the previous hand, and then adds its own movement. The hints that
 * play once take the hand away themselves.
 */
#include "Classes/cooking/HintHand.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/kit/Effects.h"
#include "engine/Engine.h"

using namespace engine;

Sprite& HintHand::appear(Node& parent, Vec2 point, int zOrder)
{
    remove();
    // The anchor is the middle of the picture's upper edge, which puts the fingertip on the point.
    const auto hand = parent.addChild(at(makeSprite("images/makeDog/hand.png"), point, {0.5f, 1}), zOrder);
    sprite = hand;
    return *hand;
}

void HintHand::pulse(Node& parent, Vec2 point, float rotation)
{
    Sprite& hand = appear(parent, point);
    hand.setRotation(rotation);
    hand.run(::pulse(0.5f, 0.8f, 1.0f));
}

void HintHand::glide(Node& parent, int zOrder, Vec2 from, Vec2 to)
{
    appear(parent, from, zOrder).run(bob(2.0f, to - from));
}

void HintHand::glideOnce(Node& parent, int zOrder, Vec2 from, Vec2 to, std::function<void()> then)
{
    // The callback is part of the hand's own sequence, so it is lost when the hand is removed
    // early.
    appear(parent, from, zOrder).run(sequence(moveTo(1.0f, to), removeSelf(), call(std::move(then))));
}

void HintHand::slide(Node& parent, Vec2 from, float dy)
{
    appear(parent, from).run(sequence(moveBy(1.0f, {0, dy}), removeSelf()));
}

void HintHand::remove()
{
    // The member is cleared in any case, and a hand that no longer exists gives null here, so
    // repeated calls do nothing.
    if (const auto hand = std::exchange(sprite, {}).lock())
        hand->removeFromParent();
}
