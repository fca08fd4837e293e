#pragma once

#include "Classes/GameBaseScene.h"

class FailLayer;
class WinLayer;

/// The base of the three mini games: it ends them with the win or the fail dialog, and never with both.
class MiniGameScene : public GameBaseScene {
protected:
    /// Takes away a fail dialog that came first.
    engine::Ref<WinLayer> showWinDialog();
    void showFailDialog(engine::Color dim);

private:
    void showDialog(const engine::Ref<engine::Node>& dialog);

    engine::Ref<FailLayer> failDialog;
};
