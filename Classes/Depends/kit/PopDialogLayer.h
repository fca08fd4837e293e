#pragma once

#include "Classes/Depends/kit/DialogCallback.h"
#include "Classes/Depends/kit/XSPopLayer.h"
#include "engine/scene/Sprite.h"

/// The notice that an item is locked until its mini game is won.
class PopDialogLayer : public XSPopLayer, public DialogCallback {
public:
    /// Shows it over a screen until it is tapped or closes itself, and then calls `closed`.
    static void showOver(engine::Node& screen, std::function<void()> closed);

    bool init(engine::Color color);

    void onNegativeClick(DialogPurpose) override {}
    void onPositiveClick(DialogPurpose) override {}

private:
    void initUI();

    engine::Ref<engine::Sprite> popupSprite;
};
