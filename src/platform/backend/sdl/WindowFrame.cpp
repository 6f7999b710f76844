/*
 * Sets a window's icon from an SVG asset and changes the window's size.
 */
#include "platform/backend/sdl/WindowFrame.h"

#include "platform/backend/sdl/SvgRaster.h"
#include "platform/backend/sdl/Window.h"
#include "platform/base/Assets.h"

#include <SDL.h>

namespace Orvanel {
namespace {

constexpr int IconSide = 128;

} // namespace

void SetWindowIcon(const Window& window, std::string_view svgAsset) {
    Bitmap icon = RasteriseSvg(Assets::Read(svgAsset), IconSide);
    constexpr int PixelBytes = sizeof(Bitmap::Pixel);
    // The surface borrows the bitmap's pixels, so icon must outlive it. SDL keeps its own copy of
    // the icon, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Data(), icon.Width(), icon.Height(), 8 * PixelBytes,
                                                              icon.Width() * PixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.Native(), surface);
    SDL_FreeSurface(surface);
}

void ResizeWindow(const Window& window, int width, int height) {
    // Comes before the new size, since a maximised window need not take one on.
    SDL_RestoreWindow(window.Native());
    SDL_SetWindowSize(window.Native(), width, height);
}

} // namespace Orvanel
