/*
 * Parses a map's comma-separated ownership flags once, answers from that list, and writes the
 * whole list back at each purchase.
 */
#include "economy/BoughtFlags.h"

#include "core/Registry.h"
#include "platform/base/Strings.h"

namespace Orvanel {

namespace {

constexpr std::string_view Bought = "1";
constexpr std::string_view Locked = "0";

} // namespace

BoughtFlags::BoughtFlags(Maps map, ButtonFunction kind)
    : m_Stored(kind == ButtonFunction::BackgroundColor ? Registry::BackgroundFlagsOf(map)
                                                       : Registry::DrawTypeFlagsOf(map)),
      m_Items(Split(m_Stored(), ',', Empties::Keep)) {
    // A string with three items keeps them, gains five locked ones, and has its first item set to
    // bought.
    if (Count(m_Items) < Capacity) {
        ReportDamagedPreference(m_Stored.Key);
        m_Items.resize(Capacity, std::string(Locked));
        m_Items.front() = Bought;
    }
}

bool BoughtFlags::IsBought(int position) const {
    // A position outside the list throws.
    return m_Items.at(position) == Bought;
}

void BoughtFlags::MarkBought(int position) {
    m_Items.at(position) = Bought;
    m_Stored.Set(JoinTerminated(m_Items, ','));
    Registry::Save();
}

} // namespace Orvanel
