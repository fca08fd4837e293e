/*
 * Builds a screen's layers with a hidden next button, and routes three kinds of signal to virtual
 * methods. A released button leads to nextStep, Back opens a dialog whose answer arrives in
 * onNegativeClick or onPositiveClick, and ad events pause and resume the director. The layers and
 * the button exist only after init, so a derived class has to run it before using them.
 */
#include "Classes/GameBaseScene.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/platform/ZRAdsDelegate.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kNextTag = 100;

} // namespace

bool GameBaseScene::init()
{
    if (!Layer::init())
        return false;
    registEvent();
    initUI();
    return true;
}

void GameBaseScene::initUI()
{
    addLayers();
    nextButton =
        create<Button>("images/button/btn_next.png", std::bind_front(&GameBaseScene::touchEvent, this));
    nextButton->setTag(kNextTag);
    nextButton->setVisible(false);
    addToUILayer(placed(nextButton, {10, 30}, {1, 1}, kBorderRight, kBorderTop));
}

void GameBaseScene::touchEvent(const Button& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Ended && sender.tag() == kNextTag)
        nextStep();
}

void GameBaseScene::showNextButton(bool jump)
{
    nextJumps = jump;
    nextButton->setEnabled(true);
    nextButton->setVisible(true);
    if (nextJumps)
        ActionUtils::jumpAction(*nextButton, 2, 0.5f);
}

void GameBaseScene::hideNextButton()
{
    nextJumps = false;
    nextButton->setEnabled(false);
    nextButton->setVisible(false);
}

// An override has to call this one, or the screen stops hearing about ads. The bound methods are
// virtual, so a derived class's own versions are what run.
void GameBaseScene::onEnterStage()
{
    adShown =
        events().subscribe(kAdNotifyInterstitialShown, std::bind_front(&GameBaseScene::showAdsLaod, this));
    adDismissed = events().subscribe(kAdNotifyInterstitialDismissed,
                                     std::bind_front(&GameBaseScene::closeAdsLaod, this));
}

void GameBaseScene::onLeaveStage()
{
    adShown.reset();
    adDismissed.reset();
}

void GameBaseScene::showAdsLaod(const Event&)
{
    director().stopAnimation();
}

void GameBaseScene::closeAdsLaod(const Event&)
{
    director().startAnimation();
}

void GameBaseScene::onKeyReleasedCallBack(KeyCode key)
{
    if (claimBackKey(key))
        onKeyBackDown();
}

void GameBaseScene::onKeyBackDown()
{
    askToStartOver(DialogPurpose::BackKey);
}

void GameBaseScene::onNegativeClick(DialogPurpose)
{
    dialogShowing = false;
}

void GameBaseScene::onPositiveClick(DialogPurpose)
{
    // Both answers have to clear this flag, because claimBackKey refuses to open another dialog
    // while it is set.
    dialogShowing = false;
    AudioHelp::getInstance()->stopAllEffects();
    goHome();
}
