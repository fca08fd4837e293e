/*
 * Builds the benchmarks: an opening and a busiest frame for each screen, then four that single out
 * sprites, balloon logic, sauce and bites. A trial is a set of functions that are run later:
 * beforeTake brings the game to the right state untimed, work is what gets timed, and afterRound
 * checks or resets. They hold references to the game and to the entries of allScreens(), so both
 * must outlive the trials.
 */
#include "tools/bench/Trials.h"

#include "Classes/Depends/kit/TimeBar.h"
#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/EatingPlayer.h"
#include "tools/bench/Screens.h"

#include <algorithm>
#include <random>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// A take is short, so that the screen is still busy at its end.
constexpr int kFramesPerTake = 25;
constexpr int kTakes = 4;
constexpr int kSprites = 2000;
constexpr int kSpriteSide = 32;
constexpr int kBalloons = 160;
constexpr Vec2 kPenMove{100, 0};

void wholeFrame(ScriptedGame& game)
{
    game.frame();
    director().draw();
}

/// Through to the first picture, and on the eating screen through its snapshots and canvases.
Trial opening(ScriptedGame& game, const Screen& screen)
{
    // The rounds stay at 1, because a screen can be opened only once per approach. That makes 8
    // takes, each starting from a cleared cache.
    return {.name = "open/" + screen.name,
            .limit = screen.name == "eat" ? 60.0 : 30.0,
            .takes = 2 * kTakes,
            .beforeTake = [&] { screen.approach(game); },
            .work =
                [&] {
                    screen.arrive(game);
                    director().draw();
                },
            .afterRound = [&] { require(screen.name != "eat" || foodCanvas(), "serve the food"); }};
}

Trial busiestFrame(ScriptedGame& game, const Screen& screen)
{
    const auto stage = [&] {
        screen.visit(game);
        screen.makeBusy(game);
        // Draws once untimed, so that the first timed round does not pay for what only a first
        // draw has to do.
        director().draw();
    };
    return {.name = "frame/" + screen.name,
            .limit = 2,
            .takes = kTakes,
            .rounds = kFramesPerTake,
            .beforeTake = stage,
            .work = [&] { wholeFrame(game); },
            .afterRound = [&] { require(game.screen() == screen.name, "stay on the screen"); }};
}

void scatterSprites(Node& scene)
{
    Image picture(kSpriteSide, kSpriteSide);
    std::ranges::fill(picture.pixels(), Color{255, 125, 1, 200});
    // All the sprites share this one texture, so that they can go out in the single draw call that
    // turningSprites() demands.
    const auto texture = create<Texture>(std::move(picture));
    const Rect area = view().visibleRect();
    // The generator keeps its default seed, so the sprites lie in the same places on each run with
    // the same library and figures can be compared.
    std::minstd_rand chance;
    std::uniform_real_distribution<float> fraction;
    for (int count = 0; count < kSprites; ++count) {
        const auto sprite = scene.addChild(create<Sprite>(texture));
        sprite->setPosition(area.origin() + area.size().toVec2() * Vec2{fraction(chance), fraction(chance)});
        sprite->setRotation(360 * fraction(chance));
        sprite->run(forever(rotateBy(1, 90)));
    }
}

Trial turningSprites(ScriptedGame& game)
{
    const auto stage = [&] {
        scatterSprites(enterEmptyScene(game));
        director().draw();
    };
    const auto frame = [&] {
        const long before = renderer().drawCalls();
        wholeFrame(game);
        // Fails the trial if batching breaks: with 1200 calls before the frame there must be
        // exactly 1201 after it.
        require(renderer().drawCalls() == before + 1, "draw them in one call");
    };
    return {format("sprites/%d", kSprites), 1.9, kTakes, kFramesPerTake, stage, frame};
}

/// Balloons that nobody pops stay in play, and the last would come just as the time runs out.
void letBalloonsGather(ScriptedGame& game)
{
    screenCalled("balloons").visit(game);
    // Runs again and again while waiting. Each pass counts the balloons on show and also refills
    // the time bar, so that the game does not end before all 160 are there.
    const auto gathered = [&] {
        int balloons = 0;
        for (const auto& shown : game.shown()) {
            balloons += shown.picture.starts_with("images/minigames/hit/collection_");
            if (auto* time = dynamic_cast<TimeBar*>(shown.node))
                time->setPercentage(100);
        }
        return balloons == kBalloons;
    };
    require(game.waitUntil(gathered, 90s), "gather the balloons");
}

Trial balloonLogic(ScriptedGame& game)
{
    // The frame is advanced but not drawn, so the figure is for the game's logic. The limit is a
    // tenth of the floor: if that takes 2 ms, a round may average 0.2 ms.
    return {"logic/balloons",     0.1, kTakes, kFramesPerTake, [&] { letBalloonsGather(game); },
            [&] { game.frame(); }};
}

Trial sauceStroke(ScriptedGame& game)
{
    const Vec2 start = view().visibleRect().centre();
    // The start point is a local and must be copied, as a reference to it would dangle once the
    // trial is returned.
    const auto stage = [&game, start] {
        // The last take ended with the finger still down, so it is lifted before the screen is set
        // up again.
        game.up();
        screenCalled("decorate").visit(game);
        decorateLavishly(game);
        game.down(start);
    };
    const auto move = [&game, start, out = false]() mutable {
        // Goes 100 to the right and back in turn, so that every move draws a stroke of the same
        // length.
        out = !out;
        game.move(out ? start + kPenMove : start);
    };
    return {"stroke", 1, kTakes, 2 * kFramesPerTake, stage, move};
}

/// The game checks only after every eighth bite; here each one pays for a check.
Trial bite(ScriptedGame& game)
{
    const auto stage = [&] {
        screenCalled("eat").visit(game);
        require(startEatingChallenge(game), "start eating");
    };
    const auto biteAndCheck = [&] {
        game.down(view().visibleRect().centre());
        // Reading the percentage is part of the timed work and not just a test. The canvas is
        // checked for null first, and the finger is lifted in afterRound, outside the timing.
        require(foodCanvas() && foodCanvas()->isEnabled() && foodCanvas()->getPecent() < 1, "bite");
    };
    return {"bite", 2, kTakes, kFramesPerTake, stage, biteAndCheck, [&] { game.up(); }};
}

} // namespace

std::vector<Trial> allTrials(ScriptedGame& game)
{
    std::vector<Trial> trials;
    // The loop variable refers to an entry of the lasting list, so the functions may keep it after
    // the loop.
    for (const Screen& screen : allScreens())
        trials.push_back(opening(game, screen));
    for (const Screen& screen : allScreens())
        trials.push_back(busiestFrame(game, screen));
    trials.insert(trials.end(), {turningSprites(game), balloonLogic(game), sauceStroke(game), bite(game)});
    return trials;
}
