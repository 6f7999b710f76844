/*
 * Plays the coin reward as a routine: it places 15 coins with a short wait after each, then starts
 * all the flights at once.
 */
#include "screens/CoinFlight.h"

#include "platform/animation/Animate.h"
#include "platform/scene/Random.h"

namespace Orvanel {

namespace {

constexpr int CoinCount = 15;
constexpr float Scatter = 150;
constexpr float SecondsBetweenCoins = 0.001f;
constexpr float FlightSeconds = 0.3f;

SceneObject& PlaceCoin(const CoinFlight& flight) {
    SceneObject& coin = flight.Coin.Instantiate(flight.Parent);
    RectTransform& rect = coin.Rect();
    if (flight.Anchor) {
        rect.AnchorMin = rect.AnchorMax = *flight.Anchor;
    }
    // Scatters the coins over a square, up to 150 units from the center along each axis.
    rect.AnchoredPosition = flight.Center + Vec2{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter)};
    return coin;
}

} // namespace

// The flight is taken by value, so the routine keeps its own copy across the waits.
Routine Fly(CoinFlight flight) {
    std::vector<Handle<SceneObject>> coins;
    while (coins.size() < CoinCount) {
        coins.emplace_back(PlaceCoin(flight));
        co_await WaitForSeconds{SecondsBetweenCoins};
    }
    for (const Handle<SceneObject>& coin : coins) {
        // The callback copies the handle because the list is gone before the coins land.
        Animate::Position(*coin, flight.Target->Position(), FlightSeconds).OnComplete([coin] { coin->Destroy(); });
    }
}

} // namespace Orvanel
