#pragma once

#include "Classes/Depends/kit/XSPopLayer.h"
#include "engine/ui/Button.h"

/// Covers a mini game that has been won. It records the gift that was played for, shows its items
/// unlocking one by one, and then offers to go on or to play again.
class WinLayer : public XSPopLayer {
public:
    bool init(engine::Color color);

private:
    static constexpr int kNextTag = 100;
    static constexpr int kReplayTag = 200;

    void initUI();
    engine::Ref<engine::Button> addButton(const std::string& picture, int tag, float x);
    void addRewards();
    std::string rewardPicture(int number, const char* look) const;
    void onEnterStage() override;
    void onTransitionFinished() override;

    // The show, in its order.
    void colorAction();
    void fontAction();
    void sparkleAction();
    void itemShowAction();
    void itemChangeAction();
    void uiAction();
    void startAction();

    void touchEvent(const engine::Button& sender, engine::TouchPhase phase);
    static void goOn();

    /// Empty in free play.
    std::optional<int> gift;
    engine::Ref<engine::Sprite> colourBar;
    engine::Ref<engine::Sprite> wellDone;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> resetButton;
    /// Each has its number as its tag, counted from 1.
    std::vector<engine::Ref<engine::Sprite>> rewardItems;
};
