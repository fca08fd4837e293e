/*
 * Brings on the machine, the tray and the sausages, and later takes the plate away.
 * MaterialComing1() slides and fades in the scenery, the next three pop in one sausage each, and
 * startPlaying() hands over to the player. addTray() has to come before this chain, which uses the
 * tray and the sausages unchecked, and addPlate() before aimAtPlate() and carryAway().
 */
#include "Classes/cooking/TrayStep.h"

#include "Classes/SceneManager.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.25f;

} // namespace

Ref<Sprite> TrayStep::addMachinePart(const std::string& path, float y, int zOrder)
{
    const auto part = placed(makeSprite(path), {-690, y}, kAnchorCenter, kBorderRight);
    // MaterialComing1() moves just the parts in this list, so one added after that call would stay
    // beyond the edge.
    machineParts.push_back(part);
    return addToContentLayer(part, zOrder);
}

void TrayStep::addTray(const TrayLayout& layout, const std::string& sausagePicture)
{
    tray = placed(makeSprite("images/select/plates1.png"), {200, 180}, kAnchorCenter, kBorderLeft,
                  kBorderBottom);
    addToContentLayer(tray, layout.zOrder)->setOpacity(0);
    grip = layout.grip;

    Vec2 place = layout.firstSausage;
    // With a first height of 100 and a spacing of 40 the sausages lie at 100, 60 and 20. The index
    // is also the tool's tag, by which isSausage() and onTouchDown() find it again.
    for (int index = 0; index < kSausageCount; ++index, place.y -= layout.spacing) {
        // Their pictures overlap, so each keeps a z of its own: a touch then takes the sausage it is on.
        sausages[index] = tray->addChild(at(create<CookingTool>(sausagePicture, this, index), place), index);
        sausages[index]->setScale(0);
    }
    sausage1Start = sausages[1]->position();
}

void TrayStep::addPlate(Vec2 point)
{
    plate = placed(makeSprite("images/makeDog/sausage_plate.png"), point, kAnchorCenter, kBorderLeft,
                   kBorderBottom);
    addToContentLayer(plate, 2);
    // The plate is still off the screen here, so its target area is worked out for the place where
    // it will stand.
    plateArea = areaOfPlateAt(plate->position() + kPlateWayIn);
}

void TrayStep::MaterialComing1()
{
    swish();
    for (const auto& part : machineParts)
        ActionUtils::moveByEaseBack(*part, kInFromRight, 1.0f);
    ActionUtils::fadeIn(*tray, 1.0f);
    // The scenery takes one second, which leaves half a second of rest before the first sausage.
    ActionUtils::delayTimeAction(*this, 1.5f, [this] { MaterialComing2(); });
}

void TrayStep::MaterialComing2()
{
    popIn(*sausages[0], kPopSeconds, [this] { MaterialComing3(); });
}

void TrayStep::MaterialComing3()
{
    popIn(*sausages[1], kPopSeconds, [this] { MaterialComing4(); });
}

void TrayStep::MaterialComing4()
{
    popIn(*sausages[2], kPopSeconds, [this] { startPlaying(); });
}

void TrayStep::startPlaying()
{
    showHand1();
    ActionUtils::jumpAction(*sausages[1], 2);
    jumpPending = true;
    setSausagesUsable(true);
}

void TrayStep::stopHop()
{
    // Only the first touch after the hop began gets past this. Later the middle sausage may have
    // been moved, and must not be put back on the tray.
    if (!std::exchange(jumpPending, false))
        return;
    sausages[1]->stopAllActions();
    sausages[1]->setPosition(sausage1Start);
}

void TrayStep::onTouchDown(ToolSprite& tool, const Touch& touch)
{
    // First, or a sausage caught in mid-hop would glide back into the air.
    stopHop();
    TimedStep::onTouchDown(tool, touch);
    if (isSausage(tool))
        sausages[tool.tag()]->raise();
}

void TrayStep::onTouchUp(ToolSprite& tool, const Touch& touch)
{
    if (tool.tag() != kSwitchTag)
        TimedStep::onTouchUp(tool, touch);
}

Vec2 TrayStep::gripOf(const CookingTool& sausage) const
{
    // The grip is added in the sausage's own space, so toWorld() carries it along with the
    // sausage's placing.
    return sausage.toWorld(sausage.contentSize().centre() + grip);
}

void TrayStep::setSausagesUsable(bool usable)
{
    for (const auto& sausage : sausages)
        sausage->setUsable(usable);
}

void TrayStep::aimAtPlate(CookingTool& sausage) const
{
    sausage.clearRectVector();
    sausage.addRect(plateArea);
}

void TrayStep::carryAway(CookingTool& sausage, float seconds, Step then)
{
    ActionUtils::moveBy(*plate, -kPlateWayIn, seconds, std::move(then));
    // The sausage makes the same move in the same time as the plate, and so seems to lie on it.
    sausage.run(sequence(moveBy(seconds, -kPlateWayIn), hide()));
}

void TrayStep::enterNextScreen()
{
    SceneManager::getInstance()->enterMakeBread(BreadStep::TOASTING);
}
