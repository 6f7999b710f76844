#pragma once

#include "platform/base/Handle.h"
#include "platform/graphics/Material.h"

namespace Orvanel {

class SceneObject;

/// The rim around the arm machine's drawing, marked like a clock's dial. The income points stand on it.
class ArmDial final {
public:
    explicit ArmDial(SceneObject& parent);

    void Fit(float radius, Color color) const;

private:
    Handle<SceneObject> m_Object;
    MaterialPtr m_Paint = Material::Lit(Colors::White, 0.7f);
};

} // namespace Orvanel
