#pragma once

#include "core/ButtonType.h"

#include <vector>

namespace Orvanel {

class DataNode;

/// The built-in prices of one button type.
struct ButtonValues {
    Orvanel::ButtonType ButtonType = Orvanel::ButtonType::SellArt;
    /// Selects the closed-form rule of ButtonPrices::GetValue, which reads the next three values.
    bool IsLinear = false;
    int InitialValue = 0;
    int IncreaseValuePerLevel = 0;
    float ExpoRatio = 0;
    /// The price of each level.
    std::vector<int> ValuesPerLevels;
};

/// The built-in price table, for buttons that the remote configuration has no list for.
class ButtonPrices final {
public:
    std::vector<ButtonValues> Buttons;
    /// What the closed-form rule gives for AddScale, by level.
    std::vector<int> AddScalePrices;

    /// The shipped table, data/prices.json.
    static ButtonPrices Load();
    static ButtonPrices Read(const DataNode& table);

    /// The first entry of a type; none when the table has no such entry.
    const ButtonValues* Find(ButtonType type) const;
    /// The closed-form or listed price of a level; 0 where the table has none.
    int GetValue(ButtonType type, int index) const;
    /// For authoring: fills AddScalePrices with 500 prices that grow by the AddScale entry's ratio and increase.
    void CalculateAddRoutePrices();
};

} // namespace Orvanel
