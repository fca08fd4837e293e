#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

#include <deque>

namespace engine {

/// A change of scene that passes through one colour.
struct Fade {
    float seconds = 0;
    Color color;
};

/// Keeps the stack of scenes, and gives the one on top its time and its frames.
///
/// Changes are carried out between frames, in the order they were asked for; one that is asked for
/// during a fade cuts the fade short. A scene that is fading out has no say any more: what its
/// actions and timers ask for is ignored.
class Director {
public:
    /// On an empty stack both simply run the scene.
    void replaceScene(Ref<Scene> scene, std::optional<Fade> fade = {});
    void pushScene(Ref<Scene> scene, std::optional<Fade> fade = {});
    /// Neither pops the last scene.
    void popScene();
    void popToRootScene();

    /// The top of the stack: during a fade, the incoming scene. Null before the first has started.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// The scene that is drawn: during the first half of a fade, the outgoing one.
    Scene* shownScene() const;
    bool isFading() const { return fade_.has_value(); }
    bool acceptsInput() const;

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the loop to finish.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // --- For the loop.

    void update(double seconds);
    void applySceneChanges();
    void draw() const;
    void dismissScenes();

private:
    struct Change {
        enum Kind { Replace, Push, Pop, PopToRoot };
        Kind kind;
        Ref<Scene> scene = {};
        std::optional<Fade> fade = {};
    };

    struct RunningFade {
        Fade style;
        Ref<Scene> outgoing;
        double elapsed = 0;

        double progress() const { return elapsed / style.seconds; }
    };

    void request(Change change);
    void apply(const Change& change);
    void finishFade();
    void takeOffStage(const Ref<Scene>& scene);

    std::vector<Ref<Scene>> stack_;
    std::deque<Change> changes_;
    std::optional<RunningFade> fade_;
    Scheduler scheduler_;
    double frameInterval_ = 1.0 / 60;
    bool outgoingSceneActs_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

} // namespace engine
