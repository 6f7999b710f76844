#pragma once

namespace Orvanel {

class SceneObject;
class UpgradePanel;

/// Builds the arrows to the neighbouring maps, in both of their layouts.
void BuildMapArrows(SceneObject& parent, UpgradePanel& panel);

} // namespace Orvanel
