#pragma once

#include "core/ButtonFunction.h"
#include "core/Maps.h"
#include "core/Preference.h"

#include <string>
#include <vector>

namespace Orvanel {

/// Which of a map's draw types, or of its backgrounds, the player owns. What a stored string is too short to say reads
/// as in a new game.
class BoughtFlags final {
public:
    static constexpr int Capacity = 8;

    BoughtFlags(Maps map, ButtonFunction kind);

    bool IsBought(int position) const;
    /// Saves it too.
    void MarkBought(int position);

private:
    TextPreference m_Stored;
    std::vector<std::string> m_Items;
};

} // namespace Orvanel
