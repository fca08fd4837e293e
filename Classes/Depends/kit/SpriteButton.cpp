/*
 * Makes a sprite act as a button through its own touch listener. A press inside changes its look,
 * and a release inside runs the callback.
 */
#include "Classes/Depends/kit/SpriteButton.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 1.1f;

} // namespace

bool SpriteButton::init(const std::string& file, Callback callback, bool swallows, bool tints)
{
    if (!Sprite::init(file))
        return false;
    tintOnPress = tints;
    clickCallback = std::move(callback);
    touchListener = listenToTouches({
        .swallows = swallows,
        .began = std::bind_front(&SpriteButton::onBtnTouchBegan, this),
        .moved = std::bind_front(&SpriteButton::onBtnTouchMove, this),
        .ended = std::bind_front(&SpriteButton::onBtnTouchEnd, this),
        .cancelled = std::bind_front(&SpriteButton::onBtnTouchCancel, this),
    });
    return true;
}

bool SpriteButton::onBtnTouchBegan(const Touch& touch)
{
    // Refusing the press here means that no move or end follows for it.
    if (!enabled || !isVisibleWithAncestors() || !containsWorldPoint(touch.location))
        return false;
    if (tintOnPress)
        setColor(kGrey);
    else
        setScale(kPressedScale);
    return true;
}

void SpriteButton::onBtnTouchMove(const Touch& touch)
{
    // Sliding back in does not restore the pressed look, yet a release inside still clicks.
    if (!containsWorldPoint(touch.location))
        showReleased();
}

void SpriteButton::onBtnTouchEnd(const Touch& touch)
{
    showReleased();
    if (clickCallback && containsWorldPoint(touch.location))
        clickCallback(*this);
}

void SpriteButton::showReleased()
{
    // Both looks are undone, so it does not matter which one the press applied.
    setScale(1);
    setColor(kWhite);
}
