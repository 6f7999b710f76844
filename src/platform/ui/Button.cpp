/*
 * Turns presses and releases into the button's events and its pressed look. One flag pairs each
 * Pressed with a Released, while another drives the look, so a drag can end the look without
 * losing the release.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPlace.h"

#include <algorithm>
#include <utility>

namespace Orvanel {
namespace {

/// Canvas units by which the longer side shrinks at most, so that a wide row gives no more than a small button.
constexpr float MostSqueeze = 26;
constexpr float MostSqueezeShare = 0.08f;
constexpr Color DownTint{0.88f, 0.88f, 0.92f, 1};
constexpr double SpringBackSeconds = 0.12;

} // namespace

std::string Button::MainText() const {
    if (MainLabel && MainLabel->Object().IsShown()) {
        return MainLabel->Value();
    }
    for (const Text* label : Object().GetAllInChildren<Text>()) {
        if (label->Object().IsShown()) {
            return label->Value();
        }
    }
    return {};
}

void Button::Prepare(UiPlace& place) {
    // 1 while down, then falling evenly to 0: with 0.06 of the 0.12 seconds left it is 0.5.
    const float depth =
        m_LooksDown ? 1 : static_cast<float>((m_SpringsBackUntil - Time::RealNow()) / SpringBackSeconds);
    if (place.IsForDrawing && depth > 0) {
        const float side = std::max({place.Bounds.Size().x, place.Bounds.Size().y, 1.0f});
        // At full depth a side of 100 shrinks by the share, to 92, and a side of 650 by 26 units,
        // to 624.
        place.ScaleAboutCenter(1 - depth * std::min(MostSqueezeShare, MostSqueeze / side));
        place.Tint = place.Tint * Lerp(Colors::White, DownTint, depth);
    }
}

void Button::OnPress() {
    if (m_Interactable) {
        m_OwesRelease = true;
        m_LooksDown = true;
        Pressed.Raise();
    }
}

void Button::OnRelease(bool isClick) {
    if (std::exchange(m_LooksDown, false)) {
        m_SpringsBackUntil = Time::RealNow() + SpringBackSeconds;
    }
    // A release whose press was refused raises nothing.
    if (std::exchange(m_OwesRelease, false)) {
        Released.Raise();
        // Checked after Released, whose handlers may have switched the button off.
        if (isClick && m_Interactable && IsEnabled()) {
            Clicked.Raise();
        }
    }
}

void Button::OnDisable() {
    // The owed release is kept, so Released still follows when the button is hidden during a
    // press.
    m_LooksDown = false;
    m_SpringsBackUntil = 0;
}

} // namespace Orvanel
