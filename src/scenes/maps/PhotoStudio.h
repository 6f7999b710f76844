#pragma once

namespace Orvanel {

class ArtManager;
class SceneObject;

/// Puts the photo store on `object`, with a camera that looks straight down on the ground and the drawing.
ArtManager& BuildPhotoStudio(SceneObject& object);

} // namespace Orvanel
