#pragma once

#include "engine/graphics/Image.h"

/// Recolours pictures, in whole-number arithmetic.
class ImageColorSpace {
public:
    /// Turns the hue by any number of degrees, and changes saturation and brightness by per cents: -100
    /// takes all of either away, and a saturation under that turns the colours about their grey. Alpha and
    /// pure black stay as they are. An empty image stays empty.
    static engine::Image imageWithHSB(engine::Image image, int hue, int saturation, int brightness);
};

/// One pixel's hue and saturation; the latter from -255 to 255. Greys have neither.
void image_with_hsb_helper(int& red, int& green, int& blue, int hue, int saturation);

/// One pixel's brightness, from -255 to 255. Brightening also scales the pixel by its alpha.
void image_with_hsb_helper2(int& red, int& green, int& blue, int alpha, int brightness);
