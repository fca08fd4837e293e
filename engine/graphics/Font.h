#pragma once

#include "engine/graphics/Image.h"

namespace engine {

/// White, centred lines of text in a TTF font, wrapped at `wrapWidth` pixels unless that is 0.
/// Empty for an empty text, and for a font that is missing or damaged, which is reported.
Image renderText(const std::string& text, const std::string& fontPath, int pixelSize, int wrapWidth);

} // namespace engine
