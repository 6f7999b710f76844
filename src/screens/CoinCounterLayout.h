#pragma once

#include "platform/base/Handle.h"

namespace Orvanel {

class SceneObject;

/// Moves the coin counter between its usual place and the one that makes room for the leaderboard's button.
struct CoinCounterLayout {
    Handle<SceneObject> CoinContainerBG;
    Handle<SceneObject> EarningPerSecond;
    /// Empty rectangles that mark the places.
    Handle<SceneObject> OrgCoinContainerRect;
    Handle<SceneObject> LBCoinContainerPos;
    Handle<SceneObject> LBEarningPerSecondPos;
    /// Where the scene put the counter's background.
    float CoinBgOriginalPosX = 0;

    void PlaceForLeaderboard(SceneObject& coinContainer) const;
    /// The earnings display stays where it is.
    void PlaceAsUsual(SceneObject& coinContainer) const;
};

} // namespace Orvanel
