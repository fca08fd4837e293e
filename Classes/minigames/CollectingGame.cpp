/*
 * Spawns objects on one timer and runs down the clock on another, while a derived game decides
 * what is spawned and when an object is caught. A caught object goes through takeOutOfPlay(); if
 * it is wanted, its icon flies to the counter, and the arrival is what counts. A bomb leads from
 * freeze() through a chain of blasts to restartBubble(), and after a pause to resumeSpawning().
 * The list of objects in play is what freezing, restarting and ending the game work on.
 */
#include "Classes/minigames/CollectingGame.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/XSPopLayer.h"
#include "Classes/SceneManager.h"
#include "engine/Engine.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr int kWantedOfEachKind = 5;
constexpr float kSpawnSeconds = 0.5f;
// A full bar of 100 percent lasts 80 seconds.
constexpr float kSecondsPerPercent = 0.8f;
constexpr int kLanes = 7;

/// An icon's tag is its kind; a counter's is its kind plus this, and its user data is its count.
constexpr int kFirstCounterTag = 10;
constexpr int kFirstBlastTag = 200;

std::string countPicture(int count)
{
    return format("images/minigames/count%d.png", count);
}

} // namespace

bool CollectingGame::init(const Style& gameStyle)
{
    if (!MiniGameScene::init())
        return false;
    // Must be set before addCounters(), which builds its icons from it. The copy holds only spans
    // and pointers, so the arrays and strings behind them must outlive the game.
    style = gameStyle;
    background = addToBGLayer(placed(makeSprite(style.background), {480, 320}));
    addCounters();
    progressFrame = addToContentLayer(placed(create<TimeBar>(100), {20, 320}, {0, 0.5f}, kBorderLeft), 20);
    schedule(&CollectingGame::createBubble, kSpawnSeconds);
    schedule(&CollectingGame::progressTime, kSecondsPerPercent);
    return true;
}

void CollectingGame::addCounters()
{
    collectFrame = addToContentLayer(
        placed(makeSprite("images/minigames/balloon_frame.png"), {20, 320}, {1, 0.5f}, kBorderRight), 20);
    for (int kind = 0; kind < kWantedKinds; ++kind) {
        collectFrame->addChild(at(makeSprite(countPicture(0)), {115, 64 + 105 * kind}, {1, 0}))
            ->setTag(kFirstCounterTag + kind);
        collectFrame->addChild(at(makeIcon(kind), {55, 64 + 100 * kind}, {1, 0}))->setTag(kind);
    }
}

Ref<Sprite> CollectingGame::makeIcon(int kind) const
{
    return makeSprite(format(style.iconPattern, style.kinds[kind]));
}

std::string CollectingGame::objectPicture(int kind) const
{
    return format(style.objectPattern, style.kinds[kind]);
}

void CollectingGame::progressTime()
{
    // Whole steps from 100 meet 0 exactly at the hundredth tick, which the comparison below relies
    // on.
    progressFrame->setPercentage(progressFrame->percentage() - 1);
    if (progressFrame->percentage() == 0)
        gameOver(false);
}

Ref<ToolSprite> CollectingGame::spawn(int kind, float y, Vec2 anchor)
{
    auto object = makeTool(objectPicture(kind), this, kind);
    object->setIsMove(false);
    object->startMove();
    // The lanes are 100 apart: lane 0 lies at x = 150 and lane 6 at x = 750.
    const Vec2 start{150 + 100 * (lrand48() % kLanes), y};
    objects.push_back(addToContentLayer(at(object, start, anchor), 5));
    return object;
}

void CollectingGame::takeOutOfPlay(ToolSprite& object)
{
    logDebug("toolSprite-->%d", object.tag());
    object.cancelEvent(true);
    object.setVisible(false);
    // Once off the list, the object is not set moving again by restartBubble(). It is hidden but
    // not removed from its parent, so a caller can still read its tag and position afterwards.
    std::erase(objects, refTo(object));
    if (object.tag() < kWantedKinds)
        flyToCounter(object.tag(), object.position());
}

