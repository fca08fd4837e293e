#include "engine/scene/ProgressBar.h"

#include <algorithm>

namespace engine {

bool ProgressBar::init(const std::string& path)
{
    setPicture(path);
    return true;
}

void ProgressBar::setPercentage(float percentage)
{
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

Quad ProgressBar::quad() const
{
    const float filled = percentage_ / 100;
    // The bar fills its whole height, clear margin or not.
    Quad part = wholeQuad();
    part.area.height *= filled;
    part.texels.y += part.texels.height * (1 - filled);
    part.texels.height *= filled;
    return part;
}

} // namespace engine
