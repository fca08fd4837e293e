/*
 * Recolours a picture pixel by pixel: first hue, then saturation, then brightness. A pixel is
 * reduced to a Tone, its strongest and weakest channel; turning the hue puts these two in new
 * places and computes the third channel between them. The Tone therefore still serves for the
 * saturation step after the turn. Percentages become 255ths before the pixel helpers see them.
 */
#include "Classes/Depends/utils/ImageColorSpace.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <tuple>

using namespace engine;

namespace {

constexpr int kFull = 255;
constexpr int kHalf = 128;
constexpr int kCircle = 360;
constexpr int kSector = 60;

/// What a turn of the hue leaves as it is.
struct Tone {
    int max;
    int min;

    int delta() const { return max - min; }
    int light() const { return (max + min) / 2; }
    // For (200, 100, 50) this is 150 * 255 / 250 = 153. Black and white would divide by zero, so
    // greys must be turned away before this is called; other colours give at least 1.
    int saturation() const { return delta() * kFull / (light() < kHalf ? max + min : 2 * kFull - max - min); }
};

int clamped(int channel)
{
    return std::clamp(channel, 0, kFull);
}

/// Far beyond what any picture shows, and near enough that the sums below stay within an int.
constexpr int kFurthestPercent = 10000;

int fromPercent(int percent)
{
    // Clamping comes before the multiplication, which could otherwise overflow. 50 per cent
    // becomes 127.
    return std::clamp(percent, -kFurthestPercent, kFurthestPercent) * kFull / 100;
}

// Needs a delta other than 0. (200, 100, 50) gives 50 * 60 / 150 = 20; reds that lean to blue come
// out negative, which the caller evens out.
int hueOf(int red, int green, int blue, Tone tone)
{
    if (tone.max == red)
        return (green - blue) * kSector / tone.delta();
    if (tone.max == green)
        return (blue - red) * kSector / tone.delta() + 120;
    return (red - green) * kSector / tone.delta() + 240;
}

/// The channel between the strongest and the weakest: it rises through one sector and falls through the next.
int middleChannel(int hue, Tone tone)
{
    // Hue 140 with the tone 200 and 50 is 20 degrees into a rising sector: 85 at full saturation,
    // 102 after the pull towards 128 for saturation 153, and 100 after the shift for lightness
    // 125.
    const bool falling = hue / kSector % 2 == 1;
    const int along = falling ? kSector - hue % kSector : hue % kSector;
    int value = (along * kFull + kSector / 2) / kSector;
    value -= (value - kHalf) * (kFull - tone.saturation()) / kFull;
    const int lift = tone.light() - kHalf;
    value += lift > 0 ? ((kFull - value) * lift + kHalf / 2) / kHalf : value * lift / kHalf;
    return clamped(value);
}

std::tuple<int, int, int> channelsOf(int hue, Tone tone)
{
    const int middle = middleChannel(hue, tone);
    // The hue must be from 0 to 359, which leaves sector 5 to the default. Hue 140 with the tone
    // above gives (50, 200, 100).
    switch (hue / kSector) {
    case 0: return {tone.max, middle, tone.min};
    case 1: return {middle, tone.max, tone.min};
    case 2: return {tone.min, tone.max, middle};
    case 3: return {tone.min, middle, tone.max};
    case 4: return {middle, tone.min, tone.max};
    default: return {tone.max, tone.min, middle};
    }
}

/// How far the channels move away from grey, in 255ths; never further than to the pure colour.
int spreadOf(int saturation, Tone tone)
{
    if (saturation <= 0)
        return saturation;
    // Saturation 127 on a tone of 153 gives 65025 / 153 - 255 = 170, which takes (200, 100, 50) to
    // (250, 84, 0). Above 255 the second operand is negative, and the tone's own saturation keeps
    // the divisor positive.
    return kFull * kFull / std::max(tone.saturation(), kFull - saturation) - kFull;
}

Color filtered(Color pixel, int hue, int saturation, int brightness)
{
    int red = pixel.r;
    int green = pixel.g;
    int blue = pixel.b;
    // Without this, brightening would lift pure black to grey.
    if (red + green + blue == 0)
        return pixel;
    image_with_hsb_helper(red, green, blue, hue, saturation);
    image_with_hsb_helper2(red, green, blue, pixel.a, brightness);
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue),
            pixel.a};
}

} // namespace

Image ImageColorSpace::imageWithHSB(Image image, int hue, int saturation, int brightness)
{
    if (hue == 0 && saturation == 0 && brightness == 0)
        return image;
    if (image.empty()) {
        logError("Create PixelData error!");
        return image;
    }
    logDebug("lLen %ld", static_cast<long>(image.pixels().size() * sizeof(Color)));
    for (Color& pixel : image.pixels())
        pixel = filtered(pixel, hue, fromPercent(saturation), fromPercent(brightness));
    return image;
}

void image_with_hsb_helper(int& red, int& green, int& blue, int hue, int saturation)
{
    const Tone tone{std::max({red, green, blue}), std::min({red, green, blue})};
    if (tone.delta() == 0)
        return;
    if (hue != 0) {
        // hueOf() can be negative and so can the remainder of a negative turn; two full circles
        // make the sum positive first. 20 turned by -30 gives 710 % 360 = 350.
        const int turned = (hueOf(red, green, blue, tone) + hue % kCircle + 2 * kCircle) % kCircle;
        std::tie(red, green, blue) = channelsOf(turned, tone);
    }
    const int spread = spreadOf(saturation, tone);
    for (int* channel : {&red, &green, &blue})
        *channel = clamped(*channel + (*channel - tone.light()) * spread / kFull);
}

void image_with_hsb_helper2(int& red, int& green, int& blue, int alpha, int brightness)
{
    for (int* channel : {&red, &green, &blue}) {
        // With brightness 127 and full alpha, 100 becomes 155 * 127 / 255 + 100 = 177; with -127
        // it becomes 51.
        const int value = *channel;
        *channel = clamped(brightness > 0 ? ((kFull - value) * brightness / kFull + value) * alpha / kFull
                                          : value * brightness / kFull + value);
    }
}
