#pragma once

#include "core/RewardReason.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace Orvanel {

class Image;

/// The pop-up that offers one reward for a video. The GUI manager shows it; it closes when the player declines, which
/// they can after two seconds, or when any pop-up's reward is granted.
class PopUpPanel final : public Component {
public:
    // Set by the scene.
    /// The body, which the GUI manager scales in.
    Handle<SceneObject> InnerPanel;
    Orvanel::PopUpType PopUpType = Orvanel::PopUpType::Income;
    Handle<SceneObject> CloseButtonObj;
    Handle<SceneObject> CloseXButtonObj;
    Handle<SceneObject> AcceptButtonObj;
    /// Turns behind the picture; may be empty.
    Handle<SceneObject> Glow;
    Handle<Image> RewardedImage;

    /// Asks for the video if one is ready. The panel stays open unless the video is watched to its end.
    void Claim();
    /// Declines. A boost or the special pen is then offered at the side of the screen.
    void Close();
    void CloseAfterRewarded(Orvanel::PopUpType type);
    void SetRewardedImage(Sprite sprite);
    void OpenCloseButton();

    static RewardReason PopUpTypeToRewardReason(Orvanel::PopUpType type) { return RewardReasonOf(type); }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
};

} // namespace Orvanel
