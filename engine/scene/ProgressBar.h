#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that fills upwards from its lower edge.
class ProgressBar : public Sprite {
public:
    /// A missing picture gives a bar that counts without showing.
    bool init(const std::string& path);

    float percentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

private:
    Quad quad() const override;

    float percentage_ = 0;
};

} // namespace engine
