#pragma once

#include "engine/ui/Button.h"

/// A button for a handler that tells its senders apart by their tags.
inline engine::Ref<engine::Button> makeButton(const std::string& picture, int tag,
                                              engine::Button::Callback handler)
{
    auto button = engine::create<engine::Button>(picture, std::move(handler));
    button->setTag(tag);
    return button;
}
