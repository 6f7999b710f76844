/*
 * Keeps a shop tile's look in step with its state. OnCreate finds the button and records the
 * colours of its graphics, which SetIsActive later swaps for grey and back. Refresh switches the
 * panels and the button, and OnStart ties it to the coin updates.
 */
#include "machines/prototypes/templates/PlantTypeUI.h"

#include "core/GameManager.h"
#include "platform/animation/Animate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Orvanel {
namespace {

constexpr Color InactiveGrey = Color::Hex(0x969696);
constexpr float SelectedScale = 1.2f;
constexpr float SelectedSeconds = 2;
constexpr float ShrinkSeconds = 0.5f;

} // namespace

void PlantTypeUI::SetIsActive(bool active) {
    if (std::exchange(m_IsActive, active) == active) {
        return;
    }
    for (const auto& [graphic, color] : m_ButtonGraphics) {
        graphic->SetColor(active ? color : InactiveGrey);
    }
}

void PlantTypeUI::Refresh() {
    BonusPanel->SetActive(IsPurchased);
    CostPanel->SetActive(!IsPurchased);
    m_Button->SetInteractable(m_IsActive);
}

void PlantTypeUI::Select() {
    // An earlier selection may still be waiting to shrink, and would cut the new two seconds
    // short.
    Animate::Kill(Object());
    Object().SetLocalScale(SelectedScale);
    Animate::Scale(Object(), 1.0f, ShrinkSeconds).SetDelay(SelectedSeconds);
}

void PlantTypeUI::OnCreate() {
    m_Button = Object().GetInChildren<Button>();
    // Has to come before the first greying, or grey would be recorded as the graphics' own colour.
    RecordColors(m_Button->Object());
}

void PlantTypeUI::OnStart() {
    Refresh();
    GameManager::Instance()->OnCoinUpdated.Subscribe(this, &PlantTypeUI::OnCoinUpdated);
}

void PlantTypeUI::RecordColors(const SceneObject& object) {
    if (Graphic* graphic = object.Get<Graphic>()) {
        m_ButtonGraphics.emplace_back(graphic, graphic->Color());
    }
    for (const auto& child : object.Children()) {
        // Children inactive at this moment are left out with all below them, so greying won't
        // touch them later.
        if (child->IsActive()) {
            RecordColors(*child);
        }
    }
}

} // namespace Orvanel
