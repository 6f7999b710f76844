#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

#include <utility>
#include <vector>

namespace Orvanel {

class Button;
class Graphic;
class Text;

/// A tile of a shop-style list: it shows its cost until it is bought and its bonus afterwards, and greys out.
class PlantTypeUI final : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> BonusPanel;
    Handle<SceneObject> CostPanel;
    std::vector<Handle<Text>> BonusTexts;
    Handle<Text> CostText;
    bool IsPurchased = false;

    bool IsActive() const { return m_IsActive; }
    /// Greys the button's graphics, or gives them their colours back. The button follows at the next Refresh.
    void SetIsActive(bool active);

    void Refresh();
    void Load() { Refresh(); }
    void Click() { Refresh(); }
    void OnCoinUpdated() { Refresh(); }
    /// Makes the tile stand out for a moment.
    void Select();

private:
    void OnCreate() override;
    void OnStart() override;

    void RecordColors(const SceneObject& object);

    Handle<Button> m_Button;
    std::vector<std::pair<Handle<Graphic>, Color>> m_ButtonGraphics;
    bool m_IsActive = true;
};

} // namespace Orvanel
