/*
 * Works out the view afresh on each call.
 */
#include "platform/graphics/VirtualCamera.h"

namespace Orvanel {

Shot VirtualCamera::CurrentShot() const {
    const Vec3 position = Follow ? Follow->Position() + FollowOffset : Object().Position();
    const Quat rotation =
        LookAt ? LookRotation(LookAt->Position() - position + TrackedObjectOffset) : Object().Rotation();
    return {position, rotation, Lens};
}

} // namespace Orvanel
