/*
 * Plays a sound through SDL's file-writing audio driver and examines the bytes that come out, then
 * uses sound, haptics and links with nothing behind them and counts the log lines. SDL picks its
 * driver from a hint, so the hint has to be set before the audio is made.
 */
#include "platform/backend/sdl/SdlDevices.h"

#include "platform/base/Log.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace Orvanel {
namespace {

constexpr const char* Sound = "sounds/success.wav";

/// Whether the first samples that reach the device hold anything but silence. SDL's "disk" device is a file.
bool IsHeardAt(float volume) {
    constexpr std::size_t EnoughBytes = 32768;
    const TempFolder folder;
    SDL_setenv("SDL_DISKAUDIOFILE", folder.PathOf("samples").c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);

    const std::unique_ptr<Audio> audio = MakeSdlAudio();
    audio->SetVolume(volume);
    audio->Play(Sound);
    // Polls for at most 3000 * 10 ms = 30 seconds. A timeout is no failure here: whatever has
    // arrived by then is judged.
    for (int tries = 0; tries < 3000 && folder.Read("samples").size() < EnoughBytes; ++tries) {
        SDL_Delay(10);
    }
    return folder.Read("samples").find_first_not_of('\0') != std::string::npos;
}

TEST(SdlDevices, ASoundIsHeardUnlessTheVolumeIsZero) {
    EXPECT_TRUE(IsHeardAt(1));
    EXPECT_FALSE(IsHeardAt(0));
}

TEST(SdlDevices, MissingDevicesAreNoErrorAndAnUnsetLinkIsOnlyLogged) {
    const Log::Capture log;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    MakeSdlAudio()->Play(Sound);
    MakeSdlHaptics()->Play(HapticPreset::SoftImpact);
    EXPECT_TRUE(log.Lines.empty());

    MakeSdlLinks()->Open("");
    EXPECT_EQ(log.Count("not set"), 1);
}

} // namespace
} // namespace Orvanel
