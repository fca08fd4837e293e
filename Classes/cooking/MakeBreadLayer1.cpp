/*
 * Plays the toasting as a chain of callbacks, in which each stage starts the next. After the entry
 * the bun is dragged to the toaster and sinks in, and the lever starts the sound and the timer.
 * When the timer reports the food done, the lever is armed again to end the toasting, and the bun
 * can go to the plate. The toasted flag tells the two drags of the bun apart.
 */
#include "Classes/cooking/MakeBreadLayer1.h"

#include "Classes/BaseScene.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/SceneManager.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr CookingTimer::Style kToasterTimer{.zOrder = 50};
constexpr int kBunTag = 0;
constexpr int kLeverTag = 1;
constexpr int kToasterArea = 0;
constexpr int kPlateArea = 1;
/// In the content layer, so that a dialog covers the hand.
constexpr int kHandZ = 50;
constexpr Vec2 kHandOnBun{50, 50};

Ref<Sprite> toasterPart(const std::string& path)
{
    return placed(makeSprite(path), {-690, 320}, kAnchorCenter, kBorderRight);
}

} // namespace

Ref<Scene> MakeBreadLayer1::createScene()
{
    return sceneAround<MakeBreadLayer1>();
}

bool MakeBreadLayer1::init()
{
    if (!TimedStep::init({}, kToasterTimer))
        return false;
    initUI();
    return true;
}

void MakeBreadLayer1::initUI()
{
    toaster = addToContentLayer(toasterPart("images/makeBread/1/hotdog toaster.png"));
    toasterFront = addToContentLayer(toasterPart("images/makeBread/1/hotdog toaster_1.png"), kFrontZ);
    lever = create<SlideControl>("images/makeBread/1/hotdog toaster_button.png", this, kLeverTag, 138.0f);
    toasterFront->addChild(lever)->setPosition({404, 320});

    plate = placed(makeSprite("images/makeBread/1/plate0.png"), {200, 180}, kAnchorCenter, kBorderLeft,
                   kBorderBottom);
    addToContentLayer(plate, 35)->setOpacity(0);
    bun = plate->addChild(at(create<CookingTool>("images/makeBread/1/bun0.png", this, kBunTag), {207, 129}));
    bun->setScale(0);
    // The toaster still waits beyond the edge, so its way in is added to get the final place. The
    // order of these two calls gives the areas their indices, kToasterArea and kPlateArea.
    bun->addRect(areaFrom(toaster->position() + kInFromRight, kSlotArea));
    bun->addRectByNode(*plate);
}

void MakeBreadLayer1::MaterialComing1()
{
    swish();
    // Both halves need the same way and time, or they would come apart with the bun's slot between
    // them. The lever is a child of the front and comes along.
    ActionUtils::moveByEaseBack(*toaster, kInFromRight, 1.0f);
    ActionUtils::moveByEaseBack(*toasterFront, kInFromRight, 1.0f);
    ActionUtils::fadeIn(*plate, 1.0f);
    ActionUtils::delayTimeAction(*this, 1.5f, [this] { MaterialComing2(); });
}

void MakeBreadLayer1::MaterialComing2()
{
    popIn(*bun, 0.25f, [this] { MaterialComing3(); });
}

void MakeBreadLayer1::showHand1()
{
    hand.glide(*contentLayer, kHandZ, bun->position() + kHandOnBun, toaster->position() + kSlotArea.centre());
    bun->setUsable(true);
}

void MakeBreadLayer1::onTouchDown(ToolSprite& tool, const Touch& touch)
{
    TimedStep::onTouchDown(tool, touch);
    if (tool.tag() == kBunTag)
        bun->raise();
}

void MakeBreadLayer1::onTouchMove(ToolSprite& tool, const Touch& touch)
{
    lever->onToolMoved(tool, touch);
}

