/*
 * Runs a round as a chain in which each step starts the next. Tapping the invitation leads to
 * "ready", "go", the falling panel and the ticking count. The round then ends in win, when the
 * food is finished in time, or in runOutOfTime; after a failure the rest may be eaten without a
 * clock. Both ways lead to the eat-again button and startNextRound. The bubble's tag holds which
 * message is showing, while countdownValue, timeUp and foodFinished decide how a report of
 * finished food is taken.
 */
#include "Classes/decorating/EatChallenge.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/Effects.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr const char* kHappyFace = "images/dec/good.png";
constexpr const char* kSorryFace = "images/dec/bad.png";
constexpr float kTickSeconds = 1.0f;
constexpr float kCelebrationSeconds = 3.0f;
constexpr Vec2 kPanelDrop{0, -1000};
constexpr Vec2 kEatAgainDrop{0, -500};

/// Hangs a node from the middle of the top edge; a negative distance is above the screen.
template <class T>
Ref<T> belowTop(Ref<T> node, float distance)
{
    return placed(std::move(node), {480, distance}, {0.5f, 1}, kBorderCenter, kBorderTop);
}

} // namespace

bool EatChallenge::init(Node& eatingScreen, Ref<EatableFood> meal, Ref<Drink> cup, Ref<Button> share)
{
    // A plain pointer, because the eating screen holds the challenge; a Ref back to it would keep
    // both alive for good.
    screen = &eatingScreen;
    food = std::move(meal);
    drink = std::move(cup);
    shareButton = std::move(share);

    eatAgainButton = addChild(belowTop(makeTool("images/dec/eat again.png", this, kEatAgain), -400), 20);
    eatAgainButton->setIsMove(false);
    eatAgainButton->cancelEvent(true);
    addCountdownPanel();
    addBubble();
    showNomorTip();
    return true;
}

void EatChallenge::addCountdownPanel()
{
    countBg = addChild(belowTop(makeSprite("images/dec/countDown/count_bg.png"), -950), 20);
    // putPanelAway returns to this height, since the panel may be stopped anywhere on its way. It
    // hangs at -950, so the drop of 1000 brings it to 50 below the top edge.
    panelHomeY = countBg->position().y;
    countDigit = countBg->addChild(at(create<Sprite>(), countBg->contentSize().centre()));
    showCount();
}

void EatChallenge::addBubble()
{
    tipBubble = addChild(belowTop(makeTool("images/dec/bg.png", this, kInvitation), 50), 10);
    tipBubble->setIsMove(false);
    tipBubble->run(pulse(0.5f, 1.1f, 1.0f));
    tipFace = tipBubble->addChild(at(create<Sprite>(), {0, 0}, {0, 0}));
    tipText = tipBubble->addChild(at(create<Sprite>(), {0, 0}, {0, 0}));

    // A touch anywhere else answers the bubble too, and then goes on to the cup and the food.
    listenToTouches({.began = [this](const Touch&) {
        if (tipActive())
            onBubbleTapped();
        return false;
    }});
}

void EatChallenge::setPaused(bool pauses)
{
    paused = pauses;
    tipBubble->cancelEvent(paused);
    // The button stays shut after a pause unless it is on offer, or it could be used while it is
    // still dropping.
    eatAgainButton->cancelEvent(paused || !eatAgainOffered);
    if (paused)
        unschedule(&EatChallenge::startTimeAction);
    else if (countdownRunning)
        schedule(&EatChallenge::startTimeAction, kTickSeconds);
}

void EatChallenge::onTouchDown(ToolSprite& tool, const Touch&)
{
    // Both tools report here. The bubble's tag changes with its state, so it is recognised by not
    // being the button.
    if (tool.tag() == kEatAgain)
        startNextRound();
    else
        onBubbleTapped();
}

// --- The bubble.

void EatChallenge::showNomorTip()
{
    showBubble(kInvitation, kHappyFace, "images/dec/tips_txt1.png");
    tipBubble->forEachInDrawingOrder([](Node& part) { ActionUtils::fadeIn(part, 1.0f); });
}

void EatChallenge::showTips(bool win)
{
    if (win)
        showBubble(kWon, kHappyFace, "images/dec/tips_txt2.png");
    else
        showBubble(kFailed, kSorryFace, "images/dec/tips_txt3.png");
    AudioHelp::getInstance()->playEffect(win ? "win.mp3" : "failed.mp3");
}

void EatChallenge::showBubble(Tag state, const char* face, const char* text)
{
    tipBubble->setTag(state);
    tipFace->setPicture(face);
    tipText->setPicture(text);
    tipBubble->setVisible(true);
}

