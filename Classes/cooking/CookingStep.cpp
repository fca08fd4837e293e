/*
 * Carries what a step does whatever its food is: the opening, the hint, the sounds and the way
 * onward. init stores the delay, the end of the scene transition starts it, and the derived step
 * takes over in MaterialComing1. At the end finish or showNext brings the button, and nextStep
 * hands over to enterNextScreen.
 */
#include "Classes/cooking/CookingStep.h"

#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Effects.h"
#include "engine/Engine.h"

using namespace engine;

bool CookingStep::init(const Setting& setting)
{
    if (!GameBaseScene::init())
        return false;
    entryDelay = setting.entryDelay;
    background = addToBGLayer(placed(makeSprite(setting.background), kDesignSize.centre()));
    return true;
}

void CookingStep::onTransitionFinished()
{
    GameBaseScene::onTransitionFinished();
    ActionUtils::delayTimeAction(*this, entryDelay, [this] { MaterialComing1(); });
}

void CookingStep::onLeaveStage()
{
    GameBaseScene::onLeaveStage();
    // A loop can still start after the player has chosen to start over.
    stopLoop();
}

void CookingStep::onTouchDown(ToolSprite& tool, const Touch&)
{
    // Has to be noted before the drag moves the tool, because onTouchUp sends it back there.
    static_cast<CookingTool&>(tool).rememberPlace();
    hand.remove();
}

void CookingStep::onTouchUp(ToolSprite& tool, const Touch&)
{
    static_cast<CookingTool&>(tool).glideBack();
}

void CookingStep::play(const std::string& sound)
{
    AudioHelp::getInstance()->playEffect(sound);
}

void CookingStep::startLoop(const std::string& sound)
{
    AudioHelp::getInstance()->playLoofEffect(sound);
}

void CookingStep::stopLoop()
{
    AudioHelp::getInstance()->stopLoofEffect();
}

void CookingStep::popIn(Node& food, float seconds, Step then)
{
    swish();
    food.run(sequence(elasticOut(scaleTo(seconds, 1.0f), seconds), call(std::move(then))));
}

// For a plate at (200, 180), areaOfPlateAt gives x from 109 to 299 and y from 150 to 220.
Rect CookingStep::areaFrom(Vec2 origin, const Rect& area)
{
    return Rect::of(origin + area.origin(), area.size());
}

void CookingStep::showNext()
{
    ActionUtils::delayTimeAction(*this, 3.0f, [this] { next(); });
}

void CookingStep::finish()
{
    celebrate(*this);
    next();
}

void CookingStep::nextStep()
{
    logDebug("next");
    // Hidden first, so that the button is gone while the screens change.
    hideNextButton();
    enterNextScreen();
}
