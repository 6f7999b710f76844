#pragma once

#include "core/TutorialStage.h"
#include "platform/scene/SceneSingleton.h"

#include <array>

namespace Orvanel {

class IncrementalButton;
class Text;

/// Leads a new player through holding, selling and the draw-type menu, one hint at a time, and saves how far they got.
/// The machine, the sell button and the menu tell it when a hint is due and when its action is done. One that is made
/// on first use, in a scene without a tutorial, has no overlay and does nothing.
class TutorialManager final : public LastingSingleton<TutorialManager> {
public:
    static constexpr const char* ObjectName = "TutorialManager";

    // Set by the scene.
    /// The overlay as a whole, and its panel for each stage.
    Handle<SceneObject> TutorialPanel;
    std::vector<Handle<SceneObject>> TutorialPanels;
    Handle<Text> HoldText;
    Handle<SceneObject> DrawTypeButton;
    Handle<IncrementalButton> SellButton;
    /// The fingers that point at the sell button and at the draw-type button.
    std::array<Handle<SceneObject>, 2> FingerTransforms;

    Orvanel::TutorialStage TutorialStage() const { return m_TutorialStage; }
    void SetTutorialStage(Orvanel::TutorialStage stage) { m_TutorialStage = stage; }

    /// Shows the current stage's hint. Asking again while it is shown leaves its pulses as they are.
    void OpenTutorialPanel();
    /// The current stage's action is done.
    void ProgressTutorial();
    /// The sell button woke before its stage, so that stage's hint is due as soon as it is reached.
    void SellButtonOpened() { m_SellButtonOpened = true; }

    static bool IsTutorialActive();

private:
    void OnStart() override;
    void HideStagePanels();

    Vec3 m_DrawTypeButtonOriginalScale{1};
    Orvanel::TutorialStage m_TutorialStage = Orvanel::TutorialStage::Hold;
    bool m_SellButtonOpened = false;
};

} // namespace Orvanel
