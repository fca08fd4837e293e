/*
 * Plays the cooking screens as a finger would. Each move is decided afresh from what is shown, so
 * no state is kept between moves and play can start midway. A move taps Next when it shows;
 * otherwise it takes hold of a tool, wiggles it if it is a slide control or carries it past the
 * places listed for the screen, and lets go.
 */
#include "tests/support/CookingPlayer.h"

#include "Classes/cooking/HotDogType.h"
#include "Classes/cooking/SlideControl.h"
#include "engine/Engine.h"

#include <map>

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr const char* kNextButton = "images/button/btn_next.png";
constexpr const char* kPlate = "images/makeDog/sausage_plate.png";

/// A place that takes tools, counted from the centre of a picture; %s is the hot dog type.
struct Target {
    const char* picture;
    Vec2 offset{0, 0};
};

// The keys also serve as the list of cooking screens, so a new step needs an entry here to be
// played at all.
const std::map<std::string, std::vector<Target>> kTargets{
    {"stove",
     {{"images/makeDog/1/%s1.png"},
      {"images/makeDog/4/stove1.png", {0, 80}},
      {"images/makeDog/4/plate.png"}}},
    {"oven", {{"images/makeDog/3/oven.png", {0, 140}}, {kPlate}}},
    {"grill", {{"images/makeDog/2/rostbratwurst.png", {0, 150}}, {kPlate}}},
    {"roller", {{"images/makeDog/1/hotdog_machine.png", {-30, -45}}, {kPlate}}},
    {"toast", {{"images/makeBread/1/hotdog toaster.png", {0, 140}}, {"images/makeBread/1/plate0.png"}}},
    {"cut", {{"images/makeBread/2/chopping-board.png", {0, 30}}}},
};

bool slides(const CookingTool& tool)
{
    return dynamic_cast<const SlideControl*>(&tool) != nullptr;
}

/// The topmost tool that takes touches. A slide control takes them before its time, so it comes last.
Ref<CookingTool> toolToUse(const ScriptedGame& game)
{
    Ref<CookingTool> best;
    for (const auto& shown : game.shown()) {
        auto* tool = dynamic_cast<CookingTool*>(shown.node);
        // Later entries replace earlier ones, except that a slide control never replaces a tool
        // already found. Any other tool replaces a slide control.
        if (tool && tool->takesTouches() && !(best && slides(*tool)))
            best = refTo(*tool);
    }
    return best;
}

/// Carries the tool to each place in turn; the one whose time it is takes it.
void visitTargets(ScriptedGame& game, const CookingTool& tool, const std::vector<Target>& targets, Vec2 grip)
{
    // The gap between the finger and the point the tool is judged by. With the grip at (400, 300)
    // and that point at (380, 340) it is (20, -40), so for a target at (600, 200) the finger goes
    // to (620, 160).
    const Vec2 reach = grip - tool.getJudgePosition();
    for (const Target& target : targets) {
        const auto place = game.find(format(target.picture, chosenHotDog()));
        if (place && view().visibleRect().contains(place->box.centre()))
            game.move(place->box.centre() + target.offset + reach);
    }
}

} // namespace

bool isCookingStep(const std::string& screen)
{
    return kTargets.contains(screen);
}

void makeCookingMove(ScriptedGame& game)
{
    const std::string screen = game.screen();
    if (!isCookingStep(screen))
        return game.wait(0.1s);
    if (const auto next = game.find(kNextButton))
        return game.tap(next->box.centre());
    const auto tool = toolToUse(game);
    if (!tool)
        return game.wait(0.1s);

    const Vec2 grip = tool->worldBox().centre();
    game.down(grip);
    if (slides(*tool)) {
        game.move(grip - Vec2(0, 10));
        game.move(grip);
    } else {
        visitTargets(game, *tool, kTargets.at(screen), grip);
    }
    game.up();
}

bool cookUntil(ScriptedGame& game, const std::function<bool()>& condition)
{
    // The condition is tested before the first move too, so one that already holds costs no time.
    for (const auto end = game.elapsed() + 120s; !condition(); makeCookingMove(game)) {
        if (game.elapsed() > end)
            return false;
    }
    return true;
}

bool playCookingStep(ScriptedGame& game)
{
    const std::string step = game.screen();
    // The name is empty during a fade, which must not pass for the next screen.
    return isCookingStep(step) &&
           cookUntil(game, [&] { return !game.screen().empty() && game.screen() != step; });
}
