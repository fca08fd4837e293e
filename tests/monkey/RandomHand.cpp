#include "tests/monkey/RandomHand.h"

#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kTriesToAim = 8;
/// The controls of a dialog or a pop-up are among the last few to be drawn.
constexpr std::size_t kTopmost = 4;

constexpr std::array<std::string_view, 6> kWaysOut{"btn_next.png", "btn_back.png", "btn_back@2x.png",
                                                   "btn_yes.png",  "btn_play.png", "mini_game.png"};

bool isWayOut(const Node* node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && std::ranges::any_of(kWaysOut, [&](std::string_view name) {
               return sprite->pictureName().ends_with(name);
           });
}

bool isNoButton(const Node* node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->pictureName().ends_with("btn_no.png");
}

bool isControl(const Node& node)
{
    return !node.touchListeners().empty() || dynamic_cast<const MenuItem*>(&node);
}

/// In drawing order. Far cheaper than ScriptedGame::shown(), since no box is worked out.
void collectTargets(const Node& node, std::vector<const Node*>& targets)
{
    if (!node.isVisible() || node.scale() == 0)
        return;
    if (node.contentSize().width > 0)
        targets.push_back(&node);
    for (const Ref<Node>& child : node.children())
        collectTargets(*child, targets);
}

} // namespace

void RandomHand::act()
{
    if (inBackground_ && chance(70)) {
        inBackground_ = false;
        return game_.foreground();
    }
    // A finger that is held stays so through some of the keys and switches that follow.
    const int roll = finger_ && chance(25) ? 97 + below(3) : below(100);
    if (roll < 50)
        tap();
    else if (roll < 62)
        doubleTap();
    else if (roll < 88)
        drag();
    else if (roll < 98)
        hold();
    else if (roll < 99)
        pressBack();
    else
        switchAway();
    pause();
}

void RandomHand::letGo()
{
    lift();
    if (std::exchange(inBackground_, false))
        game_.foreground();
}

void RandomHand::tap()
{
    lift();
    press(aim());
    lift();
}

void RandomHand::doubleTap()
{
    lift();
    const Vec2 point = aim();
    for (int taps = 0; taps < 2; ++taps) {
        press(point);
        lift();
    }
}

/// Goes on with a held finger, if there is one.
void RandomHand::drag()
{
    if (!finger_)
        press(aim());
    const Vec2 to = aim();
    for (int left = 1 + below(4); left > 0; --left)
        slide(glm::mix(*finger_, to, 1.0f / static_cast<float>(left)));
    if (chance(85))
        lift();
}

void RandomHand::hold()
{
    if (!finger_)
        press(aim());
    game_.wait(0.05s * below(chance(5) ? 60 : 4));
}

void RandomHand::pressBack()
{
    game_.back();
}

void RandomHand::switchAway()
{
    inBackground_ = true;
    game_.background();
}

/// Mostly none at all: the wrong moments are the short ones. A fade takes no input, so it gets few events.
void RandomHand::pause()
{
    if (game_.screen().empty() && chance(15))
        game_.wait(0.1s * below(10));
    else if (chance(15))
        game_.wait(0.02s * below(chance(5) ? 100 : 12));
}

void RandomHand::press(Vec2 point)
{
    finger_ = point;
    game_.down(point);
}

void RandomHand::slide(Vec2 to)
{
    finger_ = to;
    game_.move(to);
}

void RandomHand::lift()
{
    if (!finger_)
        return;
    if (game_.screen() == "home") {
        const auto quit = game_.find("images/dialog/ui02_btn_yes.png"); // Its pressed look.
        if (quit)
            slide(view().visibleOrigin());
    }
    finger_.reset();
    game_.up();
}

/// Mostly shuns the ways out, or no screen would last for more than a few taps.
Vec2 RandomHand::aim()
{
    std::vector<const Node*> targets;
    collectTargets(*director().runningScene(), targets);
    if (chance(20)) { // Left to luck, dialogs would swallow a third of all events.
        if (const auto no = std::ranges::find_if(targets, isNoButton); no != targets.end())
            return (*no)->worldBox().centre();
    }
    std::vector<const Node*> shunned;
    if (chance(97))
        std::ranges::copy_if(targets, std::back_inserter(shunned), isWayOut);
    if (chance(70))
        std::erase_if(targets, [](const Node* node) { return !isControl(*node); });
    const Vec2 point = chance(85) ? pointOnOneOf(targets) : pointIn(view().visibleRect());
    const bool leadsOut =
        std::ranges::any_of(shunned, [&](const Node* node) { return node->containsWorldPoint(point); });
    return leadsOut ? pointIn(view().visibleRect()) : point;
}

Vec2 RandomHand::pointOnOneOf(const std::vector<const Node*>& targets)
{
    const Rect visible = view().visibleRect();
    const std::size_t choices = chance(20) ? std::min(kTopmost, targets.size()) : targets.size();
    for (int tries = 0; tries < kTriesToAim && choices > 0; ++tries) {
        const Rect box = targets[targets.size() - 1 - below(choices)]->worldBox();
        const Vec2 point = chance(50) ? box.centre() : pointIn(box);
        if (visible.contains(point))
            return point;
    }
    return pointIn(visible);
}

Vec2 RandomHand::pointIn(const Rect& box)
{
    constexpr int kSteps = 1000;
    const Vec2 share{below(kSteps), below(kSteps)};
    return box.origin() + box.size().toVec2() * share / static_cast<float>(kSteps);
}
