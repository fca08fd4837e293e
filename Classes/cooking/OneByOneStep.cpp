/*
 * Runs one full turn per sausage for a cooker with a press switch. A drop goes to load or deliver
 * depending on cooked; load hands over to putIn, which must lead to showHand2 so the switch can be
 * pressed. The first press starts cooking, the timer's onFoodDone arms the second, and
 * stopCooking, showPlate, deliver and hidePlate pass control on to endTurn, which frees the
 * sausages or finishes the step.
 */
#include "Classes/cooking/OneByOneStep.h"

#include "Classes/Depends/kit/Effects.h"
#include "Classes/cooking/HotDogType.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr const char* kSwitchOff = "images/makeDog/1/switch_off.png";
constexpr const char* kSwitchOn = "images/makeDog/1/switch_on.png";
constexpr int kCookedFrame = 4;
constexpr float kPlateSeconds = 1.0f;

} // namespace

bool OneByOneStep::init(const Cooker& values)
{
    if (!TrayStep::init({}, {}))
        return false;
    cooker = values;
    machine = addMachinePart(cooker.picture, 320, 0);
    machineSwitch =
        machine->addChild(at(create<CookingTool>(kSwitchOff, this, kSwitchTag), cooker.switchPlace));
    machineSwitch->setIsMove(false);
    addPlate(cooker.plateStart);
    addTray({.zOrder = 5, .firstSausage = {148, 95}, .spacing = 40, .grip = {20, 40}},
            format("images/makeDog/1/%s0.png", chosenHotDog()));
    for (const auto& sausage : sausages)
        sausage->addRect(areaFrom(machine->position() + kInFromRight, cooker.opening));
    return true;
}

std::string OneByOneStep::sausagePicture(int frame) const
{
    return format("%s/%s%d.png", cooker.sausageFolder, chosenHotDog(), frame);
}

void OneByOneStep::onTouchDown(ToolSprite& tool, const Touch& touch)
{
    TrayStep::onTouchDown(tool, touch);
    if (tool.tag() != kSwitchTag)
        return;
    machineSwitch->setUsable(false);
    switchOn = !switchOn;
    machineSwitch->setPicture(switchOn ? kSwitchOn : kSwitchOff);
    switchOn ? startCooking() : stopCooking();
}

void OneByOneStep::onTouchMoveInRect(ToolSprite& tool, const Touch&, const Rect&, int)
{
    // Locks the sausages for the rest of the turn; offerCookedSausage frees just the current one,
    // so a drop with cooked set can be no other.
    setSausagesUsable(false);
    cooked ? deliver() : load(*sausages.at(tool.tag()));
}

void OneByOneStep::load(CookingTool& sausage)
{
    play("fontin.mp3");
    current = refTo(sausage);
    aimAtPlate(sausage);
    putIn(sausage);
    // count rises after delivery, so it still excludes this sausage: one short of the total means
    // the tray is now empty.
    if (count == kSausageCount - 1)
        ActionUtils::fadeOut(*tray, 1.0f);
}

void OneByOneStep::showHand2()
{
    hand.pulse(*machine, machineSwitch->position() + Vec2(50, 0));
    machineSwitch->setUsable(true);
}

void OneByOneStep::startCooking()
{
    startLoop("machine.mp3");
    progressFrame->showProgressTime();
    // The doubled percent sign survives this format call as %d, which leaves a pattern for
    // numberedPictures to fill in.
    const std::string frames = format("%s/%s%%d.png", cooker.sausageFolder, chosenHotDog());
    current->run(animate(numberedPictures(frames, 0, kCookedFrame - 1, 0.5f, 20)));
    onSwitchedOn();
}

void OneByOneStep::stopCooking()
{
    stopLoop();
    progressFrame->hideProgressTime([this] { showPlate(); });
    // The frame animation has to stop first, or it could replace the cooked picture.
    current->stopAllActions();
    current->setPicture(sausagePicture(kCookedFrame));
    sparkle(*this, machine->position() + cooker.sparklePlace);
    cooked = true;
    onSwitchedOff(*current);
}

void OneByOneStep::onFoodBurnt()
{
    machineSwitch->setUsable(false);
    current->stopAllActions();
    current->setPicture(cooker.burntPicture);
    addSmoke(*current, {117, 0});
}

void OneByOneStep::showPlate()
{
    ActionUtils::moveBy(*plate, kPlateWayIn, kPlateSeconds, [this] { offerCookedSausage(); });
}

void OneByOneStep::offerCookedSausage()
{
    onPlateArrived();
    current->setUsable(true);
}

void OneByOneStep::deliver()
{
    // The next drop must load a new sausage again.
    cooked = false;
    current->glideTo(plate->position(), [this] { hidePlate(); });
}

void OneByOneStep::hidePlate()
{
    ++count;
    carryAway(*current, kPlateSeconds, [this] { endTurn(); });
}

void OneByOneStep::endTurn()
{
    if (count == kSausageCount)
        finish();
    else
        setSausagesUsable(true);
}
