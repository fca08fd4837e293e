/*
 * Plays the balloon, market and card games by looking at what is shown and answering with taps and
 * drags. The helpers for single moves make one attempt and report whether it scored, and
 * keepTrying repeats such an attempt until it succeeds, a dialog ends the game or the time is up.
 * winMiniGame, popBalloon and catchGood are built on that loop, while makeMiniGameMove makes one
 * attempt and returns. Changes of screen go through tapAndChangeScreen, which relies on the
 * screen's name being empty during the change.
 */
#include "tests/support/MiniGamePlayer.h"

#include "Classes/Depends/kit/ToolSprite.h"
#include "engine/Engine.h"

#include <algorithm>

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Shown = ScriptedGame::Shown;
using Wish = std::function<bool(const Shown&)>;

constexpr auto kGlance = 0.1s;
constexpr auto kTurningTime = 1s;
constexpr auto kLongestGame = 300s;
constexpr const char* kBalloons = "images/minigames/hit/collection_";
constexpr const char* kGoods = "images/minigames/catch/collect_";
constexpr const char* kCart = "images/minigames/catch/cart_under.png";

// Balloons and goods share this rule: a tag from 5 upwards marks one to leave alone.
bool isWanted(const Shown& object)
{
    return object.tag < 5;
}

Wish isCalled(const std::string& name)
{
    // The underscore makes the whole last word count: "red" fits "collection_red.png" but not
    // "collection_infrared.png".
    return [name](const Shown& object) { return object.picture.ends_with("_" + name + ".png"); };
}

bool isOver(const ScriptedGame& game)
{
    return showsWinDialog(game) || showsFailDialog(game);
}

/// Makes a move at every glance until one reports success or the game is over.
bool keepTrying(ScriptedGame& game, const std::function<bool()>& move)
{
    // The limit is in game time, not real time. The first move comes without a wait, and the check
    // for a dialog before each move keeps touches off a finished game.
    for (const auto limit = game.elapsed() + kLongestGame; game.elapsed() < limit && !isOver(game);
         game.wait(kGlance)) {
        if (move())
            return true;
    }
    return false;
}

bool tapAndChangeScreen(ScriptedGame& game, const std::string& picture)
{
    const auto target = game.find(picture);
    if (!target)
        return false;
    game.tap(target->box.centre());
    // The name must be empty straight after the tap, or the tap has started nothing. The new
    // screen then has 2 seconds to name itself.
    return game.screen().empty() && game.waitUntil([&] { return !game.screen().empty(); }, 2s);
}

/// True when a balloon has popped; a frozen one does not.
bool tapBalloon(ScriptedGame& game, const Wish& wish)
{
    for (const Shown& balloon : game.shown()) {
        if (balloon.picture.starts_with(kBalloons) && wish(balloon) &&
            view().visibleRect().contains(balloon.box.centre())) {
            // Holds on to the node during the tap, so that its visibility can still be read if the
            // game drops it from the scene.
            const Ref<Node> node = refTo(*balloon.node);
            game.tap(balloon.box.centre());
            return !node->isVisible();
        }
    }
    return false;
}

/// The lowest of the goods that have not yet fallen past the cart's opening.
std::optional<Shown> nextGood(const ScriptedGame& game)
{
    std::optional<Shown> next;
    for (const Shown& good : game.shown()) {
        // Both the picture and the node's type must fit, so that another kind of node with the
        // same picture is not chased.
        const bool falling = good.picture.starts_with(kGoods) && dynamic_cast<const ToolSprite*>(good.node);
        // y grows upwards, so a good stays in play until its top edge is below R_Rect.y. Among
        // those the smallest y wins, as it lands first.
        if (falling && good.box.maxY() >= R_Rect.y && (!next || good.box.y < next->box.y))
            next = good;
    }
    return next;
}

/// Steers under the next good or away from it. True when a wished one has landed in the cart.
bool steerCart(ScriptedGame& game, const Wish& wish)
{
    const auto good = nextGood(game);
    if (!good)
        return false;
    const Ref<Node> node = refTo(*good->node);
    const float x = good->box.centre().x;
    // Dodges towards the middle, where there is room. With a view from 0 to 960, a good at 100
    // sends the cart to 350, and one at 700 sends it to 450.
    const float aside = x < view().visibleRect().centre().x ? 250 : -250;
    dragCartTo(game, wish(*good) ? x : x + aside);
    // Waits for the catch only when the good was less than 100 above R_Rect.y at the time of the
    // look. For a higher one it returns at once, so that the next glance can steer again.
    return wish(*good) && good->box.y < R_Rect.y + 100 &&
           game.waitUntil([&] { return !node->isVisible(); }, 0.25s);
}