void MakeBreadLayer1::onTouchMoveInRect(ToolSprite&, const Touch&, const Rect&, int index)
{
    // The bun starts on the plate, so that area must not count before toasting, nor the toaster
    // after it.
    if (index == kToasterArea && !toasted)
        putIn();
    else if (index == kPlateArea && toasted)
        serve();
}

void MakeBreadLayer1::onTouchUp(ToolSprite& tool, const Touch& touch)
{
    // The lever is left out, because gliding back would undo its slide.
    if (tool.tag() == kBunTag)
        TimedStep::onTouchUp(tool, touch);
}

void MakeBreadLayer1::putIn()
{
    ActionUtils::moveBy(*plate, -kPlateWayIn, 0.5f);
    sinkIntoSlot(*bun, toaster->position() + Vec2(0, 212), 150, [this] { onLanded(); });
}

void MakeBreadLayer1::onLanded()
{
    bun->setPicture("images/makeBread/1/bun1.png");
    bun->setRotation(180);
    showHand2(-90);
    lever->arm({}, [this] { startToasting(); });
}

void MakeBreadLayer1::showHand2(float dy)
{
    hand.slide(*toasterFront, lever->position() + Vec2(50, 0), dy);
}

void MakeBreadLayer1::startToasting()
{
    startLoop("machine.mp3");
    progressFrame->showProgressTime();
    // The browning is a second picture that fades in over the bun. It is complete after 5 seconds,
    // before the food is reported done: the timer needs 1 second to drop in and 5.2 to count.
    const auto browned = bun->addChild(at(makeSprite("images/makeBread/1/bun1_0.png"), {0, 0}, {0, 0}), 5);
    browned->setOpacity(0);
    ActionUtils::fadeIn(*browned, 5.0f);
}

void MakeBreadLayer1::onFoodDone()
{
    showHand2(90);
    // From here the player has the remaining 48 ticks, 4.8 seconds, before the bun burns.
    lever->arm([this] { switchOff(); }, [this] { endToasting(); });
}

void MakeBreadLayer1::onFoodBurnt()
{
    // A late push of the lever must not end the toasting as a success.
    lever->disarm();
    // Takes off the browned picture, which would cover the burnt one. It has to come before the
    // smoke is added to the bun.
    bun->removeAllChildren();
    bun->setPicture("images/makeBread/1/bun1_1.png");
    // The bun stands on its head: this is its lower end, from where the cloud stays on the screen.
    addSmoke(*bun, {97, 264}).setRotation(180);
}

void MakeBreadLayer1::switchOff()
{
    stopLoop();
    // Ends the count at once, so the bun can no longer burn while the lever finishes its way.
    progressFrame->hideProgressTime();
    // Brings the plate back by the same 500 that putIn sent it away.
    ActionUtils::moveBy(*plate, kPlateWayIn, 0.5f);
}

void MakeBreadLayer1::endToasting()
{
    // From now on onTouchMoveInRect answers to the plate instead of the toaster.
    toasted = true;
    sparkle(*this, toaster->position() + Vec2(-30, 20));
    showHand3();
}

void MakeBreadLayer1::showHand3()
{
    hand.glide(*contentLayer, kHandZ, bun->position() + kHandOnBun, plate->position());
    bun->setUsable(true);
}

void MakeBreadLayer1::serve()
{
    // Ends the drag, so that the finger does not pull against the glide. The bun also stays
    // unusable afterwards, as the end of a glide does not change this.
    bun->setUsable(false);
    // Takes as long as the glide, so the turn from 180 to 90 degrees ends as the bun arrives.
    bun->run(rotateBy(CookingTool::kGlideSeconds, -90));
    bun->glideTo(plate->position(), [this] { finish(); });
}

void MakeBreadLayer1::enterFreshStep()
{
    SceneManager::getInstance()->enterMakeBread(BreadStep::TOASTING);
}

void MakeBreadLayer1::enterNextScreen()
{
    SceneManager::getInstance()->enterMakeBread(BreadStep::CUTTING);
}
