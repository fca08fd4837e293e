#pragma once

#include "engine/scene/ParticleSystem.h"

// The flourishes that many screens share.

inline constexpr const char* kStarParticles = "particle/decorateParticle.plist";

/// Adds a particle system that moves along with its parent.
engine::Ref<engine::ParticleSystem> addParticles(const std::string& path, engine::Node& parent,
                                                 engine::Vec2 position, int zOrder);

/// Adds one that emits for that long, and then goes away by itself.
void addBriefParticles(const std::string& path, engine::Node& parent, engine::Vec2 position, int zOrder,
                       float seconds);

/// Stars and a chime, for a small success.
void sparkle(engine::Node& parent, engine::Vec2 position);

/// Confetti all over a screen and a fanfare, for a big one.
void celebrate(engine::Node& screen);

/// Endless: to one scale, then to the other, each in that time.
engine::ActionRef pulse(float seconds, float firstScale, float secondScale);

/// Endless: grows by that factor and shrinks back, each in that time.
engine::ActionRef swell(float seconds, float factor);

/// Endless: there and back, each way in that time.
engine::ActionRef bob(float seconds, engine::Vec2 offset);

/// The pictures whose paths a pattern with one %d gives for `first` to `last`. Missing ones are left out.
engine::Animation numberedPictures(const std::string& pattern, int first, int last, float frameSeconds,
                                   int loops = 1);
