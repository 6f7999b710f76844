/*
 * Builds the figures and the timeline out of repeated observations and purchases. Each observation
 * books the elapsed time first, then looks for map milestones, then follows the rank. That order
 * matters: opening a map counts as a purchase and clears the waiting times, so they must be in the
 * figures by then, and it also drops the old map's rank before the next comparison.
 */
#include "bot/Diary.h"

#include "bot/Glance.h"
#include "platform/base/Numbers.h"

#include <fmt/core.h>

namespace Orvanel::Bot {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerLine = 2;

} // namespace

void Diary::Observe(double now, const Glance& glance, bool isSaving) {
    FollowWaiting(now, isSaving);
    FollowMaps(now, glance);
    FollowRank(now, glance);
}

void Diary::NotePurchase(double now) {
    if (!m_Figures.FirstPurchase) {
        m_Figures.FirstPurchase = now;
        Write(now, "first purchase");
    }
    ++m_Purchases;
    m_LastPurchase = now;
    m_Waited = m_Saved = 0;
}

// The elapsed time belongs to what the player was doing since the last observation, so the new
// flag is stored only after the booking.
void Diary::FollowWaiting(double now, bool isSaving) {
    (m_IsSaving ? m_Saved : m_Waited) += now - m_LastObserved;
    m_LastObserved = now;
    m_IsSaving = isSaving;
    if (!IsLastMapOpen()) {
        m_Figures.LongestWait = std::max(m_Figures.LongestWait, m_Waited);
        m_Figures.LongestSaving = std::max(m_Figures.LongestSaving, m_Saved);
    }
}

void Diary::FollowMaps(double now, const Glance& glance) {
    if (std::optional<double>& opened = m_Figures.Opened.at(glance.Map); !opened) {
        opened = now;
        m_MinuteRank.reset();
        // The first map is open from the start and is not a purchase.
        if (glance.Map > 0) {
            NotePurchase(now);
            Write(now, fmt::format("map {} opened", glance.Map + 1));
        }
    }
    if (std::optional<double>& upgraded = m_Figures.FullyUpgraded.at(glance.Map); !upgraded && glance.IsFullyUpgraded) {
        upgraded = now;
        Write(now, fmt::format("map {} fully upgraded, rank {}", glance.Map + 1, glance.Rank));
    }
}

void Diary::FollowRank(double now, const Glance& glance) {
    // Zero stands for no rank seen yet.
    if (m_Figures.FirstRank == 0) {
        m_Figures.FirstRank = m_Figures.BestRank = glance.Rank;
    }
    m_Figures.BestRank = std::min(m_Figures.BestRank, glance.Rank);

    // Ranks are compared once a minute. At 125 seconds the minute is 2, and going from rank 40 to
    // 46 since the last comparison counts as a fall of 6.
    const int minute = Truncate(now) / SecondsPerMinute;
    if (minute == m_Minute) {
        return;
    }
    m_Minute = minute;
    if (m_MinuteRank && !IsLastMapOpen()) {
        m_Figures.WorstRankFall = std::max(m_Figures.WorstRankFall, glance.Rank - *m_MinuteRank);
    }
    m_MinuteRank = glance.Rank;
    if (minute % MinutesPerLine == 0) {
        Write(now, fmt::format("  map {}, rank {}, {} purchases so far{}", glance.Map + 1, glance.Rank, m_Purchases,
                               m_IsSaving ? ", saving for the next map" : ""));
    }
}

void Diary::Write(double now, const std::string& line) {
    m_Timeline.push_back(fmt::format("{:>6}  {}", FormatClock(now), line));
}

std::string FormatClock(double seconds) {
    const int whole = Truncate(seconds);
    return fmt::format("{}:{:02}", whole / SecondsPerMinute, whole % SecondsPerMinute);
}

} // namespace Orvanel::Bot
