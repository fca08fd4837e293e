#pragma once

class TouchSprite;

/// Hears when a tapped TouchSprite has finished turning.
class TouchSpriteDelegate {
public:
    virtual void onSpriteDidClicked(TouchSprite&) {}

protected:
    ~TouchSpriteDelegate() = default;
};
