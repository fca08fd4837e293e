/*
 * Advances a tree in two passes: collect snapshots actions and timers with references to their
 * nodes, then advance runs them from the snapshot.
 */
#include "engine/scene/Scheduler.h"

namespace engine {

void Scheduler::advance(Node& root, double seconds)
{
    collect(root);
    for (const auto& [node, action] : actions_) {
        // Checked again at this point, since an earlier callback may have stopped the action or
        // taken its node off the stage.
        if (node->isOnStage() && action->isRunning())
            action->advance(seconds);
    }
    for (const auto& [node, timer] : timers_) {
        if (node->isOnStage())
            timer->advance(seconds);
    }
    // Lets go of the references to nodes, actions and timers.
    actions_.clear();
    timers_.clear();
}

void Scheduler::collect(Node& node)
{
    // Finished entries are pruned here, before any callback runs, so no list changes while it is
    // being walked.
    std::erase_if(node.actions_, [](const ActionRef& action) { return !action->isRunning(); });
    std::erase_if(node.timers_, [](const Ref<Timer>& timer) { return !timer->isActive(); });
    for (const ActionRef& action : node.actions_)
        actions_.emplace_back(refTo(node), action);
    for (const Ref<Timer>& timer : node.timers_)
        timers_.emplace_back(refTo(node), timer);
    for (const Ref<Node>& child : node.children())
        collect(*child);
}

} // namespace engine
