/*
 * Lets the level in the cup sink while it is held, by running and halting the ShadeSprite that
 * shows the water. When that reaches its end, its callback calls finish, which ends the sound and
 * refuses touches until refill.
 */
#include "Classes/decorating/Drink.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/decorating/ServedFood.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kPointsPerSip = 2.86f;

} // namespace

bool Drink::init()
{
    water = create<ShadeSprite>(kWaterPicture, kWaterPicture, Vec2(0, 0), Vec2(0, 0), shde_action_down);
    if (water)
        water->endCallback = [this](ShadeSprite&) { finish(); };
    cup = addChild(placed(makeCup(water), {150, 400}, {1, 0.5f}, kBorderRight));
    cup->listenToTouches({
        .began = [this](const Touch& touch) { return TouchBegan(touch); },
        .ended = [this](const Touch& touch) { TouchEnded(touch); },
        .cancelled = [this](const Touch& touch) { TouchEnded(touch); },
    });
    return true;
}

bool Drink::TouchBegan(const Touch& touch)
{
    logDebug("drinkTouch");
    // Once this check is passed the touch is claimed even beside the cup, but only a touch on the
    // cup starts the sound and the water.
    if (!drinkEnabled || paused || !water)
        return false;
    if (cup->containsWorldPoint(touch.location)) {
        AudioHelp::getInstance()->playLoofEffect("drinking.mp3");
        water->resumAction();
    }
    return true;
}

void Drink::stopDrinking()
{
    AudioHelp::getInstance()->stopLoofEffect();
    if (water)
        water->pasuAction();
}

void Drink::finish()
{
    drinkEnabled = false;
    stopDrinking();
}

void Drink::refill()
{
    drinkEnabled = true;
    if (water)
        water->resetScrSprite();
}

void Drink::drinkWater(ProgressBar& level)
{
    // The bar loses one percent and moves down to match: from 50 it goes to 49, logs 140.14 and
    // sinks by 2.86 points.
    level.setPercentage(level.percentage() - 1);
    logDebug("%f", level.percentage() * kPointsPerSip);
    level.setPosition(level.position() - Vec2(0, kPointsPerSip));
}
