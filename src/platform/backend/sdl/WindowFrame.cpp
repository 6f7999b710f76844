#include "platform/backend/sdl/WindowFrame.h"

#include "platform/backend/sdl/Window.h"
#include "platform/base/Assets.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Orvanel {
namespace {

constexpr int IconSide = 128;

} // namespace

void SetWindowIcon(const Window& window, std::string_view svgAsset) {
    const std::string svg = Assets::Read(svgAsset);
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) {
        return;
    }
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, IconSide, IconSide);
    SDL_SetWindowIcon(window.Native(), icon);
    SDL_FreeSurface(icon);
    SDL_RWclose(source);
}

void ResizeWindow(const Window& window, int width, int height) {
    SDL_RestoreWindow(window.Native());
    SDL_SetWindowSize(window.Native(), width, height);
}

} // namespace Orvanel
