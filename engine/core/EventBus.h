#pragma once

#include "engine/core/Census.h"
#include "engine/core/Object.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A named announcement. Its data is valid while it is being delivered.
struct Event {
    std::string name;
    std::any data;
};

struct Subscriber {
    std::string name;
    std::function<void(const Event&)> handler;
    Census<Subscriber> census;
};

/// Keeps a handler subscribed; reset or destroy it to stop listening.
using Subscription = Ref<Subscriber>;

/// Delivers custom events and notifications by name, at once, whatever the scenes are doing.
class EventBus {
public:
    [[nodiscard]] Subscription subscribe(std::string name, std::function<void(const Event&)> handler);
    void post(std::string name, std::any data = {});

private:
    std::vector<WeakRef<Subscriber>> subscribers_;
};

EventBus& events();

} // namespace engine
