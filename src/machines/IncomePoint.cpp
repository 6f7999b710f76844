/*
 * Answers income ticks from the event hub by flipping the marker and floating the amount above it,
 * for ticks with its own index.
 */
#include "machines/IncomePoint.h"

#include "core/EventManager.h"
#include "core/feedback/VibrationManager.h"
#include "platform/animation/Animate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/WorldText.h"

namespace Orvanel {
namespace {

constexpr float FlipSeconds = 0.5f;
constexpr float LabelStartHeight = 1;
constexpr float LabelEndHeight = 1.5f;
constexpr float RiseSeconds = 0.7f;
constexpr float ShrinkDelay = 0.2f;
constexpr float ShrinkSeconds = 0.5f;

} // namespace

void IncomePoint::OnEnable() {
    Listen(EventManager::Hub().IncomeEvent, &IncomePoint::EarnAnim);
}

void IncomePoint::EarnAnim(int index, int count) {
    VibrationManager::Instance()->HapticIncome();
    if (index != Index) {
        return;
    }
    Flip();
    Float(count);
}

void IncomePoint::Flip() {
    // A flip still running is finished first. Reading the yaw halfway would make that angle the
    // new resting one.
    Animate::Complete(*FlipperTransform);
    const float yaw = ToEuler(FlipperTransform->LocalRotation()).y;
    Animate::LocalSpin(*FlipperTransform, {0, yaw + FullTurn, 0}, FlipSeconds);
}

void IncomePoint::Float(int count) {
    EarnText->SetText("+" + std::to_string(count));
    SceneObject& label = *EarnText->Object().Parent();
    Animate::Complete(label);
    label.SetLocalScale(1);
    label.SetLocalPosition({0, LabelStartHeight, 0});
    // Finishing the earlier rise can hide the label, so it is shown only afterwards.
    label.Show();
    // The delay of 0.2 and the shrink of 0.5 seconds add up to the rise of 0.7, so the label
    // reaches zero size just as it is hidden.
    Animate::Scale(label, 0, ShrinkSeconds).SetEase(Ease::Linear).SetDelay(ShrinkDelay);
    Animate::LocalPositionY(label, LabelEndHeight, RiseSeconds).SetEase(Ease::Linear).OnComplete([&label] {
        label.Hide();
    });
}

} // namespace Orvanel
