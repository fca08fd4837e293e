#pragma once

#include "Classes/Depends/kit/SpriteButton.h"

/// A decoration that lies on the food. It is dragged about; while it is in hand it shows a frame, with
/// a button that deletes it and a handle that scales and turns it. The sprite itself is the frame.
class FillMaterialModel : public engine::Sprite {
public:
    /// Fails when the frame's picture is missing.
    bool init(const std::string& path);

    void deleteSelf();
    /// Takes the close button away for good.
    void setNotDeleteSelf();
    /// A disabled item lets new touches pass.
    void setEnable(bool accepts) { enabled = accepts; }
    /// Where its centre may be dragged, in world coordinates.
    void setMoveRect(const engine::Rect& rect) { moveRect = rect; }
    /// Hides the frame now.
    void stopTipsFrameStatus() { showFrame(false); }

private:
    enum class TouchMode { Move, ScaleAndRotate };

    void onEnterStage() override { hideFrameSoon(); }
    void onLeaveStage() override { unschedule(&FillMaterialModel::updateTipsFrameStatus); }
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }
    void moveWithin(engine::Vec2 offset);
    void scaleAndRotate(const engine::Touch& touch);

    void showFrame(bool shown);
    void hideFrameSoon();
    void updateTipsFrameStatus() { showFrame(false); }

    engine::Ref<SpriteButton> closeButton;
    engine::Ref<engine::Sprite> magnifyHandle;
    TouchMode touchMode = TouchMode::Move;
    float startRotation = 0;
    bool frameShown = true;
    std::string picturePath;
    bool enabled = true;
    engine::Rect moveRect;
};
