#include "engine/graphics/Image.h"

#include "engine/core/Log.h"
#include "engine/graphics/Surface.h"
#include "engine/storage/Files.h"

#include <SDL_image.h>
#include <algorithm>
#include <png.h>

namespace engine {
namespace {

constexpr int kJpegQuality = 92;

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t longerJpegSide(std::string_view bytes)
{
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame =
            (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame)
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA))
            break; // Not a segment with a length: the decoder could find a frame that we skip.
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return 0;
}

bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12;
}

/// The decoder would fill the rest of a cut-off file with grey, so an end marker must follow the last scan.
bool isWholeJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xD8") &&
           bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != std::string_view::npos;
}

/// The longer side that the header declares; 0 for anything but PNG and JPEG.
std::uint32_t longerSide(std::string_view bytes)
{
    if (isPng(bytes))
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    return isWholeJpeg(bytes) ? longerJpegSide(bytes) : 0;
}

/// A surface that shares the image's pixels.
Surface surfaceOver(const Image& image)
{
    auto* pixels = const_cast<Color*>(image.pixels().data());
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width(), image.height(), 32,
                                                      image.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

/// Unpacks straight into the image: on a large picture, a second buffer costs more than the decoding.
Image decodePng(std::string_view bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const Handle<png_image, png_image_free> cleanUp(&png);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return {};
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr))
        return {};
    return image;
}

Image decodeJpeg(std::string_view bytes)
{
    const Handle<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return toImage(Surface(IMG_LoadJPG_RW(source.get())));
}

/// Packs for speed rather than size, since the player is waiting.
std::string encodePng(const SDL_Surface& surface)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = surface.w;
    png.height = surface.h;
    png.format = surface.format->Amask != 0 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the worst case, of which only the used part is ever touched.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&png, bytes.get(), &size, 0, surface.pixels, surface.pitch, nullptr))
        return "";
    return {bytes.get(), size};
}

/// Encodes into memory: SDL_image does not notice when a file fails to take its bytes.
std::string encodeJpeg(SDL_Surface& surface)
{
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return IMG_SaveJPG_RW(&surface, &sink, 0, kJpegQuality) == 0 ? bytes : "";
}

} // namespace

Image toImage(const Surface& surface)
{
    if (!surface)
        return {};
    Image image(surface->w, surface->h);
    const Surface target = surfaceOver(image);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(surface.get(), nullptr, target.get(), nullptr) != 0)
        return {};
    return image;
}

Image::Image(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * height, kTransparent);
}

Image Image::load(const std::string& path)
{
    const auto bytes = files().read(path);
    Image image = bytes ? decode(*bytes) : Image();
    if (image.empty())
        files().reportUnusable(path, bytes ? "not a whole PNG or JPEG picture" : "the file cannot be read");
    return image;
}

Image Image::decode(std::string_view bytes, int maxSide)
{
    const std::uint32_t side = longerSide(bytes);
    if (side == 0 || side > static_cast<std::uint32_t>(maxSide))
        return {};
    return isPng(bytes) ? decodePng(bytes) : decodeJpeg(bytes);
}

bool Image::save(const std::string& path, Alpha alpha) const
{
    Surface surface = surfaceOver(*this);
    if (surface && alpha == Alpha::Drop)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    std::string bytes;
    if (surface && !empty())
        bytes = path.ends_with(".jpg") ? encodeJpeg(*surface) : encodePng(*surface);
    if (bytes.empty()) {
        logError("cannot encode a picture for %s", path.c_str());
        return false;
    }
    return replaceFile(path, bytes, Durability::Cached);
}

} // namespace engine
