/*
 * Runs a balloon game on top of CollectingGame, which gets its kinds, pictures and timing from
 * init. A tapped balloon is taken out of play; an ordinary one bursts into stars, while a bomb or
 * gas freezes the game and starts its own action.
 */
#include "Classes/minigames/BubbleGame.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Effects.h"
#include "engine/Engine.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr std::array bubble{"blue", "pink", "purple", "red", "yellow", "white", "dark-green", "black"};
constexpr int kKinds = bubble.size();
// The index of "dark-green" in `bubble`, counted from 0, so the two must change together.
constexpr int kGas = 6;

} // namespace

bool BubbleGame::init()
{
    if (!CollectingGame::init({
            .kinds = bubble,
            .background = "images/minigames/hit/balloon_bg.png",
            .objectPattern = "images/minigames/hit/collection_%s.png",
            .iconPattern = "images/minigames/hit/balloon_%s.png",
            .blast = "images/minigames/hit/skeleton.png",
            .blastPlaces = bubblePos,
            .resumeSeconds = 1.5f,
            .endLog = "game over",
        }))
        return false;
    initUI();
    return true;
}

void BubbleGame::initUI()
{
    fence = makeSprite("images/minigames/hit/fence.png");
    addToContentLayer(placed(fence, {480, 0}, {0.5f, 0}, kBorderCenter, kBorderBottom), 10);
}

void BubbleGame::createBubble()
{
    const auto draw = static_cast<int>(lrand48() % kKinds);
    // A draw equal to the one before moves on to the next kind and wraps round: 7 after 7 gives (7
    // + 1) % 8 = 0. lastDraw keeps the number drawn, not the shifted one.
    const bool repeated = draw == std::exchange(lastDraw, draw);
    const auto balloon = spawn(repeated ? (draw + 1) % kKinds : draw, 0, kAnchorCenter);
    balloon->setToolMove(true);
    balloon->setScale(0.6f);
}

void BubbleGame::onTouchDown(ToolSprite& balloon, const Touch&)
{
    takeOutOfPlay(balloon);
    // Kept for gasAction, which shows its cloud where the balloon was.
    lastTapPos = balloon.position();
    if (balloon.tag() == kBomb || balloon.tag() == kGas) {
        stopBubble(balloon.tag());
    } else {
        addParticles(kStarParticles, *this, lastTapPos, 100);
        AudioHelp::getInstance()->playEffect("balloon.mp3");
    }
}

void BubbleGame::stopBubble(int kind)
{
    freeze();
    if (kind == kBomb)
        boomAction();
    else
        gasAction();
}

void BubbleGame::gasAction()
{
    AudioHelp::getInstance()->playEffect("buff_poison.mp3");
    const auto gas =
        addToContentLayer(at(makeSprite("images/minigames/hit/poison gas/gas1.png"), lastTapPos));
    // restartBubble is the last step, so the game stays frozen until the cloud has played out.
    gas->run(sequence(animate(numberedPictures("images/minigames/hit/poison gas/gas%d.png", 1, 6, 0.05f, 2)),
                      removeSelf(), call([this] { restartBubble(); })));
}
