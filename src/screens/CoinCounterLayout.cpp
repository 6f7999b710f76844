/*
 * Moves the coin counter by copying rectangles from marker objects, so a new layout needs only
 * moved markers. Both methods follow every handle they use without a check, so those must be set.
 */
#include "screens/CoinCounterLayout.h"

#include "platform/scene/SceneObject.h"

namespace Orvanel {

namespace {

void MoveTo(SceneObject& object, SceneObject& place) {
    // Position and size count from the anchors, so this alone matches the marker only where both
    // have the same anchors.
    object.Rect().AnchoredPosition = place.Rect().AnchoredPosition;
    object.Rect().SizeDelta = place.Rect().SizeDelta;
}

void MoveAndAnchorTo(SceneObject& object, SceneObject& place) {
    MoveTo(object, place);
    object.Rect().AnchorMin = place.Rect().AnchorMin;
    object.Rect().AnchorMax = place.Rect().AnchorMax;
}

} // namespace

void CoinCounterLayout::PlaceForLeaderboard(SceneObject& coinContainer) const {
    CoinContainerBG->Rect().AnchoredPosition.x = 0;
    MoveAndAnchorTo(coinContainer, *LBCoinContainerPos);
    MoveTo(*EarningPerSecond, *LBEarningPerSecondPos);
    EarningPerSecond->SetLocalScale(LBEarningPerSecondPos->LocalScale());
    // Reads the scale set on the line before, so the order matters.
    CoinContainerBG->SetLocalScale(EarningPerSecond->LocalScale());
}

void CoinCounterLayout::PlaceAsUsual(SceneObject& coinContainer) const {
    CoinContainerBG->Rect().AnchoredPosition.x = CoinBgOriginalPosX;
    MoveAndAnchorTo(coinContainer, *OrgCoinContainerRect);
}

} // namespace Orvanel
