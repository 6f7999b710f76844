#pragma once

namespace Orvanel {

struct PlayScene;

/// The success sound, and three bursts of confetti in front of the camera.
void BuildFeedback(const PlayScene& scene);

} // namespace Orvanel
