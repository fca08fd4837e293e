#pragma once

#include "engine/core/Handle.h"
#include "engine/graphics/Image.h"

#include <SDL_surface.h>

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// A copy of what a decoder or the font renderer made, whatever its format. Empty for null.
Image toImage(const Surface& surface);

} // namespace engine
