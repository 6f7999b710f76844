#pragma once

#include "core/PopUpType.h"
#include "core/RewardReason.h"
#include "platform/animation/Animation.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Orvanel {

class Menu;

/// A reward that stays on offer at the side of the play screen. It slides in whenever it is shown.
class UpgradeRewardedButton final : public Component {
public:
    // Set by the scene.
    Orvanel::PopUpType PopUpType = Orvanel::PopUpType::Income;
    Handle<Orvanel::Menu> Menu;
    bool LeftSide = false;
    /// How far it slides, in canvas units.
    float MoveAmount = 500;

    /// The press: asks for the video and closes the offer, however the video ends.
    void Claim();

    /// The pulse that draws the eye. Neither disturbs the slide.
    void StartPulse();
    void StopPulse();

    static RewardReason PopUpTypeToRewardReason(Orvanel::PopUpType type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 m_OriginalPos{0};
    Vec3 m_OriginalScale{1};
    Animation m_Pulse;
};

} // namespace Orvanel
