/*
 * Sets up the decorating table, runs its entrance and handles the buttons and dialogs. The
 * constructor publishes the two layers that hold the decorations, and the destructor withdraws
 * them. The entrance runs from startIntro() through startAnimtion() to showBread(), each started
 * by a timed action of the one before. Next settles what is still under way and shows an
 * advertisement before the eating screen; onEnterStage() makes the table ready for use again on
 * return.
 */
#include "Classes/decorating/DecorationLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/Dialog.h"
#include "Classes/Depends/kit/TaggedButton.h"
#include "Classes/Depends/platform/AdBreak.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "Classes/SceneManager.h"
#include "Classes/decorating/DecoratedFood.h"
#include "Classes/decorating/ServedFood.h"
#include "engine/Engine.h"

using namespace engine;

DecorationLayer::DecorationLayer() : eatenLayer(create<Layer>()), flagLayer(create<Layer>())
{
    decorationLayer = eatenLayer;
    notEatLayer = flagLayer;
    b_IsHasPlate = false;
}

DecorationLayer::~DecorationLayer()
{
    logDebug("decorationLayer-----%d", static_cast<int>(eatenLayer.use_count()));
    // A newer screen may already have put its layers there before this one is destroyed. Clearing
    // them unchecked would take away that screen's food.
    if (decorationLayer == eatenLayer) {
        decorationLayer = nullptr;
        notEatLayer = nullptr;
    }
    logDebug("······················~DecorationLayer()");
}

bool DecorationLayer::init()
{
    if (!BaseLayer::init())
        return false;
    initData();
    initUI();
    return true;
}

void DecorationLayer::initUI()
{
    // The plate and the cup lie at z 3, so what gets eaten is drawn over them at 5 and the flags
    // behind them at 2.
    addToContentLayer(eatenLayer, 5);
    addToContentLayer(flagLayer, 2);
    background = addToBackGroundLayer(placed(makeSprite(kTablePicture), {0, 320}, {0, 0.5f}, kBorderLeft), 1);
    addMeal();
    addCategoryBar();
    addItemList();
    shieldLists();
    addButtons();
    startIntro();
}

void DecorationLayer::addMeal()
{
    // Starts beyond the left edge: showBread() moves it by 1000, from -520 to 480.
    plate = addToContentLayer(placed(makeSprite(kPlatePicture), {-520, 250}), 3);
    bread = plate->addChild(at(makeFilledBun(), {220, 130}));
    hotDog = bread->childByTag<Sprite>(kHotDogTag);
    // Counted from the right edge, the cup waits 870 points outside, and the move by -1000 brings
    // it 130 points inside.
    cup = addToContentLayer(placed(makeCup(makeSprite(kWaterPicture)), {-870, 380}, {1, 0.5f}, kBorderRight),
                            3);
}

void DecorationLayer::addButtons()
{
    // The four buttons share one handler, which tells them apart by tag.
    const auto add = [this](ButtonTag tag, const char* picture) {
        return addToUILayer(makeButton(picture, tag, std::bind_front(&DecorationLayer::touchEvent, this)),
                            10);
    };
    resetButton = placed(add(kResetButton, "images/button/btn_reset.png"), {10, 120}, {1, 0}, kBorderRight,
                         kBorderBottom);
    upButton = placed(add(kUpButton, "images/dec/decorate/btn/btn_up.png"), {190, 0}, {0, 1}, kBorderLeft,
                      kBorderTop);
    downButton = placed(add(kDownButton, "images/dec/decorate/btn/btn_down.png"), {190, 90}, {0, 0},
                        kBorderLeft, kBorderBottom);
    nextButton =
        placed(add(kNextButton, "images/button/btn_next.png"), {10, 20}, {1, 1}, kBorderRight, kBorderTop);
    upButton->setVisible(false);
    downButton->setVisible(false);
}

void DecorationLayer::startIntro()
{
    // The category bar's frame moves from 0.8 to 1.3 seconds, and then startAnimtion() waits
    // another half second. So the meal and the grid of types set off together at 1.8 seconds. The
    // sound below has its own delay of 0.8 seconds, which must match this one.
    iconFrame->run(sequence(delay(0.8f), moveBy(0.5f, {200, 0}), call([this] { startAnimtion(); })));
    run(sequence(delay(0.8f), call([] { AudioHelp::getInstance()->playEffect("add.mp3"); })));
}

void DecorationLayer::startAnimtion()
{
    run(sequence(delay(0.5f), call([this] {
                     AudioHelp::getInstance()->playEffect("banner drop.mp3");
                     showBread();
                 })));
    typeGrid->run(sequence(delay(0.5f), moveBy(0.5f, {0, 700})));
}

void DecorationLayer::showBread()
{
    AudioHelp::getInstance()->playEffect("swish.mp3");
    ActionUtils::moveByElasticOut(*plate, {1000, 0}, 0.5f);
    ActionUtils::moveByElasticOut(*cup, {-1000, 0}, 0.5f);
}

void DecorationLayer::onEnterStage()
{
    BaseLayer::onEnterStage();
    enableIdleLists();
    // goOnToEating() switched it off, so without this line there would be no second way on after a
    // return.
    nextButton->setEnabled(true);
    // A list is loaded only if one is open; NONE is -1 and names no category. The marker goes
    // first, as it belongs to an icon of the list that is about to be loaded again.
    if (unitShown && m_pIndex != DecorationCategory::NONE) {
        // Items may have been won since the screen was covered.
        removeItemMarker();
        unitScrollView->loadingUnitScrollViewWithType(m_pIndex);
    }
}

void DecorationLayer::touchEvent(const Button& sender, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    switch (static_cast<ButtonTag>(sender.tag())) {
    case kResetButton:
        // The answer comes back through onPositiveClick() or onNegativeClick(), and the purpose
        // given here decides what a yes does.
        Dialog::open(*uiLayer, "Do you want to reset your food?", DialogPurpose::Discard, this);
        break;
    case kUpButton: unitScrollView->moveNextStep(); break;
    case kDownButton: unitScrollView->movePreStep(); break;
    case kNextButton: goOnToEating(); break;
    }
}

void DecorationLayer::goOnToEating()
{
    // Off at once, so that a second tap can't ask for the eating screen again while the
    // advertisement is due.
    nextButton->setEnabled(false);
    // Comes before the loop, so that an item still on its way is settled before the placed items
    // are gone through.
    hurryArrival();
    for (const auto& item : placedItems()) {
        item->stopTipsFrameStatus();
        item->setNotDeleteSelf();
    }
    // Set before the advertisement, since the eating screen may be entered from its callback.
    b_IsFromDec = true;
    ZRAds().removeAds();
    // The callback captures nothing, so it doesn't depend on this layer when it runs.
    afterAd(FullScreenAd::CrossPromotion, [] { SceneManager::getInstance()->enterEatScene(); });
}

void DecorationLayer::onKeyReleasedCallBack(KeyCode key)
{
    if (claimBackKey(key))
        askToStartOver(DialogPurpose::StartOver);
}

void DecorationLayer::onNegativeClick(DialogPurpose)
{
    dialogShowing = false;
}

void DecorationLayer::onPositiveClick(DialogPurpose purpose)
{
    // Cleared for a yes as well as for a no, whatever the purpose. StartOver then leaves for the
    // title screen, while Discard stays here and empties the table.
    dialogShowing = false;
    if (purpose == DialogPurpose::StartOver) {
        goHome();
    } else if (purpose == DialogPurpose::Discard) {
        AudioHelp::getInstance()->playResetEffect();
        clearDecorations();
    }
}
