#pragma once

#include "core/PopUpType.h"
#include "economy/ShownNumber.h"
#include "platform/scene/Component.h"

#include <array>

namespace Orvanel {

class Image;
class Text;

/// The countdown of one running boost. Its object is shown exactly while it counts.
class TimerBehaviour final : public Component {
public:
    // Set by the scene.
    /// Turns while the countdown runs; may be empty.
    Handle<SceneObject> Glow;
    Handle<Orvanel::Text> Text;
    /// The icons of the income boost, the speed boost and the special pen.
    std::array<Handle<Image>, 3> RewardImages;

    bool Active() const { return m_TimerActive; }
    void SetTimer(PopUpType type, float seconds);
    void StopTimer();

private:
    void OnFrame() override;

    void ShowTime();

    bool m_TimerActive = false;
    float m_RemainingTime = 0;
    ShownNumber m_ShownSeconds;
};

} // namespace Orvanel
