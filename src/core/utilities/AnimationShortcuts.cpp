#include "core/utilities/AnimationShortcuts.h"

#include "platform/animation/Animate.h"
#include "platform/base/Process.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace Orvanel {
namespace {

/// Every animation needs a target; this one lasts as long as the time scale does.
struct TimeScaleTarget final : Trackable {};

} // namespace

Animation AnimationShortcuts::DoFontSize(Text& label, float endValue, float duration) {
    return Animate::Field(label, label.Style.Size, endValue, duration);
}

Animation AnimationShortcuts::DOTimeScale(float endValue, float duration) {
    return Animate::Value(ProcessState<TimeScaleTarget>(), &Time::Scale, &Time::SetScale, endValue, duration)
        .IgnoreTimeScale();
}

Animation CameraLensShortcuts::DOFieldOfView(VirtualCamera& camera, float endValue, float duration) {
    return Animate::Field(camera, camera.Lens.FieldOfView, endValue, duration);
}

} // namespace Orvanel
