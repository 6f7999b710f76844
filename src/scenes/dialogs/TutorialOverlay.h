#pragma once

namespace Orvanel {

class SceneObject;

/// Builds the hints under `parent`, pointing at the first "sell" and "draw-types" among the controls. No hint takes the
/// pointer.
void BuildTutorial(SceneObject& parent, const SceneObject& controls);

} // namespace Orvanel
