/*
 * Puts a picture notice over a screen and reports once it has gone, through a listener that holds
 * the caller's function until a release or a dismissal comes.
 */
#include "Classes/Depends/kit/PopDialogLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "engine/core/Log.h"

using namespace engine;

void PopDialogLayer::showOver(Node& screen, std::function<void()> closed)
{
    logDebug("do task");
    const auto notice = at(create<PopDialogLayer>(kPopUpDim), {0, 0}, {0, 0});
    notice->setIsDialog(true);
    notice->setListener([closed = std::move(closed)](XSPopLayer& layer, TouchEventType type) {
        // Other touch types, such as the press itself, leave the notice up.
        if (type != TouchEventType::ENDED && type != TouchEventType::DISMISSED)
            return;
        logDebug("%s", type == TouchEventType::ENDED ? "CLICK" : "remove");
        // Removal comes first, so the notice is already off the screen when the caller reacts.
        layer.removeFromParent();
        closed();
    });
    screen.addChild(notice, 100);
}

bool PopDialogLayer::init(Color color)
{
    if (!XSPopLayer::init(color))
        return false;
    initUI();
    return true;
}

void PopDialogLayer::initUI()
{
    popupSprite = addChild(placed(makeSprite("images/gift/popup.png"), {480, 320}));
}
