/*
 * Plays a WAV asset through SDL's audio queue. Play decodes the whole file and scales it by the
 * volume; Start then closes the previous device and opens one in the sound's own format. The audio
 * subsystem starts with the first sound that loads and is kept; without it, or without a device,
 * the sound is dropped silently.
 */
#include "platform/backend/sdl/SdlDevices.h"

#include "platform/backend/sdl/SdlSubsystem.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

#include <optional>
#include <vector>

namespace Orvanel {
namespace {

class SdlAudio final : public Audio {
public:
    ~SdlAudio() override { Stop(); }

    void Play(std::string_view asset) override {
        SDL_AudioSpec format;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(Assets::Path(asset).c_str(), &format, &samples, &length)) {
            Log::Error("Cannot play {}: {}", asset, SDL_GetError());
            return;
        }
        // Mixing adds to what is there, so the buffer starts as silence, which is not zero in
        // unsigned formats. A volume of 0.5 mixes at 64 of 128.
        std::vector<Uint8> scaled(length, format.silence);
        SDL_MixAudioFormat(scaled.data(), samples, format.format, length, Truncate(Volume() * SDL_MIX_MAXVOLUME));
        SDL_FreeWAV(samples);
        Start(format, scaled);
    }

private:
    void Start(const SDL_AudioSpec& format, const std::vector<Uint8>& samples) {
        if (!m_Subsystem) {
            m_Subsystem.emplace(SDL_INIT_AUDIO);
        }
        Stop();
        if (m_Subsystem->IsRunning()) {
            m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        }
        if (m_Device == 0) {
            return;
        }
        SDL_QueueAudio(m_Device, samples.data(), static_cast<Uint32>(samples.size()));
        // A device opens paused, so the queued sound waits for this.
        SDL_PauseAudioDevice(m_Device, 0);
    }

    void Stop() {
        if (m_Device != 0) {
            SDL_CloseAudioDevice(m_Device);
        }
        m_Device = 0;
    }

    std::optional<SdlSubsystem> m_Subsystem;
    SDL_AudioDeviceID m_Device = 0;
};

} // namespace

std::unique_ptr<Audio> MakeSdlAudio() {
    return std::make_unique<SdlAudio>();
}

} // namespace Orvanel
