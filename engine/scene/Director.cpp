/*
 * Keeps the stack of scenes and carries out the changes between them. Requests only join a queue,
 * which update() works off after the scenes have had their time, so that no scene is replaced in
 * the middle of its own actions. apply() alters the stack and then either starts a fade or takes
 * the old scene off the stage at once; with a fade, finishFade() does that later.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ResourceCache.h"
#include "engine/graphics/View.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A frame that took longer was a stall, and the game does not race to catch up with it.
constexpr double kLongestFrame = 0.1;

} // namespace

void Director::replaceScene(Ref<Scene> scene, std::optional<Fade> fade)
{
    request({Change::Replace, std::move(scene), fade});
}

void Director::pushScene(Ref<Scene> scene, std::optional<Fade> fade)
{
    request({Change::Push, std::move(scene), fade});
}

void Director::popScene()
{
    request({Change::Pop});
}

void Director::popToRootScene()
{
    request({Change::PopToRoot});
}

void Director::request(Change change)
{
    if (!outgoingSceneActs_)
        changes_.push_back(std::move(change));
    else if (change.scene)
        change.scene->cleanUp();
}

Scene* Director::shownScene() const
{
    // In a fade of 2 seconds the outgoing scene is drawn until 1 second has passed.
    return fade_ && fade_->progress() < 0.5 ? fade_->outgoing.get() : runningScene();
}

bool Director::acceptsInput() const
{
    return !stack_.empty() && !fade_ && changes_.empty() && !ended_;
}

void Director::update(double seconds)
{
    seconds = std::min(seconds, kLongestFrame);
    if (Scene* scene = runningScene())
        scheduler_.advance(*scene, seconds);
    if (fade_) {
        outgoingSceneActs_ = true;
        scheduler_.advance(*fade_->outgoing, seconds);
        outgoingSceneActs_ = false;
        fade_->elapsed += seconds;
        // Frame times may add up to slightly less than the fade's length; the tolerance saves an
        // extra frame.
        if (fade_->elapsed + kTimeTolerance >= fade_->style.seconds) {
            finishFade();
            // Or the outgoing scene's pictures would still be there while the next one loads its own.
            cache().dropUnusedTextures();
        }
    }
    applySceneChanges();
}

void Director::applySceneChanges()
{
    // Hooks may ask for further changes, which this same loop then carries out. The fade is
    // finished each time because apply() takes a set fade_ to be its own.
    while (!changes_.empty()) {
        input().cancelTouch();
        finishFade();
        const Change change = std::move(changes_.front());
        changes_.pop_front();
        apply(change);
    }
}

void Director::apply(const Change& change)
{
    const bool pops = change.kind == Change::Pop || change.kind == Change::PopToRoot;
    // Ignores a pop that would empty the stack, and a scene that is null or already on it.
    if (pops ? stack_.size() < 2 : !change.scene || std::ranges::count(stack_, change.scene) > 0)
        return;
    const Ref<Scene> outgoing = stack_.empty() ? nullptr : stack_.back();
    if (outgoing && change.kind != Change::Push)
        stack_.pop_back();
    // From A, B, C, the scene C is already off as the outgoing one; B was only covered and needs
    // just the cleaning, and A enters.
    for (; change.kind == Change::PopToRoot && stack_.size() > 1; stack_.pop_back())
        stack_.back()->cleanUp();
    if (!pops)
        stack_.push_back(change.scene);

    // A fade of no length counts as none, which also keeps progress() from dividing by zero.
    if (outgoing && change.fade && change.fade->seconds > 0)
        fade_ = RunningFade{*change.fade, outgoing};
    else if (outgoing)
        takeOffStage(outgoing);
    logDebug("scene '%s' enters", stack_.back()->name().c_str());
    stack_.back()->enterStage();
    if (!fade_)
        stack_.back()->finishTransition();
}

void Director::finishFade()
{
    if (const auto fade = std::exchange(fade_, std::nullopt)) {
        takeOffStage(fade->outgoing);
        stack_.back()->finishTransition();
        logDebug("scene '%s' has faded in", stack_.back()->name().c_str());
    }
}

void Director::takeOffStage(const Ref<Scene>& scene)
{
    scene->leaveStage();
    // A scene covered by a push is still on the stack and keeps its actions and timers for its
    // return.
    const bool onlyCovered = std::ranges::find(stack_, scene) != stack_.end();
    if (!onlyCovered)
        scene->cleanUp();
}

void Director::draw() const
{
    renderer().drawOnScreen([this] {
        if (Scene* scene = shownScene())
            scene->render(renderer(), Transform(1));
        if (fade_) {
            Color veil = fade_->style.color;
            // Clear at both ends and opaque in the middle, where the scenes swap: progress 0.25
            // gives 255 * 0.5, cut to 127.
            veil.a = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * fade_->progress() - 1)));
            renderer().draw(Transform(1), {.area = view().visibleRect(), .color = veil});
        }
    });
}

void Director::dismissScenes()
{
    if (const auto fade = std::exchange(fade_, std::nullopt))
        takeOffStage(fade->outgoing);
    while (!stack_.empty()) {
        const Ref<Scene> scene = std::move(stack_.back());
        // Popped first, so that takeOffStage() no longer finds the scene on the stack and cleans
        // it up.
        stack_.pop_back();
        takeOffStage(scene);
    }
    for (const Change& change : std::exchange(changes_, {})) {
        if (change.scene)
            change.scene->cleanUp();
    }
    Node::releaseRemovedNodes();
}

} // namespace engine
