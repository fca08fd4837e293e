#include "Classes/ScreenLayer.h"

#include "Classes/Depends/kit/Dialog.h"
#include "Classes/Depends/platform/AdBreak.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "Classes/SceneManager.h"

using namespace engine;

void ScreenLayer::addLayers()
{
    backgroundLayer = addChild(create<Layer>(), 0);
    contentLayer = addChild(create<Layer>(), 5);
    uiLayer = addChild(create<Layer>(), 10);
}

void ScreenLayer::registEvent()
{
    listenToKeys([this](KeyCode key) { onKeyReleasedCallBack(key); });
}

bool ScreenLayer::claimBackKey(KeyCode key)
{
    return key == KeyCode::Back && !std::exchange(dialogShowing, true);
}

void ScreenLayer::askToStartOver(DialogPurpose purpose)
{
    // On the screen itself, above its three layers, so that its shade covers whatever a screen keeps on
    // top of them, such as a cooking timer.
    Dialog::open(*this, "Are you sure you want to start over?", purpose, this);
}

void ScreenLayer::goHome(Banner banner)
{
    if (banner == Banner::Hide)
        ZRAds().removeAds();
    afterAd(FullScreenAd::CrossPromotion, [] { SceneManager::getInstance()->popToRootScene(); });
}
