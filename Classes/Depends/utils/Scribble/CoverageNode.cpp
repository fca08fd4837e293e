/*
 * Measures how far a canvas shows its target: useTarget() counts the target's visible pixels, and
 * getPecent() divides a fresh count of the canvas by that number.
 */
#include "Classes/Depends/utils/Scribble/CoverageNode.h"

#include "engine/graphics/ResourceCache.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kFaintestAlpha = 10;

} // namespace

bool CoverageNode::useTarget(const std::string& path)
{
    Image picture = Image::load(path);
    // Counted before the picture is moved into the cache.
    targetPixelCount = calcute(picture);
    cache().addTexture(path, std::move(picture));
    return ScribbleNode::useTarget(path);
}

bool CoverageNode::useTarget(const Ref<Sprite>& sprite)
{
    const auto copy = create<RenderTexture>(sprite->contentSize());
    if (copy)
        copy->paint({sprite});
    targetPixelCount = calcute(copy ? copy->toImage() : Image());
    return ScribbleNode::useTarget(sprite);
}

float CoverageNode::getPecent() const
{
    return static_cast<float>(calcute(getCanvas().toImage())) / static_cast<float>(targetPixelCount);
}

int CoverageNode::calcute(const Image& image)
{
    const auto shows = [](Color pixel) {
        return pixel.a > kFaintestAlpha && (pixel.r | pixel.g | pixel.b) != 0;
    };
    // The extra one rules out a division by zero: an empty canvas against 999 visible target
    // pixels gives 1 / 1000.
    return 1 + static_cast<int>(std::ranges::count_if(image.pixels(), shows));
}
