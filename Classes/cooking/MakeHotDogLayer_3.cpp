/*
 * Takes three sausages through the oven as one batch. Each drop goes through load and onLanded;
 * the third landing arms the slide switch, which starts the baking, and onFoodDone arms it again
 * to end it. The plate then loops through showPlate, deliver, hidePlate and onPlateGone until all
 * three are gone. busy and unloading decide what a drop means, and count is used twice: for
 * sausages loaded, then for sausages delivered.
 */
#include "Classes/cooking/MakeHotDogLayer_3.h"

#include "Classes/BaseScene.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/SceneManager.h"
#include "Classes/cooking/HotDogType.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr CookingTimer::Style kOvenTimer{.zOrder = 101, .shakeStrength = 2.0f, .leaveSeconds = 1.0f};
constexpr int kHandZ = 35;
constexpr Vec2 kHintHeight{0, 150};
constexpr int kCookedPictureTag = 1;
// Indexed by sausage tag: the one tagged 0 takes 8 seconds to brown, the other two 5.
constexpr std::array kBrowningSeconds{8.0f, 5.0f, 5.0f};
constexpr float kPlateSeconds = 0.5f;

} // namespace

Ref<Scene> MakeHotDogLayer_3::createScene()
{
    return sceneAround<MakeHotDogLayer_3>();
}

bool MakeHotDogLayer_3::init()
{
    if (!TrayStep::init({}, kOvenTimer))
        return false;
    initUI();
    return true;
}

void MakeHotDogLayer_3::initUI()
{
    oven = addMachinePart("images/makeDog/3/oven.png", 220, 0);
    ovenFront = addMachinePart("images/makeDog/3/oven1.png", 220, kFrontZ);
    slideSwitch = create<SlideControl>("images/makeDog/3/slide_switch.png", this, kSwitchTag, 148.0f);
    ovenFront->addChild(slideSwitch)->setPosition({282, 257});
    addPlate({-300, 280});
    addTray({.zOrder = 35, .firstSausage = {176, 150}, .spacing = 50, .grip = {0, 0}},
            format("images/makeDog/3/%s1.png", chosenHotDog()));

    for (const auto& sausage : sausages) {
        sausage->addRect(areaFrom(oven->position() + kInFromRight, kSlotArea));
        // The baked look is a transparent child lying over the raw picture; startBaking fades it
        // in, and as a child it travels with the sausage to the plate.
        const auto cooked = makeSprite(format("images/makeDog/3/%s2.png", chosenHotDog()));
        cooked->setTag(kCookedPictureTag);
        cooked->setOpacity(0);
        sausage->addChild(at(cooked, {0, 0}, {0, 0}));
    }
}

void MakeHotDogLayer_3::showHand1()
{
    hand.glide(*contentLayer, kHandZ, gripOf(*sausages[1]), oven->position() + kHintHeight);
}

void MakeHotDogLayer_3::showHand2(float dy)
{
    hand.slide(*ovenFront, slideSwitch->position() + Vec2(50, 0), dy);
}

void MakeHotDogLayer_3::showHand3()
{
    hand.glide(*contentLayer, kHandZ, oven->position() + kHintHeight, plate->position() + kHintHeight);
}

void MakeHotDogLayer_3::onTouchMove(ToolSprite& tool, const Touch& touch)
{
    slideSwitch->onToolMoved(tool, touch);
}

void MakeHotDogLayer_3::onTouchMoveInRect(ToolSprite& tool, const Touch&, const Rect&, int)
{
    CookingTool& sausage = *sausages.at(tool.tag());
    // After the third landing busy stays true, so a drop made after baking but before the plate
    // stands ready does nothing.
    if (unloading)
        deliver(sausage);
    else if (!busy)
        load(sausage);
}

void MakeHotDogLayer_3::load(CookingTool& sausage)
{
    busy = true;
    play("fontin.mp3");
    aimAtPlate(sausage);
    // They stand from right to left, each a little higher than the one before.
    const auto fromMiddle = static_cast<float>(1 - count);
    // With count at 0, 1 and 2, fromMiddle is 1, 0 and -1, which gives x offsets of 64, -2 and -68
    // from the oven and 150, 140 and 130 as the next argument.
    sinkIntoSlot(sausage, oven->position() + Vec2(66 * fromMiddle - 2, 212), 140 + 10 * fromMiddle,
                 [this] { onLanded(); });
}

void MakeHotDogLayer_3::onLanded()
{
    if (++count < kSausageCount) {
        busy = false;
        return;
    }
    // Starts again from zero because hidePlate counts deliveries with the same field.
    count = 0;
    ActionUtils::moveBy(*tray, {-500, 0}, 0.5f);
    showHand2(-90);
    slideSwitch->arm([] { startLoop("machine.mp3"); }, [this] { startBaking(); });
}

void MakeHotDogLayer_3::startBaking()
{
    progressFrame->showProgressTime();
    for (const auto& sausage : sausages)
        ActionUtils::fadeIn(*sausage->childByTag(kCookedPictureTag), kBrowningSeconds.at(sausage->tag()));
}

void MakeHotDogLayer_3::onFoodDone()
{
    showHand2(90);
    slideSwitch->arm([this] { switchOff(); }, [this] { endBaking(); });
}

void MakeHotDogLayer_3::onFoodBurnt()
{
    // Without this the switch could still end the baking of a burnt batch.
    slideSwitch->disarm();
    gameOver();
}

void MakeHotDogLayer_3::switchOff()
{
    stopLoop();
    progressFrame->hideProgressTime([this] { showPlate(); });
}

void MakeHotDogLayer_3::endBaking()
{
    setSausagesUsable(true);
    sparkle(*this, oven->position() + Vec2(-30, 20));
}

void MakeHotDogLayer_3::showPlate()
{
    ActionUtils::moveBy(*plate, kPlateWayIn, kPlateSeconds, [this] {
        unloading = true;
        setSausagesUsable(true);
    });
}

void MakeHotDogLayer_3::deliver(CookingTool& sausage)
{
    // Closes the gate until showPlate's next callback, so one plate never gets a second sausage.
    unloading = false;
    delivered = refTo(sausage);
    setSausagesUsable(false);
    sausage.run(rotateBy(CookingTool::kGlideSeconds, 90));
    sausage.glideTo(plate->position(), [this] { hidePlate(); });
}

void MakeHotDogLayer_3::hidePlate()
{
    ++count;
    carryAway(*delivered, kPlateSeconds, [this] { onPlateGone(); });
}

void MakeHotDogLayer_3::onPlateGone()
{
    if (count < kSausageCount) {
        showPlate();
        return;
    }
    celebrate(*this);
    showNext();
}

void MakeHotDogLayer_3::enterFreshStep()
{
    SceneManager::getInstance()->enterMakeHotDao(MachineType::OVEN);
}
