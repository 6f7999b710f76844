#pragma once

#include <optional>
#include <vector>

namespace Orvanel {

/// Opens the rating screen once for each moment of play time on the remote schedule, until the player has rated.
class RateusManager final {
public:
    static RateusManager& Instance();

    /// Seconds of play, ascending. Without a list the screen never opens.
    void UpdateRateusSeconds(std::optional<std::vector<int>> seconds) { m_RateUsSeconds = std::move(seconds); }
    /// Uses up the next moment if it has passed.
    void CheckRateus(int secondsPassed) const;
    /// The largest integer when no moment is left.
    int GetNextRateusSeconds() const;

    /// Saves that the player has rated. A good rating opens the store page.
    static void OnRatingGiven(int rating);
    static void CloseRateus();

private:
    std::optional<std::vector<int>> m_RateUsSeconds;
};

} // namespace Orvanel
