/*
 * Runs the levels of the card game in turn. goReadyGoLayer() shows the intro, whose end sets the
 * tick size and slides the time bar in; when the bar is in place, the clock starts and the board
 * is added. The board reports back through the delegate methods, which stop the clock, clear the
 * failure state and lead to the next level or to gameOverCallback.
 */
#include "Classes/minigames/CardLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/kit/ActionUtils.h"
#include "Classes/Depends/kit/NodeHelper.h"
#include "engine/Engine.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.15f;
/// The empty bar allows a last try for this long.
constexpr int kTicksOfGrace = 10;
/// From the bar's playing place to where it waits between levels.
constexpr Vec2 kBarAway{0, 1000};

} // namespace

bool CardLayer::init()
{
    placed(NodeHelper::AddSprite("images/minigames/match/bg_match.png", *this, 0, 0), {480, 320});
    progressFrame =
        addChild(placed(create<TimeBar>(100), Vec2(20, 320) + kBarAway, {0, 0.5f}, kBorderLeft), 10);
    return true;
}

void CardLayer::onTransitionFinished()
{
    level = 1;
    goReadyGoLayer(level);
}

void CardLayer::goReadyGoLayer(int nextLevel)
{
    ActionUtils::delayTimeAction(*this, 1.0f, [this, nextLevel] {
        const auto intro = ReadyGoLayer::createWithLevel(nextLevel);
        intro->setDelegate(this);
        intro->showInNode(*this);
    });
}

void CardLayer::readyGoDidFinished(int announcedLevel)
{
    getTime();
    showProgressTime(announcedLevel);
}

/// Each level has twice the time of the one before. Powers of two also bring the bar to exactly 0.
void CardLayer::getTime()
{
    // Reads the member level, so that must be raised before the intro ends. Level 1 loses 2
    // percent a tick: 50 ticks, or 7.5 seconds. Level 5 loses 0.125: 800 ticks, or 120 seconds.
    timeStep = std::ldexp(4.0f, -level);
    logDebug("===========%f", timeStep);
}

void CardLayer::showProgressTime(int nextLevel)
{
    ActionUtils::moveByEaseBack(*progressFrame, -kBarAway, 1.0f, [this, nextLevel] {
        schedule(&CardLayer::changeTime, kTickSeconds);
        goMatchPicLayer(nextLevel);
    });
}

void CardLayer::hideProgressTime()
{
    unschedule(&CardLayer::changeTime);
    // Both slides are relative moves, so each one out must be followed by one in, or the bar ends
    // up in the wrong place. It is refilled only once it is away.
    progressFrame->run(
        sequence(bounceIn(moveBy(1.0f, kBarAway)), call([this] { progressFrame->setPercentage(100); })));
}

void CardLayer::goMatchPicLayer(int nextLevel)
{
    addChild(MatchPicLayer::createWithLevel(nextLevel), 1)->setDelegate(this);
}

void CardLayer::changeTime()
{
    progressFrame->setPercentage(progressFrame->percentage() - timeStep);
    logDebug("%f", progressFrame->percentage());
    // The tick that brings the bar to 0 is already the first of the ten.
    if (progressFrame->percentage() == 0 && ++zeroTicks == kTicksOfGrace) {
        _gameFail();
        failed = true;
        unschedule(&CardLayer::changeTime);
    }
}

void CardLayer::matchPicGameStopTime(MatchPicLayer&)
{
    unschedule(&CardLayer::changeTime);
}

void CardLayer::matchPicGameStartTime(MatchPicLayer&)
{
    schedule(&CardLayer::changeTime, kTickSeconds);
}

void CardLayer::matchPicGameSetGameNotOver(MatchPicLayer&)
{
    failed = false;
    zeroTicks = 0;
}

void CardLayer::matchPicGameDidFinished(MatchPicLayer& board)
{
    // The board goes even after a failure; only the way to the next level is barred then.
    board.run(sequence(delay(0.35f), removeSelf()));
    if (failed)
        return;
    if (level == MatchPicLayer::kLastLevel) {
        _gameOver();
    } else {
        hideProgressTime();
        goReadyGoLayer(++level);
    }
}

void CardLayer::_gameFail()
{
    if (gameFailCallback)
        gameFailCallback();
}

void CardLayer::_gameOver()
{
    if (!gameOverCallback)
        return;
    gameOverCallback();
    unschedule(&CardLayer::changeTime);
}
