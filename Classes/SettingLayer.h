#pragma once

#include "Classes/BaseLayer.h"
#include "engine/ui/Menu.h"

/// The pop-up that switches the effects and the music, by setting their volumes to full or to nothing.
class SettingLayer : public BaseLayer {
public:
    bool init();

    /// The pop-up swallows no touches: its parent disables its menu, and gets it back when the pop-up leaves.
    void showInParent(ScreenLayer& parent, const engine::Ref<engine::Menu>& menu);

private:
    void addCloseButton();
    void addCheckBox(engine::Vec2 position, float volume, std::function<void(bool)> switched);
    void onEnterStage() override;
    void onLeaveStage() override;

    static void soundCheckBoxCallback(bool selected);
    static void musicCheckBoxCallback(bool selected);
    void _onCloseClickedCallBack();
    void _easeIn();
    void _easeOut();
    void _easeOutDone() { removeFromParent(); }

    engine::Ref<engine::Sprite> panel;
    engine::WeakRef<engine::Menu> parentMenu;
};
