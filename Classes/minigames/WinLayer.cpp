/*
 * Runs the show after a win as a chain of timed steps, from colorAction() to uiAction(), each of
 * which starts the next. Whether `gift` holds a value decides the path: with a gift, its reward
 * pictures are added, moved in and unlocked; in free play these steps are skipped. The buttons
 * come last, and a touch on one of them ends the particle bursts and leads to the next scene. The
 * reward pictures' tags link them to their places and file names.
 */
#include "Classes/minigames/WinLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/TaskItemController.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/TaggedButton.h"
#include "Classes/SceneManager.h"
#include "Classes/minigames/Gifts.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "engine/Engine.h"

#include <cstdlib>

using namespace engine;

namespace {

// This gift has two reward pictures, where the others have five, and so needs its own row of
// positions.
constexpr int kHotDogGift = 4;
constexpr int kShowZ = 5;
// Filled in by rewardPicture() with the gift's number, its name from `items` and the reward's
// number, in that order.
constexpr const char* kLockedLook = "images/gift/%d/%s%d_d.png";
constexpr const char* kUnlockedLook = "images/gift/%d/%s%d_u.png";

constexpr const auto& items = itemSelect;
constexpr Vec2 itemPos[]{{177, 332}, {328, 332}, {480, 332}, {630, 332}, {781, 332}};
// Start points below the screen, matched by index with the places in itemPos; the two lists must
// stay equally long. _itemPosSub and _itemPos are paired in the same way.
constexpr Vec2 itemPosSub[]{{-177, -332}, {0, -332}, {0, -332}, {0, -332}, {1281, -332}};
constexpr Vec2 _itemPos[]{{403, 332}, {554, 332}};
constexpr Vec2 _itemPosSub[]{{0, -332}, {-554, -332}};

/// How a gift's reward pictures come in, and how far each swells as it unlocks.
struct RewardRow {
    std::span<const Vec2> starts;
    std::span<const Vec2> places;
    float swell;
};

RewardRow rowOf(int gift)
{
    return gift == kHotDogGift ? RewardRow{_itemPosSub, _itemPos, 1.2f}
                               : RewardRow{itemPosSub, itemPos, 1.3f};
}

} // namespace

bool WinLayer::init(Color color)
{
    if (!XSPopLayer::init(color))
        return false;
    // Must come before initUI(), which adds the rewards only if a gift is set.
    if (isPlayingForGift())
        gift = MiniGame_Num;
    initUI();
    return true;
}

void WinLayer::initUI()
{
    colourBar = addChild(placed(makeSprite("images/gift/colour_bar.png"), {492, 473.5f}), kShowZ);
    colourBar->setOpacity(0);
    wellDone = addChild(placed(makeSprite("images/gift/well_done.png"), {481, 513}), kShowZ);
    wellDone->setScale(0);
    nextButton = addButton("images/button/btn_next.png", kNextTag, 599);
    resetButton = addButton("images/button/btn_reset.png", kReplayTag, 358);
    if (gift)
        addRewards();
}

Ref<Button> WinLayer::addButton(const std::string& picture, int tag, float x)
{
    const auto button = makeButton(picture, tag, std::bind_front(&WinLayer::touchEvent, this));
    // The buttons wait far below the screen until uiAction() brings them in.
    return addChild(placed(button, {x, -835}), kShowZ);
}

void WinLayer::addRewards()
{
    if (gift == kHotDogGift)
        logDebug("---%s", rewardPicture(1, kLockedLook).c_str());
    // Raised before each use, so the first reward gets number and tag 1; itemShowAction() takes
    // the 1 off again to find its place.
    int number = 0;
    for (const Vec2 start : rowOf(*gift).starts) {
        const auto reward = addChild(placed(makeSprite(rewardPicture(++number, kLockedLook)), start), kShowZ);
        reward->setTag(number);
        rewardItems.push_back(reward);
    }
}

std::string WinLayer::rewardPicture(int number, const char* look) const
{
    return format(look, *gift, items.at(*gift), number);
}

void WinLayer::onEnterStage()
{
    // Recorded as the dialog enters, so the win does not depend on the show being watched to its
    // end.
    if (gift)
        recordGiftWon(*gift);
}

void WinLayer::onTransitionFinished()
{
    XSPopLayer::onTransitionFinished();
    colorAction();
}

