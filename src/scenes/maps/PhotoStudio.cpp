/*
 * Mounts an orthographic camera 10 units above an object, facing down, and hands it to the
 * ArtManager added to that same object.
 */
#include "scenes/maps/PhotoStudio.h"

#include "collections/ArtManager.h"
#include "core/utilities/Layer.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {
namespace {

constexpr int PhotoSide = 512;
constexpr float CameraHeight = 10;

} // namespace

ArtManager& BuildPhotoStudio(SceneObject& object) {
    SceneObject& mount = object.AddChild("photo-camera");
    mount.SetLocalPosition({0, CameraHeight, 0});
    mount.SetLocalRotation(FromEuler({90, 0, 0}));

    auto& camera = mount.Add<Camera>();
    camera.Orthographic = true;
    // A far plane of 20 puts the object's own level halfway down the view.
    camera.Lens = {.Far = 2 * CameraHeight, .LayerMask = LayerHelper::Or({Layer::Ground})};
    camera.Target = RenderTexture{PhotoSide, PhotoSide};

    auto& store = object.Add<ArtManager>();
    store.RenderCamera = camera;
    return store;
}

} // namespace Orvanel
