#pragma once

#include "platform/base/Numbers.h"

#include <string>
#include <string_view>

// The typed keys of the saved game. Calling one reads it; Set writes it without a flush. A key that was never written
// reads as its default. So does a damaged one, which is logged once and left as it is until the game next writes it.
namespace Orvanel {

/// Logs that a key holds something that the game cannot use: once a key and run.
void ReportDamagedPreference(std::string_view key);

struct IntPreference {
    int operator()() const;
    /// The nearest value between the limits, for a reader whose tables are narrower than Min and Max.
    int Within(int min, int max) const;
    /// A choice among `count` items. One outside them reads as the default, since its neighbour may not be bought.
    int ChoiceAmong(int count) const;
    void Set(int value) const;
    /// Saturates.
    void Add(int amount) const { Set(SaturatingAdd((*this)(), amount)); }

    std::string_view Key;
    int Default = 0;
    int Min = 0;
    int Max = MaxInt;
};

struct FloatPreference {
    /// Always finite.
    float operator()() const;
    float Within(float min, float max) const;
    void Set(float value) const;

    std::string_view Key;
    float Default = 0;
};

/// Stored as 1 or 0.
struct FlagPreference {
    bool operator()() const;
    void Set(bool value) const;

    std::string_view Key;
    bool Default = false;
};

struct TextPreference {
    std::string operator()() const;
    void Set(std::string value) const;

    std::string_view Key;
    std::string_view Default;
};

/// A map's upgrade levels by ButtonType. Reading brings a string from before the sell entry stood first up to date.
struct UpgradeLevelsPreference {
    std::string operator()() const;
    void Set(std::string value) const;

    std::string_view Key;
};

} // namespace Orvanel
