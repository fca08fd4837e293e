#pragma once

#include "engine/graphics/Texture.h"

#include <optional>

namespace engine {

/// What a particle file says. The members have the names of its keys; docs/assets.md explains them.
struct ParticleStyle {
    /// A value that each particle draws anew, up to `variance` either side of `mean`.
    struct Range {
        float mean = 0;
        float variance = 0;
    };

    /// Empty, and reported, when the file or its picture is missing or damaged.
    static std::optional<ParticleStyle> load(const std::string& path);

    Ref<Texture> texture;
    int shapes = 1;
    std::vector<Color> colors;
    float duration = 0;
    float rate = 0;
    int burst = 0;
    int maxParticles = 0;
    Range life;
    Range x;
    Range y;
    Range angle;
    Range speed;
    Range size;
    Range rotation;
    Range spin;
    Vec2 gravity{};
    float drag = 0;
    float endScale = 1;
    float fadeIn = 0;
    float fadeOut = 0;
};

} // namespace engine
