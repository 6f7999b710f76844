#pragma once

namespace Orvanel {

class ArtHouseManager;
class ArtHousePanel;
class SceneObject;

/// Builds the art house's screen, hidden, and gives the gallery its preview and its signs.
ArtHousePanel& BuildArtHouseScreen(SceneObject& canvas, ArtHouseManager& gallery);

} // namespace Orvanel
