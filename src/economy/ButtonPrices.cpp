/*
 * Reads the built-in price table and answers what a level costs. Entries are checked while they
 * are read, so later lookups need only guard against a missing type or level. A price comes from
 * one of three places: the entry's own list, the separate AddScale list, or a formula over the
 * entry's values.
 */
#include "economy/ButtonPrices.h"

#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace Orvanel {

namespace {

constexpr int AuthoredScalePrices = 500;
constexpr ButtonType PricedTypes[] = {ButtonType::AddPencil, ButtonType::AddScale,    ButtonType::AddIncome,
                                      ButtonType::AddArm,    ButtonType::AddParticle, ButtonType::Merge};

ButtonType ReadType(const DataNode& node) {
    const auto name = node.As<std::string>();
    // The projection turns each type into its name, so the text in the data is compared with
    // ToString.
    const auto* type = std::ranges::find(PricedTypes, name, [](ButtonType each) { return ToString(each); });
    // Must stand before the dereference below, because the end of the array is no element.
    node.Require(type != std::end(PricedTypes), "must name an upgrade or the merge");
    return *type;
}

std::vector<int> ReadPrices(const DataNode& node) {
    std::vector<int> prices = node.AsList<int>();
    node.Require(std::ranges::none_of(prices, [](int price) { return price < 0; }), "must hold no negative price");
    return prices;
}

int ListedOrZero(const std::vector<int>& prices, int index) {
    return HasIndex(prices, index) ? prices[index] : 0;
}

} // namespace

ButtonPrices ButtonPrices::Load() {
    return Read(DataNode::Load("data/prices.json"));
}

ButtonPrices ButtonPrices::Read(const DataNode& table) {
    ButtonPrices prices;
    for (const DataNode& entry : table["Buttons"].Items()) {
        // The type and the price list are read without a default; the other values fall back to
        // false or 0.
        prices.Buttons.push_back({.ButtonType = ReadType(entry["ButtonType"]),
                                  .IsLinear = entry.Get("IsLinear", false),
                                  .InitialValue = entry.Get("InitialValue", 0),
                                  .IncreaseValuePerLevel = entry.Get("IncreaseValuePerLevel", 0),
                                  .ExpoRatio = entry.Get("ExpoRatio", 0.0f),
                                  .ValuesPerLevels = ReadPrices(entry["ValuesPerLevels"])});
    }
    prices.AddScalePrices = ReadPrices(table["AddScalePrices"]);
    return prices;
}

const ButtonValues* ButtonPrices::Find(ButtonType type) const {
    const auto entry = std::ranges::find(Buttons, type, &ButtonValues::ButtonType);
    // The pointer leads into Buttons, so it is no longer valid once that vector grows or is
    // replaced.
    return entry == Buttons.end() ? nullptr : &*entry;
}

int ButtonPrices::GetValue(ButtonType type, int index) const {
    const ButtonValues* entry = Find(type);
    if (!entry || index < 0) {
        return 0;
    }
    if (!entry->IsLinear) {
        return ListedOrZero(entry->ValuesPerLevels, index);
    }
    // A linear AddScale entry skips the formula and uses the list that CalculateAddRoutePrices can
    // fill.
    if (type == ButtonType::AddScale) {
        return ListedOrZero(AddScalePrices, index);
    }
    // For index 3, initial value 100, increase 50 and ratio 10: 3 * 4 = 12, half of it times 10 is
    // 60, the linear part is 250, and the price is 310. The integer steps saturate so that a huge
    // index cannot overflow.
    const int twiceTriangle = SaturatingMultiply(index, SaturatingAdd(index, 1));
    const int linear = SaturatingAdd(entry->InitialValue, SaturatingMultiply(index, entry->IncreaseValuePerLevel));
    return Truncate(static_cast<float>(twiceTriangle) * 0.5f * entry->ExpoRatio + static_cast<float>(linear));
}

void ButtonPrices::CalculateAddRoutePrices() {
    AddScalePrices.clear();
    const ButtonValues* entry = Find(ButtonType::AddScale);
    if (!entry) {
        return;
    }
    AddScalePrices.push_back(Truncate(static_cast<float>(entry->InitialValue)));
    while (Count(AddScalePrices) < AuthoredScalePrices) {
        const auto previous = static_cast<float>(AddScalePrices.back());
        // Each price builds on the truncated one before it: from 100, with ratio 1.5 and increase
        // 10, come 160, 250 and 385.
        AddScalePrices.push_back(
            Truncate(entry->ExpoRatio * previous + static_cast<float>(entry->IncreaseValuePerLevel)));
    }
}

} // namespace Orvanel
