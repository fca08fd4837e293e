/*
 * Brings the game up in a fixed order: a view first, then the screen adapter, which reads the
 * view's frame size, then the random seed and frame interval. The loading scene comes last,
 * because nodes placed through the adapter need its offset. Going to the background stops
 * animation and pauses music, and returning starts both again.
 */
#include "Classes/AppDelegate.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/platform/AdsLoadingLayer.h"
#include "Classes/SceneManager.h"
#include "engine/Engine.h"

#include <cstdlib>

using namespace engine;

namespace {

void logFrameSize()
{
    const Size size = AdapterScreen::getInstance()->frameSize;
    logDebug("screenSize------%f,%f", size.width, size.height);
}

} // namespace

bool AppDelegate::onLaunch()
{
    if (!hasView()) {
        auto opened = View::open("My Game");
        if (!opened)
            return false;
        setView(std::move(opened));
    }
    AdapterScreen::getInstance()->frameSize = view().frameSize();
    logFrameSize();
    AdapterScreen::getInstance()->setUpScreenAdapter(kDesignSize.width, kDesignSize.height);
    srand48(secondsOfDay());
    logFrameSize();
    director().setFrameInterval(1.0 / 60);
    SceneManager::getInstance()->enterLoadingScene();
    return true;
}

void AppDelegate::onEnterBackground()
{
    director().stopAnimation();
    audio().pauseMusic();
}

void AppDelegate::onReturnToForeground()
{
    director().startAnimation();
    AdLoadingLayerBase::showLoading<AdsLoadingLayer>(false);
    audio().resumeMusic();
}
