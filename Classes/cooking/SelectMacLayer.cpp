/*
 * Shows the machines on a panel that drops in, and starts the step of the one that is tapped.
 * After the drop the strip scrolls ahead by itself, and finishPreview() then brings it back and
 * wakes the arrows. A tap stores the machine in Mac_Num, shakes the picture, sends the panel away
 * and schedules startGame(), which reads Mac_Num only when it runs. Because a tap may come before
 * the preview is over, machineChosen tells finishPreview() to leave everything as it is.
 */
#include "Classes/cooking/SelectMacLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "Classes/SceneManager.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kNextArrowTag = 100;
constexpr int kBackArrowTag = 200;
constexpr Vec2 kPanelDrop{0, -1000};
constexpr float kPreviewSeconds = 2.0f;

void scaleBrightness(Node& node, float factor)
{
    // Fractions are cut off: 255 halves to 127 and doubles to 254, and from then on the value
    // swings between these two. The product has to fit into a byte, or it wraps: 200 doubled is
    // 400, which becomes 144.
    const auto scaled = [factor](std::uint8_t channel) {
        return static_cast<std::uint8_t>(static_cast<int>(channel * factor));
    };
    node.setColor({scaled(node.color().r), scaled(node.color().g), scaled(node.color().b)});
}

} // namespace

bool SelectMacLayer::init()
{
    if (!ChoiceLayer::init())
        return false;
    initData();
    initUI();
    return true;
}

void SelectMacLayer::initData()
{
    // The pictures are named by MachineType and loaded in its order, so position 0 in the strip is
    // STOVE. typeItemClick() relies on this to turn an index back into a machine.
    for (int machine = MachineType::STOVE; machine <= MachineType::HOT_DOG_MACHINE; ++machine)
        machinePictures.push_back(makeSprite(format("images/select_mac/%d.png", machine)));
}

void SelectMacLayer::initUI()
{
    addChild(placed(makeSprite("images/bg/default_bg.png"), {480, 320}));
    // The panel waits above the screen: 1320 less the 1000 of kPanelDrop leaves it at 320, the
    // height of the background's centre.
    panel = addChild(placed(makeSprite("images/select_mac/bg.png"), {480, 1320}));
    arrowNext = addArrow("images/select_mac/btn_next.png", {574, 175}, kNextArrowTag);
    arrowBack = addArrow("images/select_mac/btn_back.png", {28, 175}, kBackArrowTag);
    addStrip();
    viewBgAction();
}

Ref<ToolSprite> SelectMacLayer::addArrow(const char* picture, Vec2 position, int tag)
{
    const auto arrow = at(makeTool(picture, this, tag), position);
    arrow->setIsMove(false);
    // The arrows take no touches until finishPreview() lifts this, so they can't disturb the
    // automatic scrolling.
    arrow->cancelEvent(true);
    return panel->addChild(arrow);
}

void SelectMacLayer::addStrip()
{
    gridAdapter = create<XSSimpleAdapter>(machinePictures);
    gridAdapter->setItemKind(XSSimpleAdapter::kMachineKind);

    grid = create<XDGridView>(Size{505, 300});
    grid->setDirection(XDGridView::Direction::Horizontal);
    grid->rows = 1;
    grid->spacingX = 30;
    grid->paddingTop = 50;
    grid->pagingEnabled = false;
    grid->setEnable(false);
    grid->setAdapter(gridAdapter);
    grid->setItemClickCall([this](int, MenuItem& item, int index) { typeItemClick(item, index); });
    panel->addChild(at(grid, panel->contentSize().centre()), 7);
}

void SelectMacLayer::onEnterStage()
{
    ChoiceLayer::onEnterStage();
    AudioHelp::getInstance()->restartBackgroundMusic("gameBg.mp3");
    ZRAds().requestAds();
    grid->setEnable(true);
    grid->refresh();
}

void SelectMacLayer::viewBgAction()
{
    AudioHelp::getInstance()->playEffect("swish.mp3");
    // The preview starts a tenth of a second after the panel has landed.
    ActionUtils::moveBy(*panel, kPanelDrop, 1.0f,
                        [this] { scheduleOnce(&SelectMacLayer::girdViewAction, 0.1f); });
}

/// Scrolls the strip to its end and back, to show that there is more.
void SelectMacLayer::girdViewAction()
{
    grid->getScrollView()->scrollTo({-500, 0}, kPreviewSeconds);
    // The wait equals the scrolling time, so the way back begins when the strip has reached its
    // end.
    ActionUtils::delayTimeAction(*this, kPreviewSeconds, [this] { finishPreview(); });
}

void SelectMacLayer::finishPreview()
{
    // With a machine chosen, the strip was switched off and the panel is on its way out. Going on
    // would enable the strip again and allow a second choice.
    if (machineChosen)
        return;
    logDebug("the machines have been shown");
    grid->setEnable(true);
    arrowNext->cancelEvent(false);
    arrowBack->cancelEvent(false);
    grid->getScrollView()->scrollTo({0, 0}, 0.5f);
}

void SelectMacLayer::onTouchDown(ToolSprite& arrow, const Touch&)
{
    scaleBrightness(arrow, 0.5f);
    arrow.tag() == kNextArrowTag ? grid->moveNextStep() : grid->movePreStep();
}

void SelectMacLayer::onTouchUp(ToolSprite& arrow, const Touch&)
{
    // Undoes the halving of onTouchDown(), so the two have to come in pairs.
    scaleBrightness(arrow, 2);
}

void SelectMacLayer::typeItemClick(MenuItem& item, int index)
{
    machineChosen = true;
    grid->setEnable(false);
    // A tap on the third picture, index 2, gives STOVE + 2.
    Mac_Num = MachineType::STOVE + index;
    logDebug("---%d", Mac_Num);
    AudioHelp::getInstance()->playEffect("tapok.mp3");
    // The panel leaves only after the shaking. startGame() is due 0.2 seconds later, while the
    // panel still has most of its one-second way to go.
    ActionUtils::shakeCup(item, 3, [this] {
        macAction();
        ActionUtils::moveBy(*panel, kPanelDrop, 1.0f);
    });
}

void SelectMacLayer::macAction()
{
    scheduleOnce(&SelectMacLayer::startGame, 0.2f);
}

void SelectMacLayer::showParticle()
{
    celebrate(*this);
    scheduleOnce(&SelectMacLayer::startGame, 3.0f);
}

void SelectMacLayer::startGame()
{
    SceneManager::getInstance()->enterMakeHotDao(Mac_Num);
}

void SelectMacLayer::onPositiveClick(DialogPurpose)
{
    dialogShowing = false;
    goHome(Banner::Keep);
}
