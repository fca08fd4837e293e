#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Lets one frame's time pass for a tree of nodes: first all actions, then all timers.
/// It notes what is running before it begins, so callbacks are free to change anything.
class Scheduler {
public:
    void advance(Node& root, double seconds);

private:
    void collect(Node& node);

    std::vector<std::pair<Ref<Node>, ActionRef>> actions_;
    std::vector<std::pair<Ref<Node>, Ref<Timer>>> timers_;
};

} // namespace engine
