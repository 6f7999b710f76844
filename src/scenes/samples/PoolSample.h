#pragma once

namespace Orvanel {

/// The object pool at work: each take adds a cube, and pressing a cube hands it back.
void BuildPoolSample();

} // namespace Orvanel