void CollectingGame::flyToCounter(int kind, Vec2 from)
{
    // The plain kind is the tag of the icon in the frame, not of the counter. The flying copy is
    // anchored at its lower left corner, as this target is.
    const Vec2 to = collectFrame->childByTag(kind)->toWorld({0, 0});
    addToContentLayer(at(makeIcon(kind), from, {0, 0}))
        ->run(sequence(sineOut(moveTo(0.5f, to)), removeSelf(),
                       call([this, kind] { onCounterArrived(kind); })));
}

/// Counts even when the time has run out during the flight: the child did catch it.
void CollectingGame::onCounterArrived(int kind)
{
    const auto counter = collectFrame->childByTag<Sprite>(kFirstCounterTag + kind);
    const int count = counter->userData() + 1;
    // A sixth catch of a kind changes nothing. So a counter reaches five only once, and doneKinds
    // rises once for each kind.
    if (count > kWantedOfEachKind)
        return;
    counter->setUserData(count);
    counter->setPicture(countPicture(count));
    sparkle(*this, counter->toWorld({0, 0}));
    if (count == kWantedOfEachKind && ++doneKinds == kWantedKinds)
        gameOver(true);
}

void CollectingGame::freeze()
{
    // The clock's timer is left alone, so a freeze costs the player time.
    unschedule(&CollectingGame::createBubble);
    // The pause after an earlier freeze must not end in the middle of this one.
    unschedule(&CollectingGame::resumeSpawning);
    holdObjects();
}

void CollectingGame::holdObjects()
{
    for (const Ref<ToolSprite>& object : objects) {
        object->cancelEvent(true);
        object->stopMove();
    }
}

void CollectingGame::boomAction()
{
    AudioHelp::getInstance()->playEffect("bomb.mp3");
    // blastCount picks the place and the tag of this blast, and is raised only when it has
    // finished growing. With three places the tags are 200, 201 and 202.
    const auto blast = addChild(placed(makeSprite(style.blast), style.blastPlaces[blastCount]), 80);
    const auto earlierBlasts = static_cast<float>(blastCount);
    blast->setTag(kFirstBlastTag + blastCount);
    blast->setScale(0);
    // The blasts tilt by 10, 0 and -10 degrees and take 0.75, 0.65 and 0.55 seconds to grow, so
    // three of them last 1.95 seconds.
    blast->setRotation(10 - 10 * earlierBlasts);
    blast->run(
        sequence(sineIn(scaleTo(0.75f - 0.1f * earlierBlasts, 1.0f)), call([this] { nextBoomStep(); })));
}

void CollectingGame::nextBoomStep()
{
    if (++blastCount < std::ssize(style.blastPlaces))
        boomAction();
    else
        restartBubble();
}

void CollectingGame::restartBubble()
{
    // Removes the blasts from the last to the first and leaves blastCount at 0, where the next
    // bomb must start. If no blast was shown, the loop does nothing.
    while (blastCount > 0)
        childByTag(kFirstBlastTag + --blastCount)->removeFromParent();
    for (const Ref<ToolSprite>& object : objects) {
        object->cancelEvent(false);
        object->startMove();
    }
    scheduleOnce(&CollectingGame::resumeSpawning, style.resumeSeconds);
}

void CollectingGame::resumeSpawning()
{
    // The game may end during the pause, and gameOver() does not cancel this call; without the
    // check, new objects would appear behind the dialog.
    if (!over)
        schedule(&CollectingGame::createBubble, kSpawnSeconds);
}

void CollectingGame::gameOver(bool win)
{
    over = true;
    unschedule(&CollectingGame::createBubble);
    unschedule(&CollectingGame::progressTime);
    holdObjects();
    // A blast that outlasts the game still lets them move on, but nothing that they meet counts any more.
    for (const Ref<ToolSprite>& object : objects)
        object->setDelegate(nullptr);
    if (win)
        showWinDialog();
    else
        showFailDialog(kPopUpDim);
    logDebug("%s", style.endLog);
}

void CollectingGame::nextStep()
{
    hideNextButton();
    SceneManager::getInstance()->enterSelectGifiScene(false);
}
