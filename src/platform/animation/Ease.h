#pragma once

namespace Orvanel {

enum class Ease { Linear, OutQuad, InQuart, InOutSine, InOutCubic, OutCirc, OutBack };

/// Maps progress in time, 0 to 1, to progress in value.
float Eased(Ease ease, float t);

} // namespace Orvanel
