/*
 * Holds a colour in four bytes and premultiplies it in whole numbers, at compile time if need be.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color premultiplied() const { return {scaled(r), scaled(g), scaled(b), a}; }
    bool operator==(const Color&) const = default;

private:
    constexpr std::uint8_t scaled(std::uint8_t channel) const
    {
        // Adding 127 rounds to the nearest: 10 at alpha 200 gives 2127 / 255 = 8, where plain
        // division gives 7.
        return static_cast<std::uint8_t>((channel * a + 127) / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace engine
