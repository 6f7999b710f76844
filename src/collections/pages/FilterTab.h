#pragma once

#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Orvanel {

/// What the tabs of the art house and of the shop have in common: a button, and objects that show while it is active.
class FilterTab : public Component {
public:
    // Set by the scene.
    std::vector<Handle<SceneObject>> ObjectsOnActive;
    std::string Id;
    /// Takes over the click of the button on the tab's object.
    bool AutoBind = true;

    bool IsActive() const { return m_IsActive; }
    void UpdateActiveObjects();
    virtual void Filter_Clicked() = 0;

protected:
    void OnCreate() override;
    void StoreIsActive(bool active) { m_IsActive = active; }

private:
    bool m_IsActive = false;
};

} // namespace Orvanel
