#pragma once

#include "Classes/Depends/kit/TouchSpriteDelegate.h"
#include "engine/scene/Sprite.h"

/// A card with two faces. A tap turns it over; it then takes no more taps until it is turned back.
class TouchSprite : public engine::Sprite {
public:
    /// Fails when the picture that it starts with is missing.
    bool init(const std::string& normalFile, const std::string& turnOverFile);

    void setDelegate(TouchSpriteDelegate* receiver) { delegate = receiver; }
    void setTouchEnable(bool enabled) { touchEnabled = enabled; }
    void enableTouch() { touchEnabled = true; }

    /// Turns the card without a sound or a report, and then lets it be tapped again.
    void turnOver();

    virtual const std::string& getTurnOverImageName() const { return turnOverImageName; }
    virtual void setTurnOverImageName(std::string name) { turnOverImageName = std::move(name); }
    virtual const std::string& getNormalImageName() const { return normalImageName; }
    virtual void setNormalImageName(std::string name) { normalImageName = std::move(name); }

protected:
    /// Claims a press on a card that can be tapped, and turns it over.
    virtual bool touchBegan(const engine::Touch& touch);
    // The press is all that a plain card asks of a touch.
    virtual void touchMoved(const engine::Touch& /*touch*/) {}
    virtual void touchEnded(const engine::Touch& /*touch*/) {}
    virtual void touchCancelled(const engine::Touch& touch) { touchEnded(touch); }

private:
    void _turnOver();
    void flipThen(std::function<void()> step);
    void changeDisplayFrame();
    void turnDone();

    std::string turnOverImageName;
    std::string normalImageName;
    bool showingNormal = true;
    bool touchEnabled = true;
    TouchSpriteDelegate* delegate = nullptr;
};
