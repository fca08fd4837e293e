#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <optional>

namespace engine {

class Node;

/// Something that a node does over time. Give it to Node::run(); it may be run again once it has ended.
class Action : public Object {
public:
    void start(Node& target);
    /// Lets time pass. Once the action has finished, returns the time that it did not need.
    std::optional<double> advance(double seconds);
    void stop();

    bool isRunning() const { return running_; }
    virtual bool isInstant() const { return false; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node& target() const { return *target_; }

    virtual void onStart() {}
    virtual std::optional<double> onAdvance(double seconds) = 0;
    /// Runs once for each start: at the end, or when the action is stopped early.
    virtual void onStop() {}

private:
    Node* target_ = nullptr;
    bool running_ = false;
    int tag_ = -1;
};

using ActionRef = Ref<Action>;

/// An action that takes a fixed time, and is told each frame how far it has come.
class TimedAction : public Action {
public:
    bool init(float seconds);

    float duration() const { return duration_; }
    void setEasing(std::function<float(float)> easing) { easing_ = std::move(easing); }

protected:
    void onStart() override { elapsed_ = 0; }
    std::optional<double> onAdvance(double seconds) final;
    /// `progress` runs from 0 to exactly 1; an easing may overshoot on the way.
    virtual void update(float progress) = 0;

private:
    float duration_ = 0;
    double elapsed_ = 0;
    std::function<float(float)> easing_;
};

using TimedActionRef = Ref<TimedAction>;

} // namespace engine
