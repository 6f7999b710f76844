#pragma once

// Scenes for the pieces that the game itself does not use. `--scene NAME` opens one; add `--debug` for its keys.
namespace Orvanel {

void BuildCircleRotatorSample();
void BuildPolygonStampSample();
void BuildFreeArmSample();
void BuildAttractorSample();
void BuildLorenzSample();
void BuildObstaclesSample();
void BuildUiUtilitiesSample();

} // namespace Orvanel
