#pragma once

namespace Orvanel {

class SceneObject;

/// Builds the tutorial's hints over `parent`, in which it finds the first map's "sell" and "draw-types" buttons. No
/// hint takes the pointer.
void BuildTutorial(SceneObject& parent);

} // namespace Orvanel
