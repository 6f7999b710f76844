/*
 * Moves the tutorial through its stages, using the stage as the index into the panels. OnStart
 * restores the saved stage, OpenTutorialPanel shows its hint, and ProgressTutorial hides that
 * hint, then advances and saves. Apart from the Hold hint at start and a Sell hint that was asked
 * for early, a new stage stays hidden until OpenTutorialPanel is called.
 */
#include "screens/tutorial/TutorialManager.h"

#include "core/Registry.h"
#include "core/utilities/AnimationShortcuts.h"
#include "economy/IncrementalButton.h"
#include "platform/animation/Animate.h"
#include "platform/ui/Text.h"

namespace Orvanel {
namespace {

constexpr float HoldFontSize = 75;
constexpr float HoldPulseFontSize = 85;
constexpr float HoldPulseSeconds = 0.9f;
constexpr float ButtonPulse = 1.2f;
constexpr float FingerPulse = 1.3f;
constexpr float PulseSeconds = 0.75f;

void Pulse(SceneObject& object, Vec3 scale) {
    Animate::Scale(object, scale, PulseSeconds).SetEase(Ease::Linear).SetLoop(Loop::Yoyo);
}

} // namespace

void TutorialManager::OnStart() {
    m_TutorialStage = static_cast<Orvanel::TutorialStage>(Registry::TutorialStage());
    if (!TutorialPanel) {
        return;
    }
    // A player who is already on another map has no use for the hints, so the tutorial is saved as
    // finished.
    if (!Registry::TutorialFinished() && Registry::ActiveMap() != Maps::Trochel) {
        Registry::TutorialFinished.Set(true);
        Registry::Save();
    }
    TutorialPanel->SetActive(!Registry::TutorialFinished());
    // Must be read before any pulse changes the scale, since ProgressTutorial restores this value.
    m_DrawTypeButtonOriginalScale = DrawTypeButton->LocalScale();
    if (Registry::IsTutorialAt(TutorialStage::Hold)) {
        OpenTutorialPanel();
        HoldText->SetFontSize(HoldFontSize);
        AnimationShortcuts::DoFontSize(*HoldText, HoldPulseFontSize, HoldPulseSeconds).SetLoop(Loop::Yoyo);
    }
}

void TutorialManager::OpenTutorialPanel() {
    if (!TutorialPanel) {
        return;
    }
    // A stage without a panel, such as a saved number beyond the list, hides the whole overlay.
    if (!HasIndex(TutorialPanels, IndexOf(m_TutorialStage))) {
        HideStagePanels();
        TutorialPanel->Hide();
        return;
    }
    if (m_TutorialStage == TutorialStage::Sell) {
        SellButton->EnableButton();
    }
    SceneObject& panel = *TutorialPanels[IndexOf(m_TutorialStage)];
    // Returning here keeps a repeated call from starting a second pulse on the same objects. The
    // sell button is enabled above this, so it happens on repeated calls too.
    if (panel.IsActive()) {
        return;
    }
    HideStagePanels();
    panel.Show();
    if (m_TutorialStage == TutorialStage::Sell) {
        Pulse(*FingerTransforms[0], Vec3(FingerPulse));
    } else if (m_TutorialStage == TutorialStage::DrawType) {
        // Relative to the button's own size: a scale of 0.5 pulses up to 0.6. The fingers go to
        // 1.3 whatever their scale.
        Pulse(*DrawTypeButton, m_DrawTypeButtonOriginalScale * ButtonPulse);
        Pulse(*FingerTransforms[1], Vec3(FingerPulse));
    }
}

void TutorialManager::ProgressTutorial() {
    if (!TutorialPanel) {
        return;
    }
    if (m_TutorialStage == TutorialStage::DrawType) {
        // The button is not hidden with the hint, so its pulse has to be stopped and its size put
        // back.
        Animate::Kill(*DrawTypeButton);
        DrawTypeButton->SetLocalScale(m_DrawTypeButtonOriginalScale);
    }
    HideStagePanels();
    if (const int next = IndexOf(m_TutorialStage) + 1; HasIndex(TutorialPanels, next)) {
        m_TutorialStage = static_cast<Orvanel::TutorialStage>(next);
        Registry::TutorialStage.Set(next);
    } else {
        TutorialPanel->Hide();
        Registry::TutorialFinished.Set(true);
    }
    Registry::Save();
    if (m_TutorialStage == TutorialStage::Sell && m_SellButtonOpened) {
        OpenTutorialPanel();
    }
}

bool TutorialManager::IsTutorialActive() {
    const int level = Registry::CurrentLevelNo();
    // Depends on the level alone, not on the saved stage: true up to level 2 and at level 6.
    return level < 3 || level == 6;
}

void TutorialManager::HideStagePanels() {
    for (const Handle<SceneObject>& panel : TutorialPanels) {
        panel->Hide();
    }
}

} // namespace Orvanel
