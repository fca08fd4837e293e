#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top down, straight alpha. Empty when loading failed.
class Image {
public:
    enum class Alpha { Keep, Drop };

    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// A transparent image.
    Image(int width, int height);

    /// Reads a PNG or JPEG asset or file. A missing or damaged one is reported.
    static Image load(const std::string& path);

    /// Decodes PNG or JPEG bytes. A picture with a side over `maxSide` is refused before it is unpacked.
    static Image decode(std::string_view bytes, int maxSide = kMaxSide);

    /// Writes a JPEG file when the path ends in ".jpg", otherwise a PNG file: whole, or not at all.
    [[nodiscard]] bool save(const std::string& path, Alpha alpha = Alpha::Keep) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    std::vector<Color>& pixels() { return pixels_; }
    const std::vector<Color>& pixels() const { return pixels_; }
    Color at(int column, int row) const
    {
        return pixels_.at(static_cast<std::size_t>(row) * width_ + column);
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace engine
