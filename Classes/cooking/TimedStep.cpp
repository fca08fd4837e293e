/*
 * Lets a CookingTimer drive the cooking, with ring() for food that is done and burn() for food
 * left too long. Both pass on to hooks of the derived step. Burnt food leads through addSmoke() to
 * gameOver(), which enters a fresh step.
 */
#include "Classes/cooking/TimedStep.h"

#include "engine/Engine.h"

using namespace engine;

bool TimedStep::init(const Setting& setting, const CookingTimer::Style& timerStyle)
{
    if (!CookingStep::init(setting))
        return false;
    progressFrame = addChild(create<CookingTimer>(timerStyle, std::bind_front(&TimedStep::ring, this),
                                                  std::bind_front(&TimedStep::burn, this)));
    return true;
}

void TimedStep::ring()
{
    onFoodDone();
    play("microwaveding.mp3");
}

void TimedStep::burn()
{
    stopLoop();
    hand.remove();
    play("baking.mp3");
    onFoodBurnt();
}

Sprite& TimedStep::addSmoke(Node& food, Vec2 point)
{
    return addSmoke(food, point, sequence(scaleTo(2.0f, 1.0f), fadeOut(1.0f)));
}

Sprite& TimedStep::addSmoke(Node& food, Vec2 point, ActionRef billow)
{
    const auto smoke = food.addChild(at(makeSprite("images/makeDog/4/smoke.png"), point, {0.5f, 0}));
    smoke->setScale(0);
    smoke->run(sequence(std::move(billow), call([this] { gameOver(); })));
    return *smoke;
}

void TimedStep::gameOver()
{
    // A fresh step would take the place of the wait for the title screen.
    if (!startingOver)
        enterFreshStep();
}

void TimedStep::onPositiveClick(DialogPurpose purpose)
{
    // Set before the base class acts, because smoke that is already rising will still call
    // gameOver().
    startingOver = true;
    progressFrame->stopCounting();
    CookingStep::onPositiveClick(purpose);
}

void TimedStep::sinkIntoSlot(CookingTool& food, Vec2 slot, float depth, Step then)
{
    constexpr int kOverAllZ = 45;
    constexpr int kInsideZ = 25;

    food.setUsable(false);
    // Worked out while the food still has its old parent; afterwards the same numbers would mean
    // another place.
    food.setPosition(food.parent()->toWorld(food.position()));
    addToContentLayer(refTo(food), kOverAllZ);
    logDebug("toolSprite---%d", static_cast<int>(food.weak_from_this().use_count()));
    // The food glides above everything, turns upright, and drops to z 25 before it sinks, so that
    // the machine's front at kFrontZ, 30, covers it.
    food.run(sequence(sineIn(moveTo(CookingTool::kGlideSeconds, slot)), rotateBy(0.5f, 90),
                      call([&food] { food.setZOrder(kInsideZ); }), moveBy(0.5f, {0, -depth}),
                      call(std::move(then))));
}
