#pragma once

#include "Classes/Depends/kit/TimeBar.h"
#include "Classes/Depends/kit/ToolSprite.h"
#include "Classes/minigames/MiniGameScene.h"

#include <array>
#include <span>

/// The frame of the balloon game and the market game: objects appear at random, and five of each wanted
/// kind must be collected before the time is up. A bomb freezes everything but the clock.
/// An object's tag is its kind.
class CollectingGame : public MiniGameScene, public ToolSpriteDelegate {
public:
    void nextStep() override;

protected:
    /// The wanted kinds are the first ones.
    static constexpr int kWantedKinds = 5;
    static constexpr int kBomb = 7;
    static constexpr std::array<engine::Vec2, 3> kBlastsAroundCentre{{{480, 200}, {680, 400}, {280, 400}}};

    /// What a game gives the frame. The patterns' %s stands for the name of a kind.
    struct Style {
        std::span<const char* const> kinds;
        const char* background;
        const char* objectPattern;
        const char* iconPattern;
        const char* blast;
        std::span<const engine::Vec2> blastPlaces;
        float resumeSeconds;
        const char* endLog;
    };

    bool init(const Style& gameStyle);

    /// Spawns one object.
    virtual void createBubble() = 0;
    /// Puts an object into play at that height, in a random lane, and sets it moving.
    engine::Ref<ToolSprite> spawn(int kind, float y, engine::Vec2 anchor);
    std::string objectPicture(int kind) const;

    /// Hides an object that was popped or caught. A wanted one flies to its counter.
    void takeOutOfPlay(ToolSprite& object);

    /// Freezes the game until restartBubble().
    void freeze();
    /// Shows the next blast; the last one is followed by the restart.
    void boomAction();
    /// The objects move on at once; new ones come after a pause.
    void restartBubble();
    virtual void resumeSpawning();

private:
    void addCounters();
    engine::Ref<engine::Sprite> makeIcon(int kind) const;
    void progressTime();
    void flyToCounter(int kind, engine::Vec2 from);
    void onCounterArrived(int kind);
    void nextBoomStep();
    void holdObjects();
    void gameOver(bool win);

    Style style{};
    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::Sprite> collectFrame;
    engine::Ref<TimeBar> progressFrame;
    /// Those in play, including the ones that have left the screen.
    std::vector<engine::Ref<ToolSprite>> objects;
    int blastCount = 0;
    int doneKinds = 0;
    bool over = false;
};
