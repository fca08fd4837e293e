#pragma once

#include "engine/scene/Sprite.h"

// The meal as the decorating and the eating screen both lay it out.

inline constexpr const char* kTablePicture = "images/bg/default_bg.png";
inline constexpr const char* kPlatePicture = "images/dec/decorate/plates.png";
inline constexpr const char* kWaterPicture = "images/dec/decorate/water.png";
inline constexpr const char* kSidePlatePicture = "images/dec/category/sidedishes/plate.png";

/// The hot dog among a bun's children, and the straw among a cup's.
inline constexpr int kHotDogTag = 100;
inline constexpr int kStrawTag = 101;

/// The bread with the chosen hot dog on it.
engine::Ref<engine::Sprite> makeOpenBun();

/// The same with the upper bun over the hot dog.
engine::Ref<engine::Sprite> makeFilledBun();

/// The cup at its size on the table, with `water` between its straw and its glass.
engine::Ref<engine::Sprite> makeCup(const engine::Ref<engine::Node>& water);

/// An empty side plate, standing in its place.
engine::Ref<engine::Sprite> makeSidePlate();

/// Puts a side plate in its place at the right edge of the screen, or that far beyond it.
void placeSidePlate(engine::Node& plate, float beyondEdge = 0);
