#pragma once

#include "engine/scene/Sprite.h"

/// A sprite that is a button by itself, for places where a menu would not fit. Hidden or disabled, it
/// lets touches pass.
class SpriteButton : public engine::Sprite {
public:
    using Callback = std::function<void(SpriteButton&)>;

    /// A pressed button turns grey if it `tints`, and swells otherwise. Fails when the picture is missing.
    bool init(const std::string& file, Callback callback, bool swallows, bool tints);

    void setEnable(bool accepts) { enabled = accepts; }

private:
    bool onBtnTouchBegan(const engine::Touch& touch);
    void onBtnTouchMove(const engine::Touch& touch);
    void onBtnTouchEnd(const engine::Touch& touch);
    void onBtnTouchCancel(const engine::Touch& touch) { onBtnTouchEnd(touch); }
    void showReleased();

    Callback clickCallback;
    engine::Ref<engine::TouchListener> touchListener;
    bool tintOnPress = false;
    bool enabled = true;
};
