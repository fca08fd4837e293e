#pragma once

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/GameBaseScene.h"
#include "Classes/cooking/CookingTool.h"
#include "Classes/cooking/HintHand.h"

/// What the six cooking steps share: the materials come in after a pause, a press takes the hint away,
/// a tool that no target area took glides back, and the next button leads on. Every tool that reports
/// to a step is a CookingTool.
class CookingStep : public GameBaseScene, public ToolSpriteDelegate {
public:
    void nextStep() final;

    void onTouchDown(ToolSprite& tool, const engine::Touch& touch) override;
    void onTouchUp(ToolSprite& tool, const engine::Touch& touch) override;

protected:
    using Step = ActionUtils::Step;

    struct Setting {
        const char* background = "images/bg/default_bg.png";
        float entryDelay = 1.0f;
    };

    /// Machines wait this far beyond their place, and travel that way to reach it.
    static constexpr engine::Vec2 kInFromRight{-1000, 0};
    static constexpr engine::Vec2 kInFromLeft{1000, 0};
    /// The way of a plate from beyond the left edge to where it takes food.
    static constexpr engine::Vec2 kPlateWayIn{500, 0};

    bool init(const Setting& setting);

    /// The first stage of the entry.
    virtual void MaterialComing1() = 0;
    virtual void enterNextScreen() = 0;

    static void play(const std::string& sound);
    static void startLoop(const std::string& sound);
    static void stopLoop();
    static void swish() { play("swish.mp3"); }

    /// With a swish, from scale 0.
    static void popIn(engine::Node& food, float seconds, Step then);
    /// A rectangle given from a point, for target areas.
    static engine::Rect areaFrom(engine::Vec2 origin, const engine::Rect& area);
    /// Where a plate that stands at that point takes food.
    static engine::Rect areaOfPlateAt(engine::Vec2 point) { return areaFrom(point, {-91, -30, 190, 70}); }

    void next() { showNextButton(true); }
    /// Leaves some time to enjoy the confetti first.
    void showNext();
    /// Confetti, and the next button.
    void finish();

    HintHand hand;

private:
    void onTransitionFinished() override;
    void onLeaveStage() override;

    engine::Ref<engine::Sprite> background;
    float entryDelay = 0;
};
