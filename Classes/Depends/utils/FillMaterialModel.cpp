/*
 * Lets the player drag, scale and turn a picture that is a child of its own frame. A touch shows
 * the frame, lifts the item by 50 in the drawing order and settles, by where it landed, whether
 * its moves drag the item or scale and turn it. Its end or cancellation undoes the lift and starts
 * a one-second timer that hides the frame.
 */
#include "Classes/Depends/utils/FillMaterialModel.h"

#include "Classes/Depends/AdapterScreen.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

using namespace engine;

namespace {

constexpr const char* kFramePicture = "controlTip_bg.png";
constexpr const char* kClearFramePicture = "controlTip_bg_Clear.png";
constexpr float kFrameSide = 200;
constexpr float kFrameSeconds = 1;
/// The handles stick out of the frame by this much.
constexpr float kTouchMargin = 27;
/// From the centre to the magnify handle.
constexpr float kHandleDistance = 141.42136f;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 1.5f;
constexpr int kLiftInHand = 50;

/// Counter-clockwise is positive.
float degreesBetween(Vec2 from, Vec2 to)
{
    // The cross and dot products give the signed angle without normalising either vector: from (1,
    // 0) to (0, 1) they are 1 and 0, hence 90 degrees.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace

bool FillMaterialModel::init(const std::string& path)
{
    if (!Sprite::init(kFramePicture))
        return false;
    picturePath = path;
    moveRect = Rect::of(view().visibleOrigin() + Vec2(0, 250), view().visibleSize());
    listenToTouches({
        .swallows = true,
        .began = std::bind_front(&FillMaterialModel::onTouchBegan, this),
        .moved = std::bind_front(&FillMaterialModel::onTouchMoved, this),
        .ended = std::bind_front(&FillMaterialModel::onTouchEnded, this),
        .cancelled = std::bind_front(&FillMaterialModel::onTouchCancelled, this),
    });

    addChild(at(makeSprite(picturePath), {kFrameSide / 2, kFrameSide / 2}));
    closeButton = create<SpriteButton>(
        "controlTip_close.png", [this](SpriteButton&) { deleteSelf(); }, /*swallows=*/true, /*tints=*/true);
    // The button may be null here, and is again after setNotDeleteSelf(), so each use has to test
    // it.
    if (closeButton)
        addChild(at(closeButton, {0, kFrameSide}));
    magnifyHandle = addChild(at(makeSprite("controlTip_magnify.png"), {kFrameSide, 0}));
    return true;
}

void FillMaterialModel::deleteSelf()
{
    audio().playEffect("delete.mp3");
    // This can release the last reference to the item, so nothing may touch its members
    // afterwards.
    removeFromParent();
}

void FillMaterialModel::setNotDeleteSelf()
{
    // Emptying the member first keeps showFrame() off the removed button and makes a second call
    // harmless.
    if (const auto button = std::exchange(closeButton, nullptr))
        button->removeFromParent();
}

void FillMaterialModel::draw(Renderer& renderer, const Transform& toWorld)
{
    // The clear frame shows nothing, and would double the cost of drawing an item.
    if (frameShown)
        Sprite::draw(renderer, toWorld);
}

bool FillMaterialModel::onTouchBegan(const Touch& touch)
{
    constexpr float kReach = kFrameSide + 2 * kTouchMargin;
    // At scale 0 the world point could not be turned back into a local one.
    if (!enabled || scale() == 0)
        return false;
    // In local coordinates the touch area, from -27 to 227 on both axes, follows the item's scale
    // and rotation.
    const Vec2 point = toLocal(touch.location);
    if (!Rect{-kTouchMargin, -kTouchMargin, kReach, kReach}.contains(point))
        return false;

    showFrame(true);
    // A timer left from the previous release would otherwise hide the frame while the item is in
    // hand.
    unschedule(&FillMaterialModel::updateTipsFrameStatus);
    setZOrder(zOrder() + kLiftInHand);
    touchMode = magnifyHandle->boundingBox().contains(point) ? TouchMode::ScaleAndRotate : TouchMode::Move;
    // scaleAndRotate() measures the whole turn since the touch began, so it needs the rotation
    // from that moment and not the latest one.
    startRotation = rotation();
    return true;
}

void FillMaterialModel::onTouchMoved(const Touch& touch)
{
    if (touchMode == TouchMode::Move)
        moveWithin(touch.delta());
    else
        scaleAndRotate(touch);
}

void FillMaterialModel::onTouchEnded(const Touch&)
{
    setZOrder(zOrder() - kLiftInHand);
    hideFrameSoon();
}

void FillMaterialModel::moveWithin(Vec2 offset)
{
    // The position is relative to the parent but moveRect is in world coordinates, so the point is
    // converted, clamped and converted back. This confines the centre; the edges may stick out.
    const Vec2 wanted = parent()->toWorld(position() + offset);
    if (wanted.x < moveRect.x)
        logDebug("---%f", toLocal(moveRect.origin()).x);
    const Vec2 allowed = glm::clamp(wanted, moveRect.origin(), Vec2(moveRect.maxX(), moveRect.maxY()));
    setPosition(parent()->toLocal(allowed));
}

void FillMaterialModel::scaleAndRotate(const Touch& touch)
{
    const Vec2 centre = parent()->toWorld(position());
    const Vec2 arm = touch.location - centre;
    // At scale 1 the handle is 141.42 points from the centre, half the diagonal of the 200-point
    // frame. A finger 212.13 points away thus gives 1.5, and any further one is held there.
    setScale(std::clamp(glm::length(arm) / kHandleDistance, kSmallestScale, kLargestScale));
    // Rotation counts clockwise, against degreesBetween(), hence the minus: from 10, a
    // counter-clockwise turn of 30 gives -20.
    setRotation(startRotation - degreesBetween(touch.startLocation - centre, arm));
}

void FillMaterialModel::showFrame(bool shown)
{
    frameShown = shown;
    if (closeButton)
        closeButton->setVisible(shown);
    magnifyHandle->setVisible(shown);
    setPicture(shown ? kFramePicture : kClearFramePicture);
    setContentSize({kFrameSide, kFrameSide}); // Or a missing picture would shift the item.
}

void FillMaterialModel::hideFrameSoon()
{
    scheduleOnce(&FillMaterialModel::updateTipsFrameStatus, kFrameSeconds);
}
