/*
 * Eats the food by reading what is left of it from its canvas and tapping there. Each move answers
 * the bubble if it shows, or else takes a batch of bites, and then lets a tenth of a second pass.
 * eatUp repeats this until the eat-again button is in view and the food's canvas has gone.
 */
#include "tests/support/EatingPlayer.h"

#include "engine/Engine.h"

#include <algorithm>

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kSearchStep = 12;
constexpr float kBiteWidth = 70;
constexpr std::size_t kBitesPerLook = 8;

/// On the table, clear of the buttons and the cup.
Vec2 freeSpot()
{
    return {view().visibleRect().centre().x, 120};
}

bool foodTakesBites()
{
    return foodCanvas() && foodCanvas()->isEnabled();
}

/// Some points where food is left, a bite apart, or a free spot. Reading the canvas is slow.
std::vector<Vec2> nextBites(const ScriptedGame& game)
{
    // Buttons are gathered first because a tap inside one of their boxes would press it instead of
    // biting.
    std::vector<ScriptedGame::Shown> buttons = game.shown();
    std::erase_if(buttons, [](const auto& shown) { return !dynamic_cast<Button*>(shown.node); });
    RenderTexture& canvas = foodCanvas()->getCanvas();
    const Image food = canvas.toImage();
    std::vector<Vec2> bites;
    // Goes column by column from the left. The limit is tested only between columns, so a column
    // may take the list past eight.
    for (int x = 0; x < food.width() && bites.size() < kBitesPerLook; x += kSearchStep) {
        for (int row = 0; row < food.height(); row += kSearchStep) {
            if (food.at(x, row).a == 0)
                continue;
            // Image rows count from the top but node heights from the bottom: in an image 600
            // high, row 0 becomes y 600 and row 588 becomes y 12.
            const Vec2 point = canvas.picture()->toWorld({x, food.height() - row});
            if (std::ranges::none_of(buttons,
                                     [&](const auto& button) { return button.box.contains(point); }) &&
                std::ranges::none_of(bites,
                                     [&](Vec2 bite) { return glm::distance(bite, point) < kBiteWidth; }))
                bites.push_back(point);
        }
    }
    return bites.empty() ? std::vector{freeSpot()} : bites;
}

void takeBites(ScriptedGame& game)
{
    for (const Vec2 bite : nextBites(game)) {
        // Asked again before each tap, since an earlier bite of the batch may have ended the
        // eating.
        if (foodTakesBites())
            game.tap(bite);
    }
}

} // namespace

// The scene owns the canvas, so look it up anew after time has passed instead of keeping the
// pointer.
ScribbleTouchNode* foodCanvas()
{
    // Of the three canvases the food's is the topmost, and the flags' stays when the food has gone.
    std::vector<ScribbleTouchNode*> canvases;
    director().runningScene()->forEachInDrawingOrder([&](Node& node) {
        if (auto* canvas = dynamic_cast<ScribbleTouchNode*>(&node))
            canvases.push_back(canvas);
    });
    return canvases.size() > 1 ? canvases.back() : nullptr;
}

bool offersToEatAgain(const ScriptedGame& game)
{
    // The button may exist before it has come down, so being found is not enough; it must be in
    // view.
    const auto button = game.find("images/dec/eat again.png");
    return button && view().visibleRect().contains(button->box.centre()) && !foodCanvas();
}

bool startEatingChallenge(ScriptedGame& game)
{
    game.tap(freeSpot());
    return game.waitUntil(foodTakesBites, 4s);
}

void makeEatingMove(ScriptedGame& game)
{
    if (game.shows("images/dec/bg.png"))
        game.tap(freeSpot());
    else if (foodTakesBites())
        takeBites(game);
    game.wait(0.1s);
}

bool eatUp(ScriptedGame& game)
{
    const auto limit = game.elapsed() + 90s;
    while (!offersToEatAgain(game)) {
        // Leaving the eating screen counts as failure, as does passing 90 seconds of game time.
        if (game.screen() != "eat" || game.elapsed() > limit)
            return false;
        makeEatingMove(game);
    }
    return true;
}
