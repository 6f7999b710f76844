#pragma once

#include "platform/base/Math.h"

#include <string>
#include <vector>

namespace Orvanel {

class Control;
class SceneObject;

/// A control or a label that the player can see.
struct UiItem {
    SceneObject* Object = nullptr;
    std::string Name;
    /// A label's text; for a control, that of its main label.
    std::string Text;
    bool IsControl = false;
    /// False for a label.
    bool Interactable = false;
    /// The part that is not clipped away, in screen pixels from the bottom left.
    Box2 Pixels;
};

/// Questions about the UI as it stands. What is hidden, scaled to nothing, clipped away or off the screen is not shown
/// and cannot be hit.
namespace UiQuery {

/// From back to front.
std::vector<UiItem> ShownItems();
/// The frontmost object that takes hits at a pixel; none on a free part of the screen.
SceneObject* HitAt(Vec2 pixel);
/// The control that a press at a pixel goes to; none on a free part of the screen or on a blocker.
Control* ControlAt(Vec2 pixel);

} // namespace UiQuery

} // namespace Orvanel
