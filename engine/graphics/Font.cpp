/*
 * Renders text with SDL_ttf, opening the library and the font anew for each call, and converts the
 * result to an image.
 */
#include "engine/graphics/Font.h"

#include "engine/graphics/Surface.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

} // namespace

Image renderText(const std::string& text, const std::string& fontPath, int pixelSize, int wrapWidth)
{
    if (text.empty())
        return {};
    // Declared before the font, so that it closes after it.
    const FontLibrary library;
    const Handle<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(files().fullPath(fontPath).c_str(), pixelSize));
    if (!font) {
        files().reportUnusable(fontPath, TTF_GetError());
        return {};
    }
    TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    // If rendering fails the surface is null, for which toImage() returns an empty image.
    return toImage(
        Surface(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), {255, 255, 255, 255}, wrapWidth)));
}

} // namespace engine
