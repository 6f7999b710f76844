#pragma once

namespace Orvanel {

class LineRenderer;
class ParticleSystem;
class RibbonBatch;
class TrailRenderer;

/// How particles, lines and trails look: each adds its ribbons to a picture's batch.
///
/// A pattern that is paused or photographed is drawn at rest, with every outline in its place.
void AddRibbons(const ParticleSystem& system, RibbonBatch& batch);
void AddRibbons(const LineRenderer& line, RibbonBatch& batch);
void AddRibbons(const TrailRenderer& trail, RibbonBatch& batch);

} // namespace Orvanel
