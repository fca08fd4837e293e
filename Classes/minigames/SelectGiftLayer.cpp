/*
 * Shows the gifts that are not yet won and starts the game for the one that is chosen. initUI()
 * builds a menu whose items carry their gift number as tag, and onBtnCallBack() compares that tag
 * with selectedGift to tell a first tap from a second. The choice is handed on through
 * MiniGame_Num, which has to be set before enterChosenMiniGame() is called.
 */
#include "Classes/minigames/SelectGiftLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/Utils.h"
#include "Classes/minigames/Gifts.h"
#include "engine/Engine.h"

#include <span>

using namespace engine;

namespace {

constexpr std::array<Vec2, itemSelect.size()> itemPos1{
    {{87.5f, 295.5f}, {278.5f, 295.5f}, {468.5f, 295.5f}, {661.5f, 295.5f}, {851.5f, 295.0f}}};
[[maybe_unused]] constexpr auto itemPos2 = std::span(itemPos1).first<4>();
[[maybe_unused]] constexpr auto itemPos3 = std::span(itemPos1).first<3>();
[[maybe_unused]] constexpr auto itemPos4 = std::span(itemPos1).first<2>();
[[maybe_unused]] constexpr auto itemPos5 = std::span(itemPos1).first<1>();

/// The gifts that are left close up towards the middle by this much for each one that is gone.
constexpr float kShiftPerGiftWon = 90;

/// Where the tail of each gift's speech bubble points, as a share of the bubble's width.
constexpr std::array<float, itemSelect.size()> kBubbleTails{0.36f, 0.33f, 0.66f, 0.66f, 0.66f};

// Gift numbers in rising order, without those already won; empty once all are won, and the menu
// then gets no items.
std::vector<int> giftsOnOffer()
{
    std::vector<int> gifts;
    for (int gift = 0; gift < std::ssize(itemSelect); ++gift) {
        if (!isGiftWon(gift))
            gifts.push_back(gift);
    }
    return gifts;
}

} // namespace

bool SelectGiftLayer::init()
{
    if (!MiniGamePicker::init())
        return false;
    initData();
    initUI();
    return true;
}

void SelectGiftLayer::initUI()
{
    addBackground("images/bg/default_bg.png");
    addGifts();
    addButtons();
    // Reads homeButton, so the buttons have to exist by now.
    placeHomeButton(homeButton->contentSize().height + 20);
    addTitle(*this, "images/gift/tips.png");
}

void SelectGiftLayer::addGifts()
{
    giftMenu = addChild(create<Menu>(), 5);
    const std::vector<int> gifts = giftsOnOffer();
    // With two gifts won, the shift is {180, -120}: the first one left goes to x 87.5 + 180 =
    // 267.5 and y 295.5 - 120 = 175.5, before placed() is applied.
    const Vec2 shift{kShiftPerGiftWon * static_cast<float>(itemSelect.size() - gifts.size()), -120};
    for (std::size_t place = 0; place < gifts.size(); ++place) {
        const std::string picture = format("images/gift/%d.png", gifts[place]);
        const auto item = Utils::getMenuItemSprite(picture, picture, *giftMenu,
                                                   std::bind_front(&SelectGiftLayer::onBtnCallBack, this));
        // The position follows the place in the row, but the tag is the gift's own number, since
        // the two differ as soon as an earlier gift is gone.
        placed(item, itemPos1.at(place) + shift)->setTag(gifts[place]);
    }
}

void SelectGiftLayer::onEnterStage()
{
    MiniGamePicker::onEnterStage();
    // Undoes the lock that onBtnCallBack() sets when a game is started.
    giftMenu->setEnabled(true);
}

void SelectGiftLayer::onTransitionFinished()
{
    MiniGame_Num = kNoMiniGame;
    chooseAction();
}

void SelectGiftLayer::onLeaveStage()
{
    if (!b_IsFromHome)
        AudioHelp::getInstance()->restartBackgroundMusic("gameBg.mp3");
}

void SelectGiftLayer::onBtnCallBack(MenuItem& item)
{
    if (item.tag() == selectedGift) {
        // Locks the menu so that further taps on the gifts cannot start the game again.
        giftMenu->setEnabled(false);
        playForSelectedGift();
    } else {
        MiniGame_Num = selectedGift = item.tag();
        showSpeechBubble(item);
    }
}

void SelectGiftLayer::showSpeechBubble(MenuItem& item)
{
    // Only one bubble is shown at a time: the last gift's goes before the new one comes.
    if (speechBubble)
        speechBubble->removeFromParent();
    speechBubble = makeTool(format("images/gift/dialog%d.png", selectedGift), this, selectedGift);
    speechBubble->setIsMove(false);
    speechBubble->setScale(0);
    const Size box = item.contentSize();
    // The bubble is a child of the gift and is anchored near its tail, so it grows out of the
    // point 20 below the gift's top edge.
    item.addChild(at(speechBubble, {box.width / 2, box.height - 20}, {kBubbleTails.at(selectedGift), 0.02f}));
    speechBubble->run(sequence(sineIn(scaleTo(0.5f, 1.0f)), pulse(1.0f, 1.05f, 0.9f)));
}

void SelectGiftLayer::onTouchDown(ToolSprite& bubble, const Touch&)
{
    bubble.cancelEvent(true);
    playForSelectedGift();
}

void SelectGiftLayer::playForSelectedGift() const
{
    // Written again because onTransitionFinished() clears MiniGame_Num but leaves selectedGift as
    // it was, and a second tap does not set it in onBtnCallBack().
    MiniGame_Num = selectedGift;
    enterChosenMiniGame();
}
