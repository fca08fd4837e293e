#pragma once

#include "Classes/GameBaseScene.h"

class WinLayer;

/// The base of the three mini games: it ends them with the win or the fail dialog.
class MiniGameScene : public GameBaseScene {
public:
    bool init();

protected:
    engine::Ref<WinLayer> showWinDialog();
    void showFailDialog(engine::Color dim);

private:
    void showDialog(const engine::Ref<engine::Node>& dialog);
};
