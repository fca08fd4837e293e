/*
 * Fits the hot dog machine into the turn that OneByOneStep runs for each sausage: it supplies
 * pictures, offsets and hand hints, and the base class calls its hooks. Loading calls putIn, whose
 * landing callback arms the switch through showHand2; the two switch presses then swap the
 * machine's picture, and the plate's arrival brings the last hint.
 */
#include "Classes/cooking/MakeHotDogLayer_1.h"

#include "Classes/BaseScene.h"
#include "Classes/SceneManager.h"

using namespace engine;

namespace {

constexpr const char* kMachineOff = "images/makeDog/1/hotdog_machine.png";
constexpr const char* kMachineOn = "images/makeDog/1/hotdog_machine1.png";
/// Where a finger holds a sausage over the rollers, from the machine's centre.
constexpr Vec2 kRollers{-30, -40};

} // namespace

Ref<Scene> MakeHotDogLayer_1::createScene()
{
    return sceneAround<MakeHotDogLayer_1>();
}

bool MakeHotDogLayer_1::init()
{
    return OneByOneStep::init({
        .picture = kMachineOff,
        .sausageFolder = "images/makeDog/1",
        .burntPicture = "images/makeDog/1/sausage_burnt.png",
        .switchPlace = {204, 86},
        .plateStart = {-300, 310},
        .opening = {-140, -90, 250, 90},
        .sparklePlace = {-30, -90},
    });
}

void MakeHotDogLayer_1::showHand1()
{
    hand.glide(*contentLayer, kHandZ, gripOf(*sausages[1]), machine->position() + kRollers);
}

void MakeHotDogLayer_1::putIn(CookingTool& sausage)
{
    sausage.glideTo(machine->position() + Vec2(-30, -110), [this] { showHand2(); });
}

void MakeHotDogLayer_1::onSwitchedOn()
{
    machine->setPicture(kMachineOn);
}

void MakeHotDogLayer_1::onSwitchedOff(CookingTool& sausage)
{
    machine->setPicture(kMachineOff);
    // By now the glide from putIn has landed, since its callback is what first arms the switch, so
    // this 30-unit lift starts from the sausage's resting place.
    sausage.setPosition(sausage.position() + Vec2(0, 30));
}

void MakeHotDogLayer_1::showHand3()
{
    hand.glide(*contentLayer, kHandZ, machine->position() + kRollers, plate->position() + grip);
}

void MakeHotDogLayer_1::enterFreshStep()
{
    SceneManager::getInstance()->enterMakeHotDao(MachineType::HOT_DOG_MACHINE);
}
