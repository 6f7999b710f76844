/*
 * Goes through the canvases from back to front and through the objects of each depth first, a
 * parent before its children. A child's place comes from its parent's, and a child out of sight is
 * dropped with all below it.
 */
#include "platform/ui/UiWalk.h"

#include "platform/ui/Canvas.h"

namespace Orvanel {
namespace {

bool IsOutOfSight(const UiPlace& place) {
    // Empty bounds say nothing about where the children lie, so such an object is still walked.
    return place.IsCollapsed() ||
           (place.IsInView && !place.Bounds.IsEmpty() && place.PixelBounds().Intersection(place.Clip).IsEmpty());
}

/// The elements of all the objects between a canvas and the one being visited.
using ElementStack = std::vector<UiElement*>;

void Walk(SceneObject& object, UiPlace place, ElementStack& elements, const UiVisitor& visit) {
    const std::size_t first = elements.size();
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<UiElement*>(component.get())) {
            // The object's elements are all prepared before the first visit, so each visit gets
            // the place as the last Prepare left it.
            element->Prepare(place);
            elements.push_back(element);
        }
    }
    for (std::size_t index = first; index < elements.size(); ++index) {
        visit(*elements[index], place);
    }
    elements.resize(first);

    for (const auto& child : object.Children()) {
        if (child->IsActive()) {
            if (const UiPlace childPlace = place.OfChild(*child); !IsOutOfSight(childPlace)) {
                Walk(*child, childPlace, elements, visit);
            }
        }
    }
}

} // namespace

void WalkUi(const UiPlace& screen, const UiVisitor& visit) {
    ElementStack elements;
    for (Canvas* canvas : Canvas::BackToFront()) {
        Walk(canvas->Object(), screen, elements, visit);
    }
}

} // namespace Orvanel
