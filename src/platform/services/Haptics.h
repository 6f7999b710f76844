#pragma once

namespace Orvanel {

enum class HapticPreset { Success, LightImpact, MediumImpact, HeavyImpact, SoftImpact };

/// The device's vibration. The base class is a device without any.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticPreset) {}
};

} // namespace Orvanel
