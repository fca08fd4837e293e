/*
 * Chooses a hot dog and then a machine from lists that may have to be scrolled first. Both picks
 * bring the picture into view with scrollIntoView, tap it and wait for the next screen by name.
 * The chain of && stops at the first step that fails, so no later tap is made on the wrong screen.
 */
#include "tests/support/SelectionPlayer.h"

#include "Classes/cooking/HotDogType.h"
#include "engine/Engine.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kMostDrags = 12;
constexpr float kDragLength = 200;
constexpr float kEdgeMargin = 40;
/// Long enough for an intro to end, a notice to close, and a dragged list to take touches again.
constexpr auto kSettlingTime = 3s;

std::optional<Rect> scrollWindowAround(const Node* node)
{
    // Climbs from the picture to the nearest ScrollView around it. A null node, or one outside any
    // list, gives nullopt.
    while (node && !dynamic_cast<const ScrollView*>(node))
        node = node->parent();
    return node ? std::optional(node->worldBox()) : std::nullopt;
}

bool tapOn(ScriptedGame& game, const std::string& picture)
{
    const auto shown = game.find(picture);
    if (shown)
        game.tap(shown->box.centre());
    return shown.has_value();
}

} // namespace

std::string hotDogPicture(int type)
{
    return format("images/select/%s1.png", CHOOSE_HOTDOG_PATH.at(type));
}

std::string machinePicture(int machine)
{
    return format("images/select_mac/%d.png", machine);
}

bool scrollIntoView(ScriptedGame& game, const std::string& picture)
{
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // Comes before the look, so that the position is read at rest and the list takes the
        // caller's tap.
        game.wait(kSettlingTime);
        const auto shown = game.find(picture);
        const auto window = scrollWindowAround(shown ? shown->node : nullptr);
        if (!shown || !window)
            return false;
        const float offCentre = shown->box.centre().x - window->centre().x;
        // In a window 960 wide the centre may be up to 440 from the middle, which leaves the
        // margin of 40.
        if (std::abs(offCentre) < window->width / 2 - kEdgeMargin)
            return true;
        // Drags against the offset: a picture 300 to the right makes the finger go 200 to the
        // left, which brings it nearer.
        game.drag(window->centre(), window->centre() - Vec2(std::copysign(kDragLength, offCentre), 0), 0.4s);
    }
    return false;
}

bool pickHotDog(ScriptedGame& game, int type)
{
    // DogHot_Num is the game's own record of the choice, and shows that the tap has picked this
    // type before going on.
    return scrollIntoView(game, hotDogPicture(type)) && tapOn(game, hotDogPicture(type)) &&
           DogHot_Num == type && tapOn(game, "images/button/btn_next.png") &&
           game.waitUntil([&] { return game.screen() == "machines"; }, 2s);
}

bool pickMachine(ScriptedGame& game, int machine)
{
    // The name is empty while screens change, so being rid of "machines" is not enough.
    return scrollIntoView(game, machinePicture(machine)) && tapOn(game, machinePicture(machine)) &&
           game.waitUntil([&] { return !game.screen().empty() && game.screen() != "machines"; }, 3s);
}
