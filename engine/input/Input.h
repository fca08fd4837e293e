#pragma once

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

#include <optional>
#include <vector>

namespace engine {

class Node;

/// Takes the platform's finger and keys to the listeners: those of the running scene, topmost first,
/// then those with a fixed priority. Nothing new gets through while scenes are changing.
class Input {
public:
    void beginTouch(Vec2 location);
    void moveTouch(Vec2 location);
    void endTouch();
    void cancelTouch();
    void releaseKey(KeyCode key);

    /// The listener hears touches, on the stage or off it, for as long as its owner keeps the result.
    [[nodiscard]] Ref<TouchListener> listenAtFixedPriority(Node& owner, int priority, TouchListener listener);

private:
    struct Entry {
        WeakRef<Node> owner;
        WeakRef<TouchListener> listener;
        std::optional<int> fixedPriority;
    };

    using Handler = std::function<void(const Touch&)> TouchListener::*;

    std::vector<Entry> listenersInOrder() const;
    static void deliver(const std::vector<Entry>& claims, Handler handler, Touch touch);
    void finishTouch(Handler handler);

    std::optional<Touch> touch_;
    std::vector<Entry> claims_;
    std::vector<Entry> fixedListeners_;
};

Input& input();

} // namespace engine
