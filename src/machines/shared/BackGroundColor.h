#pragma once

#include "platform/base/Color.h"

#include <vector>

namespace Orvanel {

/// A background of a pen machine's menu.
struct BackGroundColor {
    int Id = 0;
    Orvanel::Color Color;

    /// A table in which every background has the id of its position, as the menu expects.
    static std::vector<BackGroundColor> Numbered(const std::vector<Orvanel::Color>& colors) {
        std::vector<BackGroundColor> table;
        table.reserve(colors.size());
        for (int id = 0; const Orvanel::Color& color : colors) {
            table.push_back({id++, color});
        }
        return table;
    }
};

} // namespace Orvanel
