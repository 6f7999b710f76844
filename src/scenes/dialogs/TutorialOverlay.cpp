#include "scenes/dialogs/TutorialOverlay.h"

#include "economy/IncrementalButton.h"
#include "scenes/hud/ControlLayout.h"
#include "scenes/kit/Kit.h"
#include "screens/tutorial/TutorialManager.h"

namespace Orvanel {
namespace {

constexpr float FingerSize = 150;
constexpr Vec2 BubbleSize{600, 110};

/// Keeps its object on a control, wherever the screen's shape puts that.
class PinnedTo final : public Component {
public:
    explicit PinnedTo(SceneObject& control) : m_Control(control) {}

private:
    void OnLateFrame() override { Object().SetPosition(m_Control->Position()); }

    Handle<SceneObject> m_Control;
};

SceneObject& AddStagePanel(TutorialManager& tutorial, std::string name) {
    SceneObject& panel = Kit::Group(*tutorial.TutorialPanel, std::move(name), Place::Fill());
    panel.Hide();
    tutorial.TutorialPanels.emplace_back(panel);
    return panel;
}

void BuildHoldHint(TutorialManager& tutorial) {
    SceneObject& panel = AddStagePanel(tutorial, "tutorial-hold");
    // Above the buttons and the offer in the lower corner, which at the squarest screens is over the machine.
    constexpr Vec2 textSize{900, 120};
    const float textHeight = ControlLayout::SideOffer::LowTop + Theme::Gap + textSize.y / 2;
    Kit::Icon(panel, Place::Bottom({40, textHeight + FingerSize}, Vec2(FingerSize * 1.3f)), Icons::Finger());
    tutorial.HoldText =
        Kit::Label(panel, "tutorial-text", Place::Bottom({0, textHeight}, textSize), "Hold to speed up!", Theme::Title);
}

/// Returns the finger, which points down at the control from under a line of text.
SceneObject& BuildPointingHint(TutorialManager& tutorial, std::string name, SceneObject& control, std::string text) {
    SceneObject& pin = Kit::Group(AddStagePanel(tutorial, std::move(name)), "pin", Place::Center({0, 0}, {0, 0}));
    pin.Add<PinnedTo>(control);

    const float top = control.Size().y / 2;
    // Clear of the offers at the sides, which stand as high as a bubble over the buttons.
    const float room = (Canvas::Width - BubbleSize.x) / 2 - ControlLayout::SideOffer::Column - Theme::Gap;
    const float x = control.Position().x;
    // Above the finger, and above every button.
    const float aboveButtons = Theme::ButtonAreaHeight - control.Position().y - Canvas::Size().y / 2;
    const float bottom = std::max(top + FingerSize, aboveButtons) + Theme::Gap;
    const Vec2 bubblePlace(std::clamp(x, -room, room) - x, bottom + BubbleSize.y / 2);
    SceneObject& bubble = Kit::Pill(pin, "bubble", Place::Center(bubblePlace, BubbleSize), Theme::Ink).Object();
    Kit::Picture(bubble, "rim", Place::Fill(), Surfaces::Frame(BubbleSize.y / 2, 6));
    Kit::Label(bubble, "tutorial-text", Place::Fill({30, 0, 30, 0}), std::move(text),
               Theme::Light.Sized(Theme::LargeFont));

    SceneObject& finger =
        Kit::Icon(pin, Place::Center({0, top + FingerSize / 2}, Vec2(FingerSize)), Icons::Finger()).Object();
    finger.SetLocalRotation(FromEuler({0, 0, 180}));
    return finger;
}

} // namespace

void BuildTutorial(SceneObject& parent, const SceneObject& controls) {
    const Handle<SceneObject> sell = controls.Find("sell");
    const Handle<SceneObject> drawTypes = controls.Find("draw-types");

    auto& tutorial = SceneObject::Create(TutorialManager::ObjectName).Add<TutorialManager>();
    tutorial.TutorialPanel = Kit::Group(parent, "tutorial", Place::Fill());
    tutorial.SellButton = sell->Get<IncrementalButton>();
    tutorial.DrawTypeButton = drawTypes;
    BuildHoldHint(tutorial);
    tutorial.FingerTransforms = {BuildPointingHint(tutorial, "tutorial-sell", *sell, "Sell your drawing"),
                                 BuildPointingHint(tutorial, "tutorial-draw-types", *drawTypes, "Try a new pattern")};
}

} // namespace Orvanel
