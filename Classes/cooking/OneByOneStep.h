#pragma once

#include "Classes/cooking/TrayStep.h"

/// What the grill and the hot dog machine share. Each sausage has a turn of its own: in it goes, the
/// switch is pressed on and, in time, off, and the plate comes to fetch it.
class OneByOneStep : public TrayStep {
public:
    void onTouchDown(ToolSprite& tool, const engine::Touch& touch) override;
    void onTouchMoveInRect(ToolSprite& tool, const engine::Touch& touch, const engine::Rect& area,
                           int index) override;

protected:
    static constexpr int kHandZ = 25;

    struct Cooker {
        const char* picture;
        /// Holds a sausage's frames 0 to 3 over the heat, and 4 when it is cooked.
        const char* sausageFolder;
        const char* burntPicture;
        engine::Vec2 switchPlace;
        engine::Vec2 plateStart;
        /// These two are counted from the machine's centre.
        engine::Rect opening;
        engine::Vec2 sparklePlace;
    };

    bool init(const Cooker& values);

    /// Brings the sausage to its place in the machine; what follows leads to showHand2().
    virtual void putIn(CookingTool& sausage) = 0;
    virtual void onSwitchedOn() {}
    virtual void onSwitchedOff(CookingTool& /*sausage*/) {}
    /// Shows the way from the machine to the plate.
    virtual void onPlateArrived() = 0;

    /// Points at the switch, and arms it.
    void showHand2();
    virtual void showPlate();
    std::string sausagePicture(int frame) const;

    engine::Ref<engine::Sprite> machine;

private:
    void load(CookingTool& sausage);
    void startCooking();
    void stopCooking();
    void offerCookedSausage();
    void deliver();
    void hidePlate();
    void endTurn();
    void onFoodDone() override { showHand2(); }
    void onFoodBurnt() override;

    Cooker cooker{};
    engine::Ref<CookingTool> machineSwitch;
    /// The sausage whose turn it is.
    engine::Ref<CookingTool> current;
    bool switchOn = false;
    bool cooked = false;
};