void WinLayer::colorAction()
{
    ActionUtils::fadeIn(*colourBar, 0.5f);
    scheduleOnce(&WinLayer::fontAction, 0.5f);
}

void WinLayer::fontAction()
{
    AudioHelp::getInstance()->playEffect("success.mp3");
    ActionUtils::scaleTo(*wellDone, 1.0f, 0.5f, [this] { sparkleAction(); });
}

void WinLayer::sparkleAction()
{
    addParticles("particle/bakeToolParticle.plist", *wellDone, wellDone->contentSize().centre(), 4)
        ->setScale(1.5f);
    // Without a gift there is nothing to unlock, so the buttons follow directly, after a longer
    // pause.
    if (gift)
        scheduleOnce(&WinLayer::itemShowAction, 0.5f);
    else
        scheduleOnce(&WinLayer::uiAction, 1.0f);
}

void WinLayer::itemShowAction()
{
    for (const Ref<Sprite>& reward : rewardItems) {
        const Vec2 place = rowOf(*gift).places[reward->tag() - 1];
        reward->run(moveTo(0.5f, AdapterScreen::getInstance()->getExactPostion(place)));
    }
    // Five rewards give 1.25 seconds and two give 0.5, which is just the length of the move, so
    // the unlocking does not begin before they have arrived.
    scheduleOnce(&WinLayer::itemChangeAction, 0.25f * static_cast<float>(rewardItems.size()));
}

void WinLayer::itemChangeAction()
{
    for (const Ref<Sprite>& reward : rewardItems) {
        // Holds a plain pointer because the sprite runs the action that contains this function; a
        // Ref here would let the sprite keep itself alive.
        const auto unlock = [this, sprite = reward.get()] {
            sprite->setPicture(rewardPicture(sprite->tag(), kUnlockedLook));
            AudioHelp::getInstance()->playEffect("light.mp3");
        };
        // Reward n waits n times 0.5 seconds, swells for 0.25, changes its picture at its largest
        // and shrinks back. The third one starts at 1.5 seconds, changes at 1.75 and is done at 2.
        reward->run(sequence(delay(0.5f * static_cast<float>(reward->tag())),
                             scaleTo(0.25f, rowOf(*gift).swell), call(unlock), scaleTo(0.25f, 1.0f)));
    }
    // With five rewards this is 2.5 seconds, the moment at which the last one starts to swell, so
    // the buttons come in during the last unlocking.
    scheduleOnce(&WinLayer::uiAction, 0.5f * static_cast<float>(rewardItems.size()));
}

void WinLayer::uiAction()
{
    // Repeats a burst every half second until touchEvent() unschedules it.
    schedule(&WinLayer::startAction, 0.5f);
    ActionUtils::dropOut(*nextButton, {0, 1000}, 1.0f);
    ActionUtils::dropOut(*resetButton, {0, 1000}, 1.0f);
    for (const float seconds : {0.0f, 1.7f, 3.4f})
        ActionUtils::delayTimeAction(*this, seconds,
                                     [] { AudioHelp::getInstance()->playEffect("flower.mp3"); });
}

void WinLayer::startAction()
{
    // Gives x from 100 to 899 and y from 100 to 599, which keeps the bursts away from the left and
    // lower edges.
    const Vec2 place{lrand48() % 800 + 100, lrand48() % 500 + 100};
    addBriefParticles("particle/Flow.plist", *this, AdapterScreen::getInstance()->getExactPostion(place), 2,
                      0.5f);
}

void WinLayer::touchEvent(const Button& sender, TouchPhase phase)
{
    // Stands before the check of the phase, so the bursts stop at the first touch event and not
    // only when a button is released.
    unschedule(&WinLayer::startAction);
    if (phase != TouchPhase::Ended)
        return;
    if (sender.tag() == kReplayTag)
        enterChosenMiniGame();
    else
        goOn();
}

void WinLayer::goOn()
{
    // Free play leads back to the mini-game menu, and so does a game for a gift once all task
    // items are unlocked.
    if (MiniGame_Num == kFreePlay || TaskItemController::getInstance()->isAllTaskItemUnlock())
        SceneManager::getInstance()->enterSelectMiniGameScene(true);
    else
        SceneManager::getInstance()->enterSelectGifiScene(true);
}
