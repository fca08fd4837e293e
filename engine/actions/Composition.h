#pragma once

#include "engine/actions/Action.h"

#include <concepts>
#include <vector>

// Actions that are made of other actions, and the instant steps between them.

namespace engine {

/// One step after the other; null steps are left out. A step that removes the node or stops its
/// actions is still followed by the instant steps right behind it.
ActionRef sequence(std::vector<ActionRef> steps);

/// All at once, until the longest has finished.
ActionRef together(std::vector<ActionRef> actions);

template <std::convertible_to<ActionRef>... Steps>
ActionRef sequence(Steps... steps)
{
    return sequence(std::vector<ActionRef>{std::move(steps)...});
}

template <std::convertible_to<ActionRef>... Actions>
ActionRef together(Actions... actions)
{
    return together(std::vector<ActionRef>{std::move(actions)...});
}

ActionRef repeat(ActionRef action, int times);
ActionRef forever(ActionRef action);

/// An empty function does nothing.
ActionRef call(std::function<void()> function);
ActionRef removeSelf();
ActionRef show();
ActionRef hide();

} // namespace engine
