/*
 * Calls matching handlers at once, in the order they subscribed. The bus holds only weak
 * references, so a subscription ends when its holder drops it; the next subscribe clears the dead
 * entries.
 */
#include "engine/core/EventBus.h"

namespace engine {

Subscription EventBus::subscribe(std::string name, std::function<void(const Event&)> handler)
{
    std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber.expired(); });
    auto subscriber = std::make_shared<Subscriber>();
    subscriber->name = std::move(name);
    subscriber->handler = std::move(handler);
    subscribers_.push_back(subscriber);
    return subscriber;
}

void EventBus::post(std::string name, std::any data)
{
    const Event event{std::move(name), std::move(data)};
    // A copy, since a handler may subscribe.
    for (const auto& entry : std::vector(subscribers_)) {
        // Locking just before the call passes over a subscriber that an earlier handler dropped,
        // and keeps one that drops itself alive until its handler returns.
        if (const auto subscriber = entry.lock(); subscriber && subscriber->name == event.name)
            subscriber->handler(event);
    }
}

} // namespace engine
