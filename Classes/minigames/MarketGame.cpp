/*
 * Lets goods fall from the top edge and catches them with a cart that the player drags. The catch
 * area R_Rect is derived from the cart's position, so it is renewed after each drag. onCrash()
 * takes a caught item out of play, shows the first of each wanted kind in the cart, and starts the
 * freeze for a bomb. The cart is locked and released here, because the base class handles only the
 * objects it has spawned.
 */
#include "Classes/minigames/MarketGame.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Effects.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

// The index is the kind, so the order matters: the first five are the wanted ones, and the bomb
// must stay at index 7, which is kBomb.
constexpr std::array market{"dog",     "juice",   "mushroom", "sausage", "strawberry",
                            "avocado", "balloon", "bomb",     "onion"};

/// Where the first catch of each wanted kind lies in the cart.
constexpr std::array<Vec2, 5> carPos{{{167, 157}, {211, 162}, {170, 226}, {281, 223}, {313, 176}}};

constexpr int kCartTag = 1000;
constexpr int kAboveTheGoods = 100;

} // namespace

bool MarketGame::init()
{
    if (!CollectingGame::init({
            .kinds = market,
            .background = "images/minigames/catch/bg_minigame1.png",
            .objectPattern = "images/minigames/catch/collect_%s.png",
            .iconPattern = "images/minigames/catch/icon_%s.png",
            .blast = "images/minigames/catch/bombExplore.png",
            .blastPlaces = marketPos,
            .resumeSeconds = 0.8f,
            .endLog = "gameOver",
        }))
        return false;
    initUI();
    return true;
}

void MarketGame::initUI()
{
    cart = makeTool("images/minigames/catch/cart_under.png", this, kCartTag);
    cart->setOnlyMoveY(true);
    addToContentLayer(placed(cart, {480, -20}, {0.5f, 0}, kBorderCenter, kBorderBottom));
    cart->addChild(at(makeSprite("images/minigames/catch/cart_cover.png"), {0, 0}, {0, 0}), kAboveTheGoods);
    R_Rect = catchLineAbove(cart->position());
}

void MarketGame::showHand()
{
    hand = cart->addChild(at(makeSprite("images/makeDog/hand.png"), cart->contentSize().centre()),
                          kAboveTheGoods);
    hand->run(bob(1.0f, {-300, 0}));
}

void MarketGame::onTouchDown(ToolSprite&, const Touch&)
{
    // The member is emptied as the hand is removed, so later touches find nothing to do.
    if (hand)
        std::exchange(hand, nullptr)->removeFromParent();
}

/// Half of the cart always stays on the screen, so that there is something to take hold of.
void MarketGame::onTouchMove(ToolSprite&, const Touch&)
{
    const Rect visible = view().visibleRect();
    cart->setPosition({std::clamp(cart->position().x, visible.x, visible.maxX()), cart->position().y});
    R_Rect = catchLineAbove(cart->position());
}

void MarketGame::createBubble()
{
    const auto kind = static_cast<int>(lrand48() % std::ssize(market));
    logDebug("-----%d", kind);
    // The anchor is the bottom edge, so an item starts just above the visible area.
    const auto item = spawn(kind, view().visibleSize().height, {0.5f, 0});
    item->setToolMove(false);
    item->setScale(0.8f);
}

void MarketGame::onCrash(ToolSprite& item)
{
    // Without its delegate the item cannot report a second crash and be counted twice.
    item.setDelegate(nullptr);
    takeOutOfPlay(item);
    const bool wanted = item.tag() < kWantedKinds;
    if (wanted && !cart->childByTag(item.tag()))
        showInCart(item);
    AudioHelp::getInstance()->playEffect(wanted ? "fall.mp3" : "notfall.mp3");
    if (item.tag() == kBomb)
        stopBubble();
}

void MarketGame::showInCart(const ToolSprite& item)
{
    const int kind = item.tag();
    // The tag marks the kind as shown; onCrash() looks for it before it adds another. Only wanted
    // kinds may come here, since carPos has no place for the others.
    cart->addChild(at(makeSprite(objectPicture(kind)), carPos.at(kind)))->setTag(kind);
    sparkle(*this, item.position());
}

void MarketGame::stopBubble()
{
    freeze();
    cart->cancelEvent(true);
    boomAction();
}

void MarketGame::resumeSpawning()
{
    // Runs after the pause of 0.8 seconds, so the goods are already falling again while the cart
    // is still locked.
    CollectingGame::resumeSpawning();
    cart->cancelEvent(false);
}
