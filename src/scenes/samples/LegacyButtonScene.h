#pragma once

namespace Orvanel {

/// The first map under a row of the older upgrade buttons.
void BuildLegacyButtonScene();

} // namespace Orvanel
