#include "core/levels/LevelList.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <unordered_set>

namespace Orvanel {
namespace {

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
        const std::vector<std::string> ends = Split(entry, '-', Empties::Keep);
        if (ends.size() != 2) {
            return "MultiNumber Length Error";
        }
        const std::optional<int> first = ParseInt(ends[0]);
        const std::optional<int> second = ParseInt(ends[1]);
        if (!first || !second) {
            return first ? "MultiNumber SecondNumber Parse Error" : "MultiNumber FirstNumber Parse Error";
        }
        if (*first > *second && ranges == LevelList::Ranges::Ascending) {
            return "First Number Greater";
        }
        const int low = std::min(*first, *second);
        const int high = std::min(std::max(*first, *second), LevelList::LastInRange);
        for (int i = 0; i <= high - low; ++i) {
            Append(*first <= *second ? low + i : high - i);
        }
        return {};
    }

    std::vector<int> Numbers;

private:
    void Append(int number) {
        if (m_Seen.insert(number).second) {
            Numbers.push_back(number);
        }
    }

    std::unordered_set<int> m_Seen;
};

} // namespace

LevelList LevelList::Parse(std::string_view text, Ranges ranges) {
    ListBuilder list;
    for (const std::string& entry : Split(text, ',', Empties::Keep)) {
        const bool isRange = entry.find('-') != std::string::npos;
        if (const std::string_view fault = isRange ? list.AddRange(entry, ranges) : list.AddNumber(entry);
            !fault.empty()) {
            return {.Fault = fault};
        }
    }
    return {.Numbers = std::move(list.Numbers)};
}

} // namespace Orvanel
