#pragma once

#include "engine/scene/Layer.h"

// What the decorating screen hands to the eating screen, which is pushed over it. The two layers
// live as long as the decorating screen does.

/// What gets eaten with the hot dog: placed items, sauce and the side dish.
inline engine::Ref<engine::Layer> decorationLayer;

/// What stays: the flags.
inline engine::Ref<engine::Layer> notEatLayer;

inline bool b_IsHasPlate = false;

/// Set from the decorating screen's Next until the eating screen has entered.
inline bool b_IsFromDec = false;
