/*
 * Draws an SVG held in memory with SDL_image and copies the result into an RGBA Bitmap.
 */
#include "platform/backend/sdl/SvgRaster.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Orvanel {

Bitmap RasteriseSvg(std::string_view svg, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) {
        return {};
    }
    // A height of 0 lets SDL_image work it out from the picture's proportions.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSizedSVG_RW(source, width, 0),
                                                                       SDL_FreeSurface);
    // The loader leaves the source open, so it is closed here whether or not the picture was read.
    SDL_RWclose(source);
    if (!surface) {
        return {};
    }
    // Rounding can leave the surface a column wider than asked.
    Bitmap bitmap(std::min(width, surface->w), surface->h);
    // The pitch steps over a surplus column: of 129 pixels in a row, 128 are copied.
    SDL_ConvertPixels(bitmap.Width(), bitmap.Height(), surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.Width() * static_cast<int>(sizeof(Bitmap::Pixel)));
    return bitmap;
}

} // namespace Orvanel
