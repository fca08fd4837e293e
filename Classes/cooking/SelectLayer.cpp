/*
 * Builds the strip of hot dog types, runs its entrance and takes the player's choice. initData()
 * has to run before initUI(), since the strip's adapter is made from typePictures. The entrance is
 * a chain in which each link starts the next: the strip slides in, the names pop up one by one,
 * then the title banner drops. A tap on an unlocked type ends in choose(), which keeps the index
 * in DogHot_Num and brings up the Next button, the way on to the machine screen.
 */
#include "Classes/cooking/SelectLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/TaskItemController.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/PopDialogLayer.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "Classes/SceneManager.h"
#include "Classes/cooking/HotDogType.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kNextButtonTag = 100;
constexpr int kNameLabelTag = 200;
constexpr float kSlideInSeconds = 1.0f;

} // namespace

bool SelectLayer::init()
{
    if (!ChoiceLayer::init())
        return false;
    initData();
    initUI();
    return true;
}

void SelectLayer::initData()
{
    // The order of this table fixes each type's index, which is later used for the task lock and
    // for DogHot_Num.
    for (const char* type : CHOOSE_HOTDOG_PATH) {
        const auto picture = makeSprite(format("images/select/%s1.png", type));
        const auto name =
            picture->addChild(at(makeSprite(format("images/select/%s.png", type)), {24, 320}, {0.5f, 0}));
        // Scaled to nothing, the name stays unseen until fontAction() finds it by its tag and lets
        // it grow to full size.
        name->setScale(0);
        name->setTag(kNameLabelTag);
        typePictures.push_back(picture);
    }
}

void SelectLayer::initUI()
{
    addChild(placed(makeSprite("images/bg/default_bg.png"), {480, 320}));
    addStrip();

    nextButton = create<Button>("images/button/btn_next.png", touchEvent);
    nextButton->setTag(kNextButtonTag);
    nextButton->setVisible(false);
    addToUILayer(placed(nextButton, {10, 10}, {1, 1}, kBorderRight, kBorderTop), 20);

    chooseParticle = create<ParticleSystem>("particle/knifeParticl.plist");
    chooseParticle->setGrouped(true);

    titleBanner = makeSprite("images/select/btn_choose_s.png");
    // Waits above the top edge until titleAction() drops it.
    addChild(placed(titleBanner, {480, -950}, {0.5f, 1}, kBorderCenter, kBorderTop), 8);
    chooseAction();
}

void SelectLayer::addStrip()
{
    gridAdapter = create<XSSimpleAdapter>(typePictures);
    gridAdapter->setItemKind(XSSimpleAdapter::kHotDogKind);

    grid = create<XDGridView>(Size{visibleSize.width, 500});
    grid->setDirection(XDGridView::Direction::Horizontal);
    grid->rows = 1;
    grid->spacingX = 100;
    grid->paddingTop = grid->paddingLeft = grid->paddingRight = 100;
    grid->pagingEnabled = false;
    grid->setEnable(false);
    grid->setAdapter(gridAdapter);
    grid->setItemClickCall([this](int, MenuItem& item, int index) { typeItemClick(item, index); });
    addChild(placed(grid, {0, 20}, {0, 0}, kBorderLeft, kBorderBottom), 7);
}

void SelectLayer::onEnterStage()
{
    ChoiceLayer::onEnterStage();
    AudioHelp::getInstance()->restartBackgroundMusic("gameBg.mp3");
    grid->setEnable(true);
    grid->refresh();
    // The earlier item is forgotten here, but selectedIndex is kept, so a tap on the same type
    // still counts as a repeat and changes nothing.
    selectedItem = nullptr;
}

void SelectLayer::onTransitionFinished()
{
    ChoiceLayer::onTransitionFinished();
    ZRAds().requestAds();
}

void SelectLayer::chooseAction()
{
    // The strip is put far to the left and scrolls back within one second. The names start after
    // the same time, so both must use kSlideInSeconds.
    grid->getScrollView()->setContentOffset({-1500, 0});
    grid->getScrollView()->scrollTo({50, 0}, kSlideInSeconds);
    ActionUtils::delayTimeAction(*this, kSlideInSeconds, [this] { fontAction(); });
}

/// The names pop in one after the other, each faster than the last.
void SelectLayer::fontAction()
{
    // The increment inside this call is what moves the chain on: from -1 to 0 at the first call,
    // and past the last picture at the final one. It has to stay if the logging goes.
    logDebug("%d", ++fontIndex);
    if (fontIndex < std::ssize(typePictures)) {
        // The first name takes 0.35 seconds, the second 0.30, the third 0.25. The time stays above
        // zero up to index 6, which limits how many names this formula can serve.
        ActionUtils::scaleTo(*typePictures[fontIndex]->childByTag(kNameLabelTag), 1,
                             0.35f - 0.05f * fontIndex, [this] { fontAction(); });
        return;
    }
    titleAction();
    grid->setEnable(true);
}

void SelectLayer::titleAction()
{
    ActionUtils::dropOut(*titleBanner, {0, -1000}, 1.0f);
}

void SelectLayer::typeItemClick(MenuItem& item, int index)
{
    // The lock is looked up by the position in the strip, so locks and pictures must keep the same
    // order. The lock is checked first, so a locked type never becomes the selected one.
    if (!TaskItemController::getInstance()->isItemTaskUnLocked("hotDog", index))
        refuseLockedType();
    else if (index != selectedIndex)
        choose(item, index);
}

void SelectLayer::refuseLockedType()
{
    // The strip is off while the dialog is up, and only the dialog's callback turns it on again.
    grid->setEnable(false);
    PopDialogLayer::showOver(*this, [this] { grid->setEnable(true); });
}

void SelectLayer::choose(MenuItem& item, int index)
{
    Sprite& picture = *item.normalImage();
    // On the first choice, and on the first after the screen is entered again, there is no earlier
    // picture to put back.
    if (selectedItem) {
        // The earlier choice may be in the middle of a hop.
        selectedItem->normalImage()->stopAllActions();
        // The picture just tapped is not hopping, so its position can serve as the resting place
        // of the earlier one. This needs pictures that rest at the same point within their items.
        selectedItem->normalImage()->setPosition(picture.position());
    }
    selectedItem = refTo(item);
    DogHot_Num = selectedIndex = index;

    // One particle system serves all choices and goes to whichever item was chosen last.
    item.addChild(chooseParticle, 4)->setPosition(item.contentSize().centre());
    AudioHelp::getInstance()->playEffect("choose.mp3");
    nextButton->setVisible(true);
    ActionUtils::jumpAction(picture, 2, 0.4f);
}

void SelectLayer::touchEvent(Button& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Ended && sender.tag() == kNextButtonTag)
        SceneManager::getInstance()->enterSelectMacScene();
}
