#pragma once

#include "Classes/Depends/kit/ToolSprite.h"
#include "Classes/decorating/Drink.h"
#include "Classes/decorating/EatableFood.h"
#include "engine/ui/Button.h"

/// The ten-second challenge, round after round: the bubble's invitation, "ready" and "go", the countdown, the
/// verdict, and the button that brings another hot dog. It decides when the food takes bites.
class EatChallenge : public engine::Node, public ToolSpriteDelegate {
public:
    /// The share button is held off between the invitation and the count.
    bool init(engine::Node& eatingScreen, engine::Ref<EatableFood> meal, engine::Ref<Drink> cup,
              engine::Ref<engine::Button> share);

    /// The food has been eaten. Only a round's first report that is heeded counts.
    void onFoodFinished();
    /// Holds the count, and keeps touches from the bubble and the eat-again button.
    void setPaused(bool pauses);

private:
    /// The tags of the eat-again button, and of the bubble in each of its states.
    enum Tag { kEatAgain = 100, kInvitation = 200, kWon = 300, kFailed = 400 };

    static constexpr int kSeconds = 10;
    static constexpr int kCountAfterWin = -100;

    void addBubble();
    void addCountdownPanel();
    void onTouchDown(ToolSprite& tool, const engine::Touch& touch) override;

    void showNomorTip();
    void showTips(bool win);
    void showBubble(Tag state, const char* face, const char* text);
    /// Any touch counts as a tap on the bubble.
    bool tipActive() const { return !paused && tipBubble->isVisible(); }
    void onBubbleTapped();

    void readyAction();
    void goAction();
    void shout(const char* picture, const char* sound, std::function<void()> then);
    void timeAction();
    void startCounting();
    void startTimeAction();
    void showCount();
    void stopCounting();
    void runOutOfTime();
    void putPanelAway();
    void win();

    void dropEatAgainButton(float wait);
    void eatAgain();
    void startNextRound();

    engine::Node* screen = nullptr;
    engine::Ref<EatableFood> food;
    engine::Ref<Drink> drink;
    engine::Ref<engine::Button> shareButton;

    engine::Ref<ToolSprite> tipBubble;
    engine::Ref<engine::Sprite> tipFace;
    engine::Ref<engine::Sprite> tipText;
    engine::WeakRef<engine::Sprite> shoutedWord;
    engine::Ref<engine::Sprite> countBg;
    engine::Ref<engine::Sprite> countDigit;
    float panelHomeY = 0;
    engine::Ref<ToolSprite> eatAgainButton;

    int countdownValue = kSeconds;
    bool countdownRunning = false;
    /// From the count's end until the fail bubble is tapped.
    bool timeUp = false;
    bool foodFinished = false;
    bool eatAgainOffered = false;
    bool paused = false;
};