void EatChallenge::onBubbleTapped()
{
    tipBubble->setVisible(false);
    // The tag set by showBubble tells which message has been tapped away.
    switch (tipBubble->tag()) {
    case kInvitation:
        shareButton->setEnabled(false);
        readyAction();
        break;
    case kWon:
        celebrate(*screen);
        dropEatAgainButton(kCelebrationSeconds);
        break;
    // With timeUp cleared, the next report from the food is heeded again. The count is still 0, so
    // it brings the button and not a win.
    case kFailed:
        timeUp = false;
        food->setEatable(true);
        break;
    }
}

// --- The countdown.

void EatChallenge::readyAction()
{
    shout("images/dec/ready.png", "ready.mp3", [this] { goAction(); });
}

void EatChallenge::goAction()
{
    shout("images/dec/go.png", "go.mp3", [this] { timeAction(); });
}

void EatChallenge::shout(const char* picture, const char* sound, std::function<void()> then)
{
    const auto word = addChild(placed(makeSprite(picture), {480, 320}), 20);
    word->setScale(0);
    // The word takes a second to grow and settle, then leaves and starts the next step. With
    // "ready", "go" and the panel's drop, counting begins about three seconds after the tap.
    word->run(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1.1f), removeSelf(), call(std::move(then))));
    shoutedWord = word;
    AudioHelp::getInstance()->playEffect(sound);
}

void EatChallenge::timeAction()
{
    showCount();
    ActionUtils::moveByEaseBack(*countBg, kPanelDrop, 1.0f, [this] { startCounting(); });
}

void EatChallenge::startCounting()
{
    food->setEatable(true);
    shareButton->setEnabled(true);
    countdownRunning = true;
    schedule(&EatChallenge::startTimeAction, kTickSeconds);
}

void EatChallenge::startTimeAction()
{
    AudioHelp::getInstance()->playEffect("clock.mp3");
    // The verdict falls with the tick, though the digit takes a moment to show it.
    timeUp = --countdownValue == 0;
    // Ticking stops at once, at the tenth tick of a count from 10. The bubble follows only after
    // the digit has changed and the panel has shaken.
    if (timeUp)
        stopCounting();
    countDigit->run(sequence(scaleTo(0.25f, 1.3f), call([this] {
                                 showCount();
                                 if (timeUp)
                                     ActionUtils::shakeCup(*countBg, 3, [this] { runOutOfTime(); });
                             })));
}

void EatChallenge::showCount()
{
    // Undoes the swelling to 1.3 that comes before each change of the digit.
    countDigit->setScale(1);
    countDigit->setPicture(format("images/dec/countDown/count_%d.png", countdownValue));
}

void EatChallenge::stopCounting()
{
    countdownRunning = false;
    unschedule(&EatChallenge::startTimeAction);
}

void EatChallenge::runOutOfTime()
{
    food->setEatable(false);
    putPanelAway();
    showTips(false);
}

void EatChallenge::putPanelAway()
{
    countBg->stopAllActions();
    countDigit->stopAllActions();
    countBg->setPosition({countBg->position().x, panelHomeY});
}

// --- The end of a round.

void EatChallenge::onFoodFinished()
{
    food->setEatable(false);
    // After time has run out the report is dropped without setting foodFinished, so a later one
    // can still end the round. The exchange lets one report through and turns away repeats.
    if (timeUp || std::exchange(foodFinished, true))
        return;
    if (countdownValue > 0)
        win();
    else
        dropEatAgainButton(0);
}

/// Food that was eatable early can be finished before the count has begun, so its start is called off too.
void EatChallenge::win()
{
    // The reference is weak because the word removes itself; by now it may be gone.
    if (const auto word = shoutedWord.lock())
        word->removeFromParent();
    if (!paused)
        shareButton->setEnabled(true);
    // Below zero, so a further tick could not reach 0 and declare a failure. putPanelAway also
    // stops the digit's action, which would otherwise ask for a picture numbered -100.
    countdownValue = kCountAfterWin;
    stopCounting();
    putPanelAway();
    showTips(true);
}

void EatChallenge::dropEatAgainButton(float wait)
{
    eatAgainButton->run(sequence(delay(wait), moveBy(1.0f, kEatAgainDrop), call([this] { eatAgain(); })));
}

void EatChallenge::eatAgain()
{
    drink->finish();
    food->clearAway();
    // Set before the button is opened. If a pause is on, the button stays shut now, and the end of
    // the pause opens it because of this flag.
    eatAgainOffered = true;
    eatAgainButton->cancelEvent(paused);
    eatAgainButton->run(swell(0.5f, 1.1f));
}

void EatChallenge::startNextRound()
{
    eatAgainOffered = false;
    eatAgainButton->cancelEvent(true);
    // Ends the swelling, which may stop at any size, so the scale is set back. The move then
    // reverses the drop and takes the button from 100 below the top edge to 400 above it.
    eatAgainButton->stopAllActions();
    eatAgainButton->setScale(1);
    ActionUtils::moveBy(*eatAgainButton, -kEatAgainDrop, 0.2f);

    countdownValue = kSeconds;
    foodFinished = false;
    food->serve();
    drink->refill();
    showNomorTip();
}
