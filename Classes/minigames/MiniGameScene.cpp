#include "Classes/minigames/MiniGameScene.h"

#include "Classes/minigames/FailLayer.h"
#include "Classes/minigames/WinLayer.h"

using namespace engine;

namespace {

constexpr int kDialogZ = 100;

} // namespace

Ref<WinLayer> MiniGameScene::showWinDialog()
{
    // An object caught just before the time ran out can still complete the set: the win stands,
    // and a question about trying again would now only confuse.
    if (failDialog) {
        failDialog->removeFromParent();
        failDialog = nullptr;
    }
    auto dialog = create<WinLayer>(kPopUpDim);
    showDialog(dialog);
    return dialog;
}

void MiniGameScene::showFailDialog(Color dim)
{
    failDialog = create<FailLayer>(dim);
    showDialog(failDialog);
}

void MiniGameScene::showDialog(const Ref<Node>& dialog)
{
    dialog->setAnchor({0, 0});
    addChild(dialog, kDialogZ);
}
