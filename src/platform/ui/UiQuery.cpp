/*
 * Answers what is on the screen and what lies under a pixel, with a fresh walk for each question.
 * The walk runs from back to front, so the list comes out in that order and the last hit is the
 * frontmost. ControlAt starts from the object that HitAt finds.
 */
#include "platform/ui/UiQuery.h"

#include "platform/ui/Control.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalk.h"

namespace Orvanel::UiQuery {

std::vector<UiItem> ShownItems() {
    std::vector<UiItem> items;
    WalkUi(UiPlace::OfScreen(), [&](UiElement& element, const UiPlace& place) {
        const Box2 pixels = place.PixelBounds().Intersection(place.Clip);
        SceneObject& object = element.Object();
        if (pixels.IsEmpty()) {
            return;
        }
        if (const auto* control = dynamic_cast<const Control*>(&element)) {
            items.push_back({&object, object.Name(), control->MainText(), true, control->Interactable(), pixels});
        } else if (const auto* label = dynamic_cast<const Text*>(&element)) {
            items.push_back({&object, object.Name(), label->Value(), false, false, pixels});
        }
    });
    return items;
}

SceneObject* HitAt(Vec2 pixel) {
    SceneObject* frontmost = nullptr;
    WalkUi(UiPlace::OfScreen(), [&](UiElement& element, const UiPlace& place) {
        if (element.TakesHits && place.Contains(pixel)) {
            frontmost = &element.Object();
        }
    });
    return frontmost;
}

Control* ControlAt(Vec2 pixel) {
    // Just the frontmost hit counts: when it leads to no control, one further back is not tried.
    const SceneObject* hit = HitAt(pixel);
    return hit ? hit->GetInParents<Control>() : nullptr;
}

} // namespace Orvanel::UiQuery