/// Turns a card that lacks only its partner, or else a pair. True when that has led on from this board.
bool turnPair(ScriptedGame& game)
{
    const std::vector<Shown> cards = faceDownCards(game);
    if (cards.empty())
        return false;
    // Picks the tag with the fewest cards face down. With tags 1, 1, 2 that is 2, whose partner is
    // already turned, so one card is tapped. When all are in pairs, the first card's tag wins and
    // two are tapped.
    const int face = std::ranges::min(cards, {}, [&](const Shown& card) {
                         return std::ranges::count(cards, card.tag, &Shown::tag);
                     }).tag;
    for (const Shown& card : cards) {
        if (card.tag == face)
            game.tap(card.box.centre());
    }
    game.wait(kTurningTime);
    // An empty board is not enough: new face-down cards must follow. When a dialog comes instead,
    // keepTrying gives false.
    return faceDownCards(game).empty() && keepTrying(game, [&] { return !faceDownCards(game).empty(); });
}

} // namespace

bool openGift(ScriptedGame& game, int gift)
{
    const std::string picture = format("images/gift/%d.png", gift);
    // The first tap opens the gift's dialog and is left out if that is already open. The tap that
    // changes the screen follows below.
    if (const auto box = game.find(picture); box && !game.shows(format("images/gift/dialog%d.png", gift)))
        game.tap(box->box.centre());
    return tapAndChangeScreen(game, picture);
}

bool openFreeGame(ScriptedGame& game, int icon)
{
    return tapAndChangeScreen(game, format("images/minigames/minigame card/game%d.png", icon));
}

bool winMiniGame(ScriptedGame& game)
{
    const std::string screen = game.screen();
    if (screen == "balloons") {
        // Goes on after each success. The loop ends when keepTrying gives up, which is when a
        // dialog is open or the time has run out; the dialog check at the end then decides.
        while (keepTrying(game, [&] { return tapBalloon(game, isWanted); })) {
        }
    } else if (screen == "market") {
        while (keepTrying(game, [&] { return steerCart(game, isWanted); })) {
        }
    } else if (screen == "cards") {
        // The pause lets the last cards finish turning, so that they are not taken for a new
        // board.
        while (turnAllPairs(game))
            game.wait(1s);
    }
    return showsWinDialog(game);
}

bool showsWinDialog(const ScriptedGame& game)
{
    return game.shows("images/gift/colour_bar.png");
}

bool showsFailDialog(const ScriptedGame& game)
{
    return game.shows("Do you want to try again?");
}

bool leaveWinDialog(ScriptedGame& game, AfterWin choice)
{
    const char* picture =
        choice == AfterWin::Next ? "images/button/btn_next.png" : "images/button/btn_reset.png";
    const auto hasArrived = [&] {
        const auto button = game.find(picture);
        // The button must have come in above the lower edge and have stopped moving, so that the
        // tap meets it where it was seen.
        return button && button->box.y > 0 && !button->node->hasRunningActions();
    };
    return game.waitUntil(hasArrived, 10s) && tapAndChangeScreen(game, picture);
}

bool isMiniGame(const std::string& screen)
{
    return screen == "balloons" || screen == "market" || screen == "cards";
}

bool makeMiniGameMove(ScriptedGame& game)
{
    const std::string screen = game.screen();
    // Any screen other than the first two is played as cards, so callers should ask isMiniGame
    // first.
    const bool scored = screen == "balloons" ? tapBalloon(game, isWanted)
                        : screen == "market" ? steerCart(game, isWanted)
                                             : turnPair(game);
    game.wait(kGlance);
    return scored;
}

bool popBalloon(ScriptedGame& game, const std::string& colour)
{
    return keepTrying(game, [&] { return tapBalloon(game, isCalled(colour)); });
}

bool catchGood(ScriptedGame& game, const std::string& name)
{
    return keepTrying(game, [&] { return steerCart(game, isCalled(name)); });
}

void dragCartTo(ScriptedGame& game, float x)
{
    // The finger starts at the cart's own x and stays at height 10. Without a cart on show nothing
    // happens.
    if (const auto cart = game.find(kCart))
        game.drag({cart->box.centre().x, 10}, {x, 10}, 0s);
}

std::vector<Shown> faceDownCards(const ScriptedGame& game)
{
    std::vector<Shown> cards = game.shown();
    std::erase_if(cards, [](const Shown& card) { return card.picture != "images/minigames/match/0.png"; });
    return cards;
}

bool turnAllPairs(ScriptedGame& game)
{
    if (!keepTrying(game, [&] { return !faceDownCards(game).empty(); }))
        return false;
    std::vector<Shown> cards = faceDownCards(game);
    // Sorting by tag puts partners side by side: tags 2, 1, 2, 1 are tapped as 1, 1, 2, 2.
    std::ranges::sort(cards, {}, &Shown::tag);
    for (const Shown& card : cards)
        game.tap(card.box.centre());
    return true;
}
