#include "core/levels/LevelList.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace Orvanel {
namespace {

/// The numbers that a range can hold, 0 to LastInRange, each leading to the nearest one on either side that is not
/// yet listed. A range then costs its new numbers rather than its length, so a long order that repeats wide ranges
/// reads as quickly as a short one.
class RangeGaps final {
public:
    /// The first number from `from` upwards that is not listed yet; beyond LastInRange when there is none.
    int Up(int from) { return Follow(m_Up, from); }
    /// The first number from `from` downwards that is not listed yet; -1 when there is none.
    int Down(int from) { return Follow(m_Down, from + 1) - 1; }

    /// False when the number was listed already.
    bool Take(int number) {
        if (m_Up[number] != number) {
            return false;
        }
        m_Up[number] = number + 1;
        m_Down[number + 1] = number;
        return true;
    }

private:
    static constexpr int Slots = LevelList::LastInRange + 2;

    /// Each slot leads towards its nearest free one, and a free slot to itself. Halving the way on every walk keeps
    /// later walks short.
    static int Follow(std::vector<int>& next, int slot) {
        while (next[slot] != slot) {
            next[slot] = next[next[slot]];
            slot = next[slot];
        }
        return slot;
    }

    static std::vector<int> AllFree() {
        std::vector<int> slots(Slots);
        std::iota(slots.begin(), slots.end(), 0);
        return slots;
    }

    /// Number n at slot n.
    std::vector<int> m_Up = AllFree();
    /// Number n at slot n + 1, so that slot 0 stands below 0.
    std::vector<int> m_Down = AllFree();
};

class ListBuilder final {
public:
    /// These return the fault, or nothing.
    std::string_view AddNumber(std::string_view entry) {
        const std::optional<int> number = ParseInt(RemoveWhitespace(entry));
        if (!number) {
            return "SingleNumber Parse Error";
        }
        Append(*number);
        return {};
    }

    std::string_view AddRange(std::string_view entry, LevelList::Ranges ranges) {
        const std::size_t dash = entry.find('-');
        if (dash == std::string_view::npos || entry.find('-', dash + 1) != std::string_view::npos) {
            return "MultiNumber Length Error";
        }
        const std::optional<int> first = ParseInt(entry.substr(0, dash));
        const std::optional<int> second = ParseInt(entry.substr(dash + 1));
        if (!first || !second) {
            return first ? "MultiNumber SecondNumber Parse Error" : "MultiNumber FirstNumber Parse Error";
        }
        if (*first > *second && ranges == LevelList::Ranges::Ascending) {
            return "First Number Greater";
        }
        // "-" parts the ends, so neither can be negative.
        const int low = std::max(std::min(*first, *second), 0);
        const int high = std::min(std::max(*first, *second), LevelList::LastInRange);
        if (low > high) {
            return {};
        }
        if (*first <= *second) {
            for (int number = m_Gaps.Up(low); number <= high; number = m_Gaps.Up(number + 1)) {
                Append(number);
            }
        } else {
            for (int number = m_Gaps.Down(high); number >= low; number = m_Gaps.Down(number - 1)) {
                Append(number);
            }
        }
        return {};
    }

    std::vector<int> Numbers;

private:
    void Append(int number) {
        const bool isNew =
            number >= 0 && number <= LevelList::LastInRange ? m_Gaps.Take(number) : m_Beyond.insert(number).second;
        if (isNew) {
            Numbers.push_back(number);
        }
    }

    RangeGaps m_Gaps;
    /// The single numbers that no range can hold.
    std::unordered_set<int> m_Beyond;
};

} // namespace

LevelList LevelList::Parse(std::string_view text, Ranges ranges) {
    ListBuilder list;
    for (const std::string_view entry : SplitViews(text, ',')) {
        const bool isRange = entry.find('-') != std::string::npos;
        if (const std::string_view fault = isRange ? list.AddRange(entry, ranges) : list.AddNumber(entry);
            !fault.empty()) {
            return {.Fault = fault};
        }
    }
    return {.Numbers = std::move(list.Numbers)};
}

} // namespace Orvanel
