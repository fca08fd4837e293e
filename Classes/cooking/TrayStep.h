#pragma once

#include "Classes/cooking/TimedStep.h"

#include <array>

/// A step whose machine comes in from the right, whose three sausages are dragged off a tray, and whose
/// plate carries them away to the left: the oven, the grill and the hot dog machine.
class TrayStep : public TimedStep {
public:
    void onTouchDown(ToolSprite& tool, const engine::Touch& touch) override;
    void onTouchUp(ToolSprite& tool, const engine::Touch& touch) override;

protected:
    static constexpr int kSausageCount = 3;
    static constexpr int kSwitchTag = 3;

    struct TrayLayout {
        int zOrder;
        /// The first sausage's place on the tray, and how far each of the others lies below the one before.
        engine::Vec2 firstSausage;
        float spacing;
        /// From the centre of a sausage's picture to the middle of the sausage in it.
        engine::Vec2 grip;
    };

    /// A part of the machine, waiting beyond the right edge at that design height.
    engine::Ref<engine::Sprite> addMachinePart(const std::string& path, float y, int zOrder);
    void addTray(const TrayLayout& layout, const std::string& sausagePicture);
    /// The point is counted from the screen's lower-left corner.
    void addPlate(engine::Vec2 point);

    void MaterialComing1() override;
    /// Shows the way from the tray to the machine.
    virtual void showHand1() = 0;
    /// Where a finger holds that sausage, in the world.
    engine::Vec2 gripOf(const CookingTool& sausage) const;

    static bool isSausage(const ToolSprite& tool) { return tool.tag() < kSausageCount; }
    /// Those that have been delivered are hidden, and so out of reach all the same.
    void setSausagesUsable(bool usable);
    /// From now on only the plate takes it.
    void aimAtPlate(CookingTool& sausage) const;
    /// The plate takes the sausage off the screen, where it is hidden.
    void carryAway(CookingTool& sausage, float seconds, Step then);

    engine::Ref<engine::Sprite> tray;
    engine::Ref<engine::Sprite> plate;
    std::array<engine::Ref<CookingTool>, kSausageCount> sausages;
    engine::Vec2 grip{0, 0};
    int count = 0;

private:
    void MaterialComing2();
    void MaterialComing3();
    void MaterialComing4();
    void startPlaying();
    void stopHop();
    void enterNextScreen() override;

    std::vector<engine::Ref<engine::Sprite>> machineParts;
    engine::Rect plateArea;
    engine::Vec2 sausage1Start{0, 0};
    bool jumpPending = false;
};
