/*
 * Supplies the parts that a screen for choosing a mini game is built from: background, title
 * banner, and the back and home buttons. addButtons() must come before placeHomeButton(), which
 * moves the buttons that it made. Both buttons report to touchEvent(), where home asks for
 * confirmation first and back leaves at once.
 */
#include "Classes/minigames/MiniGamePicker.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/TaggedButton.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "Classes/SceneManager.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "engine/Engine.h"

using namespace engine;

void MiniGamePicker::addBackground(const std::string& picture)
{
    addChild(placed(makeSprite(picture), {480, 320}), 0);
}

void MiniGamePicker::addTitle(Node& parent, const std::string& picture)
{
    titleBanner =
        parent.addChild(placed(makeSprite(picture), {480, -950}, {0.5f, 1}, kBorderCenter, kBorderTop), 7);
    titleBanner->run(moveBy(1.0f, {0, -1000}));
}

void MiniGamePicker::addButtons()
{
    const auto handler = std::bind_front(&MiniGamePicker::touchEvent, this);
    backButton = addToUILayer(makeButton("images/button/btn_back.png", kBackTag, handler), 20);
    homeButton = addToUILayer(makeButton("images/button/btn_home.png", kHomeTag, handler), 20);
    placed(backButton, {10, 10}, {0, 1}, kBorderLeft, kBorderTop);
}

void MiniGamePicker::placeHomeButton(float belowTop)
{
    placed(homeButton, {10, belowTop}, {0, 1}, kBorderLeft, kBorderTop);
    // With no eating screen to go back to, home takes the place of the back button.
    if (b_IsFromHome) {
        backButton->setVisible(false);
        homeButton->setPosition(backButton->position());
    }
}

void MiniGamePicker::onEnterStage()
{
    ChoiceLayer::onEnterStage();
    AudioHelp::getInstance()->restartBackgroundMusic("startbg.mp3");
    ZRAds().requestAds();
    titleBanner->run(bob(1.0f, {0, -30}));
}

void MiniGamePicker::touchEvent(Button& sender, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    // Switched off at the first tap, so that a second one cannot open another dialog or pop
    // another scene.
    sender.setEnabled(false);
    if (sender.tag() == kHomeTag) {
        askToStartOver(DialogPurpose::StartOver);
    } else {
        AudioHelp::getInstance()->playPreEffect();
        SceneManager::getInstance()->popScene();
    }
}

void MiniGamePicker::onNegativeClick(DialogPurpose purpose)
{
    ChoiceLayer::onNegativeClick(purpose);
    // Undoes the switch-off in touchEvent() when the player stays. The back button needs no such
    // step, as its tap leaves the screen.
    homeButton->setEnabled(true);
}
