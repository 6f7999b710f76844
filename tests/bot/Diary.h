#pragma once

#include "core/Maps.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Orvanel::Bot {

struct Glance;

/// What a play-through is judged by. Times are seconds of play; none for what has not happened yet.
struct Figures {
    std::optional<double> FirstPurchase;
    std::array<std::optional<double>, MapCount> Opened;
    std::array<std::optional<double>, MapCount> FullyUpgraded;
    /// Between two purchases before the last map, time spent saving for a map aside.
    double LongestWait = 0;
    double LongestSaving = 0;
    int FirstRank = 0;
    int BestRank = 0;
    /// The most places lost from one minute to the next before the last map. Each map is ranked on its own.
    int WorstRankFall = 0;
};

/// Follows a play-through: keeps its figures, and a timeline for people to read.
class Diary final {
public:
    /// Takes in what the player sees now, and whether they are saving for a map from now on.
    void Observe(double now, const Glance& glance, bool isSaving);
    void NotePurchase(double now);

    const Bot::Figures& Figures() const { return m_Figures; }
    const std::vector<std::string>& Timeline() const { return m_Timeline; }
    /// When something was last bought, a map included.
    double LastPurchase() const { return m_LastPurchase; }

private:
    void FollowWaiting(double now, bool isSaving);
    void FollowMaps(double now, const Glance& glance);
    void FollowRank(double now, const Glance& glance);
    bool IsLastMapOpen() const { return m_Figures.Opened.back().has_value(); }
    void Write(double now, const std::string& line);

    Bot::Figures m_Figures;
    std::vector<std::string> m_Timeline;
    double m_LastObserved = 0;
    double m_LastPurchase = 0;
    int m_Purchases = 0;
    bool m_IsSaving = false;
    /// Both since the last purchase.
    double m_Waited = 0;
    double m_Saved = 0;
    int m_Minute = 0;
    /// At the last full minute on this map.
    std::optional<int> m_MinuteRank;
};

/// "12:05"
std::string FormatClock(double seconds);

} // namespace Orvanel::Bot
