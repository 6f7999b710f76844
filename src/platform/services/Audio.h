#pragma once

#include <string_view>

namespace Orvanel {

/// The device's sound. The base class is a device without any.
class Audio {
public:
    virtual ~Audio() = default;

    /// The global volume, from 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }

    /// Plays a WAV file, named by its path under assets/.
    virtual void Play(std::string_view /*asset*/) {}

private:
    float m_Volume = 1.0f;
};

} // namespace Orvanel
