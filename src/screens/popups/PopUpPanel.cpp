/*
 * Runs one showing of a reward pop-up, from the pulse of its accept button and the delayed close
 * button to one of two endings. Declining goes through Close, which reports it; a granted reward
 * arrives as an event and closes the panel without a rejection. Both endings clear the manager's
 * PopUpOpen, which would otherwise hold back later pop-ups.
 */
#include "screens/popups/PopUpPanel.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "platform/animation/Animate.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "screens/popups/PopUpManager.h"

namespace Orvanel {
namespace {

constexpr float CloseButtonDelay = 2;
constexpr float AcceptPulseScale = 1.1f;
constexpr float AcceptPulseSeconds = 0.75f;
constexpr float GlowDegreesPerSecond = 20;

} // namespace

void PopUpPanel::OnEnable() {
    Listen(EventManager::Hub().PopUpRewardedEvent, &PopUpPanel::CloseAfterRewarded);
    CallLater(CloseButtonDelay, &PopUpPanel::OpenCloseButton);
    // The pulse may have been stopped halfway, at 1.05 for example. Starting from 1 keeps it
    // swinging between 1 and 1.1.
    AcceptButtonObj->SetLocalScale(1);
    Animate::Scale(*AcceptButtonObj, AcceptPulseScale, AcceptPulseSeconds).SetEase(Ease::Linear).SetLoop(Loop::Yoyo);
    Analytics::Instance()->SendPopUpShowed(Registry::ActiveMap(), PopUpType);
}

void PopUpPanel::OnDisable() {
    // Left running, these would outlast this showing and spoil the next.
    Animate::Kill(*AcceptButtonObj);
    CancelCall(&PopUpPanel::OpenCloseButton);
    CloseButtonObj->Hide();
}

void PopUpPanel::OnFrame() {
    if (Glow) {
        // Scaled by the frame time, so a full turn takes 18 seconds at any frame rate.
        Glow->RotateLocal(Axis::Forward, GlowDegreesPerSecond * Time::FrameTime());
    }
}

void PopUpPanel::Claim() {
    if (GameManager& game = *GameManager::Instance(); game.RewardedReady()) {
        game.PlayRewardedVideo(PopUpTypeToRewardReason(PopUpType));
        Analytics::Instance()->SendPopUpRewardedClicked(Registry::ActiveMap(), PopUpType);
    }
}

void PopUpPanel::Close() {
    Object().Hide();
    // Cleared before the event is raised, so listeners already find no pop-up open.
    PopUpManager::Instance()->PopUpOpen = false;
    if (IsTimedReward(PopUpType)) {
        EventManager::Hub().PopUpRejectedEvent.Raise(PopUpType);
    }
    Analytics::Instance()->SendPopUpClosed(Registry::ActiveMap(), PopUpType);
}

// The type is ignored: whichever reward was granted, this panel closes.
void PopUpPanel::CloseAfterRewarded(Orvanel::PopUpType /*type*/) {
    PopUpManager::Instance()->PopUpOpen = false;
    Object().Hide();
}

void PopUpPanel::SetRewardedImage(Sprite sprite) {
    RewardedImage->SetSprite(std::move(sprite));
}

void PopUpPanel::OpenCloseButton() {
    CloseButtonObj->Show();
    CloseXButtonObj->Show();
}

} // namespace Orvanel
