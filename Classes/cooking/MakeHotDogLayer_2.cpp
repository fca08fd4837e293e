/*
 * Adds a cover to the turn that OneByOneStep runs, between the sausage landing and the switch
 * being armed. putIn ends in showHand3, which makes the cover usable; dropping the cover calls
 * putCoverOn, and that calls showHand2 to arm the switch. After cooking, showPlate sends the cover
 * back to coverHome so the next turn finds it where the first one did.
 */
#include "Classes/cooking/MakeHotDogLayer_2.h"

#include "Classes/BaseScene.h"
#include "Classes/SceneManager.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kCoverTag = 4;

// These are counted from the grill's centre.
constexpr Rect kGrillArea{-60, 110, 120, 90};
/// A sausage is taken on the near part of the grate as well, where it will lie.
constexpr Rect kNearGrate{-110, -10, 180, 120};
constexpr Vec2 kSausagePlace{-20, 0};
constexpr Vec2 kHintTarget{50, 160};

} // namespace

Ref<Scene> MakeHotDogLayer_2::createScene()
{
    return sceneAround<MakeHotDogLayer_2>();
}

bool MakeHotDogLayer_2::init()
{
    if (!OneByOneStep::init({
            .picture = "images/makeDog/2/rostbratwurst.png",
            .sausageFolder = "images/makeDog/2",
            .burntPicture = "images/makeDog/2/sausage_burnt0.png",
            .switchPlace = {164, 53},
            .plateStart = {-350, 280},
            .opening = kGrillArea,
            .sparklePlace = {-30, 0},
        }))
        return false;
    initUI();
    return true;
}

void MakeHotDogLayer_2::initUI()
{
    // init runs before the parts slide in, so the areas are laid out around the place the grill
    // will have once kInFromRight has been added.
    const Vec2 grillPlace = machine->position() + kInFromRight;
    grillFront = addMachinePart("images/makeDog/2/rostbratwurst1.png", 320, 20);
    for (const auto& sausage : sausages)
        sausage->addRect(areaFrom(grillPlace, kNearGrate));

    cover = create<CookingTool>("images/makeDog/2/cover.png", this, kCoverTag);
    addToContentLayer(placed(cover, {-600, 300}, kAnchorCenter, kBorderLeft, kBorderBottom), 25);
    cover->addRect(areaFrom(grillPlace, kGrillArea));
    // MaterialComing1 slides the cover by the same offset, so this is its resting place on screen,
    // and showPlate can return it there from anywhere.
    coverHome = cover->position() + kInFromLeft;
}

void MakeHotDogLayer_2::MaterialComing1()
{
    OneByOneStep::MaterialComing1();
    ActionUtils::moveByEaseBack(*cover, kInFromLeft, 1.0f);
}

void MakeHotDogLayer_2::showHand1()
{
    hand.glide(*contentLayer, kHandZ, gripOf(*sausages[1]), machine->position() + kHintTarget);
}

void MakeHotDogLayer_2::onTouchMoveInRect(ToolSprite& tool, const Touch& touch, const Rect& area, int index)
{
    // The base class uses the tag as an index into the sausages, so the cover's tag of 4 must be
    // caught before it gets there.
    if (tool.tag() == kCoverTag)
        putCoverOn();
    else
        OneByOneStep::onTouchMoveInRect(tool, touch, area, index);
}

void MakeHotDogLayer_2::putIn(CookingTool& sausage)
{
    sausage.setPicture(sausagePicture(1));
    sausage.run(sineIn(rotateBy(CookingTool::kGlideSeconds, 10)));
    sausage.glideTo(machine->position() + kSausagePlace, [this] { showHand3(); });
}

void MakeHotDogLayer_2::showHand3()
{
    hand.glide(*contentLayer, kHandZ, cover->position(), machine->position() + kHintTarget);
    cover->setUsable(true);
}

void MakeHotDogLayer_2::putCoverOn()
{
    cover->setUsable(false);
    cover->glideTo(machine->position() + Vec2(2, 170));
    // The switch is armed straight away, while the cover may still be gliding.
    showHand2();
}

void MakeHotDogLayer_2::showPlate()
{
    OneByOneStep::showPlate();
    ActionUtils::moveTo(*cover, coverHome, 1.0f);
}

void MakeHotDogLayer_2::showHand4()
{
    hand.glide(*contentLayer, kHandZ, machine->position() + kSausagePlace + grip, plate->position() + grip);
}

void MakeHotDogLayer_2::enterFreshStep()
{
    SceneManager::getInstance()->enterMakeHotDao(MachineType::GRILL);
}
