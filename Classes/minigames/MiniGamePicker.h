#pragma once

#include "Classes/ChoiceLayer.h"
#include "Classes/Depends/kit/ToolSpriteDelegate.h"
#include "engine/ui/Button.h"

/// What the gift screen and the mini-game menu share: the floating title, the back and home buttons,
/// the tune and the banner ad.
class MiniGamePicker : public ChoiceLayer, public ToolSpriteDelegate {
public:
    void onNegativeClick(DialogPurpose purpose) override;

protected:
    void addBackground(const std::string& picture);
    /// The title drops in from above the screen.
    void addTitle(engine::Node& parent, const std::string& picture);
    void addButtons();
    /// When the title screen lies below, back is hidden and home takes its place instead.
    void placeHomeButton(float belowTop);
    void onEnterStage() override;

    engine::Ref<engine::Button> homeButton;

private:
    static constexpr int kBackTag = 100;
    static constexpr int kHomeTag = 200;

    void touchEvent(engine::Button& sender, engine::TouchPhase phase);

    engine::Ref<engine::Sprite> titleBanner;
    engine::Ref<engine::Button> backButton;
};
