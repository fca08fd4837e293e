#pragma once

#include "engine/scene/Node.h"

#include <string>

/// What has happened, in order. Copies share their entries, so a node may outlive the test's own.
class Journal {
public:
    void note(std::string entry) const { entries_->push_back(std::move(entry)); }
    /// The entries since the last call.
    std::vector<std::string> take() const { return std::exchange(*entries_, {}); }

private:
    engine::Ref<std::vector<std::string>> entries_ = std::make_shared<std::vector<std::string>>();
};

/// A node or a scene that notes its life-cycle hooks.
template <class Base>
class HookRecorder : public Base {
public:
    bool init(std::string label, const Journal& journal)
    {
        label_ = std::move(label);
        journal_ = journal;
        return true;
    }

    /// Each runs once, inside the next such hook.
    std::function<void()> afterEntering;
    std::function<void()> afterLeaving;

private:
    void onEnterStage() override { note(" enters", std::exchange(afterEntering, {})); }
    void onTransitionFinished() override { note(" is ready", {}); }
    void onLeaveStage() override { note(" leaves", std::exchange(afterLeaving, {})); }

    void note(const char* what, const std::function<void()>& then) const
    {
        journal_.note(label_ + what);
        if (then)
            then();
    }

    std::string label_;
    Journal journal_;
};

/// A listener that claims every touch and notes its phases.
inline engine::TouchListener touchRecorder(const std::string& label, const Journal& journal,
                                           bool swallows = false)
{
    const auto noting = [=](const char* phase) {
        return [=](const engine::Touch&) { return journal.note(label + phase), true; };
    };
    return {swallows, noting(" began"), noting(" moved"), noting(" ended"), noting(" cancelled")};
}
