/*
 * Finds the box that a pointer press lands on. SendPointerPress turns the pointer position into a
 * ray from the main camera, measures it against each shown box with DistanceAlong, and raises
 * Pressed on the nearest hit, if there is one.
 */
#include "platform/graphics/BoxCollider.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/Input.h"

#include <algorithm>
#include <limits>

namespace Orvanel {

void BoxCollider::SendPointerPress() {
    const Camera* camera = Input::PointerPressed() ? Camera::Main() : nullptr;
    if (!camera) {
        return;
    }
    const Ray ray = camera->ScreenRay(Input::PointerPosition());
    const BoxCollider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const BoxCollider* box : AllShown()) {
        if (const std::optional<float> distance = box->DistanceAlong(ray); distance && *distance < nearestDistance) {
            nearest = box;
            nearestDistance = *distance;
        }
    }
    if (nearest) {
        nearest->Pressed.Raise();
    }
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const Vec3 origin = Object().ToLocal(ray.Origin);
    // Left unnormalized, so that distances count in lengths of the world ray and compare between
    // boxes of different scale.
    const Vec3 direction = Object().ToLocal(ray.Origin + ray.Direction) - origin;
    // Where the ray crosses the two faces of each axis; it is inside the box while it is between all three pairs.
    const Vec3 low = (-0.5f * Size - origin) / direction;
    const Vec3 high = (0.5f * Size - origin) / direction;
    const Vec3 in = glm::min(low, high);
    const Vec3 out = glm::max(low, high);
    // The 0 rejects boxes behind the origin. For a unit box seen along +z from z = -5, the ray
    // enters at 4.5 and leaves at 5.5.
    const float entry = std::max({in.x, in.y, in.z, 0.0f});
    return entry <= std::min({out.x, out.y, out.z}) ? std::optional(entry) : std::nullopt;
}

} // namespace Orvanel
