/*
 * Hands a URL to the system through SDL; a failure is only logged, so the caller of Launch does
 * not learn of it.
 */
#include "platform/backend/sdl/SdlDevices.h"

#include "platform/base/Log.h"

#include <SDL.h>

namespace Orvanel {
namespace {

class SdlLinks final : public Links {
    void Launch(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Error("Cannot open {}: {}", url, SDL_GetError());
        }
    }
};

} // namespace

std::unique_ptr<Links> MakeSdlLinks() {
    return std::make_unique<SdlLinks>();
}

} // namespace Orvanel
