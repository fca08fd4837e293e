/*
 * Lays out the eating screen and connects its parts. Bites reach it as scribble callbacks: a touch
 * gives sound and crumbs, and the end of the food is passed to the challenge. The photo pop-up
 * reports its state, from which the food, the drink, the challenge and the buttons are held or
 * released. initUI has to come before initMenu, because the challenge is handed the food and the
 * drink.
 */
#include "Classes/decorating/EatLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/TaskItemController.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/TaggedButton.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "Classes/SceneManager.h"
#include "Classes/decorating/DecoratedFood.h"
#include "Classes/decorating/ServedFood.h"
#include "engine/Engine.h"

using namespace engine;

bool EatLayer::init()
{
    if (!BaseLayer::init())
        return false;
    initUI();
    initMenu();
    return true;
}

void EatLayer::initUI()
{
    addToBackGroundLayer(placed(makeSprite(kTablePicture), {480, 320}), 1);
    addChild(placed(makeSprite(kPlatePicture), {480, 250}));
    // Of the two plates in this place only the second is kept in the field, and it is the one
    // handed to the pop-up for sharing.
    plate = addChild(placed(makeSprite(kPlatePicture), {480, 250}));
    drink = addChild(create<Drink>());
    // The food's snapshot has the side plate too; this one is what remains when that is eaten.
    if (b_IsHasPlate)
        sidePlate = addChild(makeSidePlate());
    food = addToContentLayer(create<EatableFood>(*this));
}

void EatLayer::initMenu()
{
    const auto share = addButton("images/button/btn_share.png", kShare);
    const auto home = addButton("images/button/btn_home.png", kHome);
    const auto back = addButton("images/button/btn_back.png", kBack);
    const auto next = addButton("images/button/btn_next.png", kNext);
    share->setScale(0.5f);
    placed(share, {10, 10}, {1, 1}, kBorderRight, kBorderTop);
    // Leaves room for the button above, taken to be equally tall: at a height of 80, back reaches
    // from 10 to 90 and home begins at 100.
    placed(home, {10, home->contentSize().height + 20}, {0, 1}, kBorderLeft, kBorderTop);
    placed(back, {10, 10}, {0, 1}, kBorderLeft, kBorderTop);
    placed(next, {10, next->contentSize().height + 20}, {1, 1}, kBorderRight, kBorderTop);

    // The challenge hears every touch that reaches it, so it lies under the buttons.
    challenge = addToUILayer(create<EatChallenge>(*this, food, drink, share), 10);
    // Lies above the buttons and the challenge, with 30 against 20 and 10.
    photoPopUp = addToUILayer(
        create<PhotoPopUp>(share->position(), *this, std::bind_front(&EatLayer::onPhotoStateChanged, this)),
        30);
}

Ref<Button> EatLayer::addButton(const char* picture, ButtonTag tag)
{
    const auto button = makeButton(picture, tag, std::bind_front(&EatLayer::touchEvent, this));
    return buttons.emplace_back(addToUILayer(button, 20));
}

void EatLayer::onEnterStage()
{
    BaseLayer::onEnterStage();
    // goOn disables this button, so it has to be enabled again when the player returns to this
    // screen.
    uiLayer->childByTag<Button>(kNext)->setEnabled(true);
    ZRAds().requestAds();
    food->setEatable(true);
    b_IsFromDec = false;
}

void EatLayer::onScribbleTouchBegan(const Touch& touch)
{
    AudioHelp::getInstance()->playEffect("eat.mp3");
    addBriefParticles("particle/biting.plist", *parent(), touch.location, 30, 0.2f);
}

void EatLayer::onPhotoStateChanged(PhotoPopUp::State state)
{
    using enum PhotoPopUp::State;
    // The food is released as soon as the pop-up starts closing. Closed leaves it alone, so a
    // decision the challenge has made by then is not overruled. Drink, challenge and buttons wait
    // for Closed.
    if (state != Closed)
        food->setEatable(state == Closing);
    drink->setPaused(state != Closed);
    challenge->setPaused(state != Closed);
    for (const Ref<Button>& button : buttons)
        button->setEnabled(state == Closed);
}

void EatLayer::touchEvent(Button& sender, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    switch (sender.tag()) {
    case kBack:
        // Keeps a second tap from popping another scene while this one is leaving.
        sender.setEnabled(false);
        goBack();
        break;
    case kShare: photoPopUp->share({backgroundLayer, plate, drink, sidePlate, contentLayer}); break;
    case kHome:
        AudioHelp::getInstance()->playSelectEffect();
        askToStartOver(DialogPurpose::StartOver);
        break;
    case kNext:
        sender.setEnabled(false);
        goOn();
        break;
    }
}

void EatLayer::goBack()
{
    AudioHelp::getInstance()->playPreEffect();
    SceneManager::getInstance()->popScene();
    EatableFood::deleteSnapshots();
    food->clearAway();
}

void EatLayer::goOn()
{
    // Stops bites while the next scene is brought in; onEnterStage allows them again on return.
    food->setEatable(false);
    if (TaskItemController::getInstance()->isAllTaskItemUnlock())
        SceneManager::getInstance()->enterSelectMiniGameScene(false);
    else
        SceneManager::getInstance()->enterSelectGifiScene(false);
}

void EatLayer::onKeyReleasedCallBack(KeyCode key)
{
    // The back key asks the same question as the home button; onPositiveClick then goes home.
    if (claimBackKey(key))
        askToStartOver(DialogPurpose::StartOver);
}

void EatLayer::onPositiveClick(DialogPurpose purpose)
{
    dialogShowing = false;
    if (purpose == DialogPurpose::StartOver)
        goHome();
}

void EatLayer::_showTip()
{
    // The hint is made once and kept, so later calls only run its movement again.
    if (!tapHint)
        tapHint = addToUILayer(makeSprite("images/button/tap@2x.png"), 101);
    showTip();
}

void EatLayer::showTip()
{
    if (!tapHint)
        return;
    const AdapterScreen& screen = *AdapterScreen::getInstance();
    // Four seconds in all: 1.5 to reach the spot, 1 of rest, and 1.5 to leave past the left edge,
    // where x is negative.
    tapHint->run(sequence(moveTo(1.5f, screen.getExactPostion({534.3f, 577.51f})), delay(1.0f),
                          moveTo(1.5f, screen.getExactPostion({-534.3f, 577.51f}))));
}
