#pragma once

namespace Orvanel {

/// What the tutorial asks for, in order.
enum class TutorialStage { Hold, Sell, DrawType };

} // namespace Orvanel
