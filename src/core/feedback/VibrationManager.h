#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/services/Haptics.h"

namespace Orvanel {

/// The game's haptics. Nothing plays unless the player has switched them on.
class VibrationManager final : public LastingSingleton<VibrationManager> {
public:
    static constexpr const char* ObjectName = "VibrationManager";

    // Set by the scene.
    /// Also logs what is played.
    bool DebugEnabled = false;

    void HapticButtonClick() const { Play(HapticPreset::MediumImpact, "HapticButtonClick-MediumImpact"); }
    void HapticIncome() const { Play(HapticPreset::SoftImpact, "HapticIncome-SoftImpact"); }
    void HapticPopUp() const { Play(HapticPreset::HeavyImpact, "HapticPopUp-HeavyImpact"); }
    void HapticConfetti() const { Play(HapticPreset::Success, "HapticConfetti-Success"); }
    void HapticCollect() const { Play(HapticPreset::LightImpact, "HapticCollect-LightImpact"); }
    void HapticLevelPass() const { Play(HapticPreset::HeavyImpact, "HapticLevelPass-HeavyImpact"); }
    void HapticSpeedUp() const { Play(HapticPreset::LightImpact, "HapticSpeedUp-LightImpact"); }

private:
    void Play(HapticPreset preset, std::string_view logText) const;
};

} // namespace Orvanel
