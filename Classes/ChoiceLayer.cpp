/*
 * Answers the back key with a question whose two answers both clear the showing flag, though only
 * the positive one goes home; the ad hooks stop animation and start it again.
 */
#include "Classes/ChoiceLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

void ChoiceLayer::onKeyReleasedCallBack(KeyCode key)
{
    if (claimBackKey(key))
        askToStartOver(DialogPurpose::BackKey);
}

void ChoiceLayer::onNegativeClick(DialogPurpose)
{
    dialogShowing = false;
}

void ChoiceLayer::onPositiveClick(DialogPurpose)
{
    dialogShowing = false;
    goHome();
}

void ChoiceLayer::showAdsLaod(const Event&)
{
    logDebug("全屏加载");
    director().stopAnimation();
}

void ChoiceLayer::closeAdsLaod(const Event&)
{
    director().startAnimation();
}
