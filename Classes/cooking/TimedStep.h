#pragma once

#include "Classes/cooking/CookingStep.h"
#include "Classes/cooking/CookingTimer.h"

/// A step in which food cooks against the timer. Food that is left too long burns, and the step starts
/// afresh.
class TimedStep : public CookingStep {
public:
    void onPositiveClick(DialogPurpose purpose) override;

protected:
    /// The opening on top of the oven and of the toaster, from the machine's centre.
    static constexpr engine::Rect kSlotArea{-140, 98, 250, 90};
    /// Their front parts, behind which food sinks.
    static constexpr int kFrontZ = 30;

    bool init(const Setting& setting, const CookingTimer::Style& timerStyle);

    /// Shows how to stop the cooking, and from now on allows it.
    virtual void onFoodDone() = 0;
    /// Disables whatever could still save the food, and leads to gameOver().
    virtual void onFoodBurnt() = 0;
    virtual void enterFreshStep() = 0;

    void gameOver();
    /// Smoke rises from that point of `food`, lingers, and then the game is over.
    engine::Sprite& addSmoke(engine::Node& food, engine::Vec2 point);
    engine::Sprite& addSmoke(engine::Node& food, engine::Vec2 point, engine::ActionRef billow);

    /// Takes food off what carries it to a point over the slot, stands it on end and lets it sink.
    void sinkIntoSlot(CookingTool& food, engine::Vec2 slot, float depth, Step then);

    engine::Ref<CookingTimer> progressFrame;

private:
    void ring();
    void burn();

    bool startingOver = false;
};
