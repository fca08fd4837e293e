#pragma once

#include "Classes/BaseScene.h"
#include "Classes/Depends/kit/TimeBar.h"
#include "Classes/minigames/MatchPicLayer.h"
#include "Classes/minigames/ReadyGoLayer.h"

/// Leads through the levels of the card game: the intro, the time bar, the board, and on to the next.
class CardLayer : public engine::Layer, public MatchPicLayerDelegate, public ReadyGoLayerDelegate {
public:
    static engine::Ref<engine::Scene> scene() { return sceneAround<CardLayer>(); }
    bool init();

    void readyGoDidFinished(int announcedLevel) override;
    void matchPicGameDidFinished(MatchPicLayer& board) override;
    void matchPicGameStopTime(MatchPicLayer& board) override;
    void matchPicGameStartTime(MatchPicLayer& board) override;
    void matchPicGameSetGameNotOver(MatchPicLayer& board) override;

    /// The last level is finished.
    std::function<void()> gameOverCallback;
    /// The time has run out.
    std::function<void()> gameFailCallback;

private:
    void onTransitionFinished() override;
    void goReadyGoLayer(int nextLevel);
    void getTime();
    void showProgressTime(int nextLevel);
    void hideProgressTime();
    void goMatchPicLayer(int nextLevel);
    void changeTime();
    void _gameFail();
    void _gameOver();

    engine::Ref<TimeBar> progressFrame;
    /// The percent that each tick takes off the bar.
    float timeStep = 0;
    bool failed = false;
    int zeroTicks = 0;
    int level = 1;
};
