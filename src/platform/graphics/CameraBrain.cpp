/*
 * Picks the virtual camera to show in each late frame and moves the real camera to its shot, at
 * once or through a timed blend. OnLateFrame makes the choice, calls SwitchTo when it changes, and
 * passes the resulting shot to Show, which remembers it as the start of a later blend.
 */
#include "platform/graphics/CameraBrain.h"

#include "platform/animation/Ease.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Time.h"

namespace Orvanel {
namespace {

VirtualCamera* HighestPriority() {
    VirtualCamera* highest = nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllShown()) {
        if (!highest || camera->Priority >= highest->Priority) {
            highest = camera;
        }
    }
    return highest;
}

/// On the way the camera takes in what either end does.
Lens Between(const Lens& from, const Lens& to, float t) {
    return {.FieldOfView = Lerp(from.FieldOfView, to.FieldOfView, t),
            .Near = std::min(from.Near, to.Near),
            .Far = std::max(from.Far, to.Far),
            .LayerMask = from.LayerMask | to.LayerMask,
            .TopInset = Lerp(from.TopInset, to.TopInset, t),
            .BottomInset = Lerp(from.BottomInset, to.BottomInset, t)};
}

Shot Between(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.Position, to.Position, t), Slerp(from.Rotation, to.Rotation, t), Between(from.Lens, to.Lens, t)};
}

} // namespace

void CameraBrain::OnLateFrame() {
    VirtualCamera* camera = HighestPriority();
    if (!camera) {
        return;
    }
    if (camera != m_Active.Get()) {
        SwitchTo(*camera);
    }
    // Capped so that the blend ends exactly at its duration; a cut has duration 0, which makes
    // IsBlending false and skips the division below.
    m_Elapsed = std::min(m_Elapsed + Time::FrameTime(), m_Duration);
    // Read anew each frame, so a blend follows a target that moves.
    const Shot shot = camera->CurrentShot();
    Show(IsBlending() ? Between(m_BlendStart, shot, Eased(Ease::InOutSine, m_Elapsed / m_Duration)) : shot);
}

void CameraBrain::SwitchTo(VirtualCamera& camera) {
    m_Active = camera;
    m_Elapsed = 0.0f;
    m_Duration = m_Shown && DefaultBlend.Style == BlendStyle::EaseInOut ? DefaultBlend.Time : 0.0f;
    // Starting from what was last shown lets a blend begun in the middle of another continue
    // without a jump.
    m_BlendStart = m_Shown.value_or(Shot{});
}

void CameraBrain::Show(const Shot& shot) {
    m_Shown = shot;
    Object().SetPosition(shot.Position);
    Object().SetRotation(shot.Rotation);
    if (Camera* camera = Object().Get<Camera>()) {
        camera->Lens = shot.Lens;
    }
}

} // namespace Orvanel
