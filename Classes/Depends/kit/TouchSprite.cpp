/*
 * Flips a two-faced card when it is tapped and tells the delegate when the turn is over. Both a
 * tap and turnOver go through flipThen and differ in its last step: a tap reports to the delegate,
 * while turnOver accepts taps again.
 */
#include "Classes/Depends/kit/TouchSprite.h"

#include "Classes/Depends/AudioHelp.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kHalfTurnSeconds = 0.35f;

} // namespace

bool TouchSprite::init(const std::string& normalFile, const std::string& turnOverFile)
{
    normalImageName = normalFile;
    turnOverImageName = turnOverFile;
    listenToTouches({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .cancelled = [this](const Touch& touch) { touchCancelled(touch); },
    });
    return Sprite::init(normalFile);
}

bool TouchSprite::touchBegan(const Touch& touch)
{
    if (!touchEnabled || !containsWorldPoint(touch.location))
        return false;
    _turnOver();
    return true;
}

void TouchSprite::_turnOver()
{
    AudioHelp::getInstance()->playEffect("tap_card.mp3");
    flipThen([this] { turnDone(); });
}

void TouchSprite::turnOver()
{
    flipThen([this] { enableTouch(); });
}

/// The face changes while the card stands edge on, and the new one comes round from the other side.
void TouchSprite::flipThen(std::function<void()> step)
{
    // Set before the animation, so a second tap cannot start another flip halfway through.
    touchEnabled = false;
    // The two halves of 0.35 seconds make a turn last 0.7 seconds.
    run(sequence(orbit(kHalfTurnSeconds, 0, -90), call([this] { changeDisplayFrame(); }),
                 orbit(kHalfTurnSeconds, 90, -90), call(std::move(step))));
}

void TouchSprite::changeDisplayFrame()
{
    showingNormal = !showingNormal;
    // The name is looked up at each change, so a name set later shows from the next turn to that
    // face.
    setPicture(showingNormal ? normalImageName : turnOverImageName);
}

void TouchSprite::turnDone()
{
    if (delegate)
        delegate->onSpriteDidClicked(*this);
}
