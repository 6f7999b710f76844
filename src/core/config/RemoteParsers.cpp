/*
 * Turns the texts of the remote configuration into the records that Config keeps. Bad input is met
 * in three ways: the JSON and merge-price parsers throw, the level order and the rating moments
 * are logged and give none, and the other lists skip or replace single entries. The choice matters
 * beyond the value itself, since a throw also costs Config the keys it has not yet read.
 * ParseUnlockRandom is the one parser that writes into its caller's object.
 */
#include "core/config/RemoteParsers.h"

#include "core/levels/LevelList.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Orvanel::RemoteParsers {
namespace {

using Json = nlohmann::json;

constexpr int MostPensPerStep = 100;

// The exception derives from std::exception, as the JSON library's own do, so one handler in
// Config catches both.
void Require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

/// None for a member that is missing or null.
const Json* MemberOf(const Json& object, const char* name) {
    // On a JSON null, find gives the end, so a null entry of the unlock economy yields none for
    // both its prices. The returned pointer refers into the document and must not outlive it.
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

std::optional<std::string> TextOf(const Json& object, const char* name) {
    const Json* member = MemberOf(object, name);
    return member ? std::optional(member->get<std::string>()) : std::nullopt;
}

std::optional<int> IntOf(const Json& object, const char* name) {
    const Json* member = MemberOf(object, name);
    if (!member) {
        return std::nullopt;
    }
    // Read as a double so that 600.0 passes as 600, while 600.5 differs from its truncated value
    // and is refused. A member that holds a string makes get throw.
    const auto number = member->get<double>();
    Require(number == Truncate(number), "An unlock price is not a 32-bit integer.");
    return Truncate(number);
}

} // namespace

LevelData ParseLevelConfig(std::string_view json) {
    const Json object = Json::parse(json);
    Require(object.is_object(), "The level configuration is not a JSON object.");
    const LevelConfigModel model{TextOf(object, "LevelOrder"), TextOf(object, "LevelSet")};
    return {ParseLevel(model.LevelOrder), model.LevelSet};
}

std::optional<std::vector<int>> ParseLevel(const std::optional<std::string>& text) {
    if (!text) {
        Log::Error("Config Parse level exception: The level order is missing. --- data: ");
        // A missing order gives an empty list, whereas a malformed one below gives none, so a
        // caller can tell them apart.
        return std::vector<int>();
    }
    // Whitespace goes first, so "3-1, 2, 5" is parsed as "3-1,2,5". The log below still shows the
    // text as it came.
    LevelList list = LevelList::Parse(RemoveWhitespace(*text), LevelList::Ranges::EitherWay);
    if (!list.Fault.empty()) {
        Log::Error("Config ParseLevel {} with data: {}", list.Fault, *text);
        return std::nullopt;
    }
    return std::move(list.Numbers);
}

void ParseUnlockRandom(std::string_view json, std::optional<UnlockRandomEconomy>& economy) {
    const Json object = Json::parse(json);
    // Leaves a present but empty economy, not none. The next check then throws, because null is
    // not an object.
    if (object.is_null()) {
        economy.emplace();
    }
    Require(object.is_object(), "The unlock economy is not a JSON object.");
    // Collected in a local and moved over at the end, so a bad entry halfway through leaves the
    // caller's economy untouched.
    UnlockRandomEconomy parsed;
    for (const auto& [name, entry] : object.items()) {
        Require(entry.is_object() || entry.is_null(), "An entry of the unlock economy is not a JSON object.");
        const UnlockRandomEconomyItem item{IntOf(entry, "Price"), IntOf(entry, "PriceIncrease")};
        if (name == "default") {
            parsed.Default = item;
        } else {
            parsed.Items.emplace(name, item);
        }
    }
    economy = std::move(parsed);
}

Prices ParsePriceData(std::string_view text) {
    // Positions count the groups that remain once empty ones are dropped. "10,20;5" gives income
    // prices 10 and 20, pen price 5 and no scale prices.
    const std::vector<std::string> groups = Split(text, ';', Empties::Drop);
    const auto list = [&groups](int index) {
        return HasIndex(groups, index) ? std::optional(ParseInts(groups[index], ',')) : std::nullopt;
    };
    return {.IncomePrices = list(0), .PenPrices = list(1), .ScalePrices = list(2)};
}

MergePriceTable ParseMergePrices(std::string_view text) {
    MergePriceTable table;
    const std::vector<std::string> rows = Split(text, '/', Empties::Drop);
    Require(rows.size() >= table.size(), "The merge prices need two rows.");
    const std::size_t columns = Split(rows[0], ',', Empties::Drop).size();
    for (std::size_t row = 0; row < table.size(); ++row) {
        std::vector<std::string> cells = Split(rows[row], ',', Empties::Drop);
        // The first row sets the width. A longer row is cut to it, and a shorter one is padded
        // with empty cells, which yield no number and so fail the size check below: "10,20/30" has
        // width 2 but only one price in its second row, and throws. An unreadable cell fails the
        // same way.
        cells.resize(columns);
        table[row] = ParseInts(Join(cells, ','), ',');
        Require(table[row].size() == columns, "A merge price is missing or not an integer.");
    }
    return table;
}

std::vector<int> ParsePenCount(std::string_view text) {
    std::vector<int> counts = ParseInts(text, ',');
    for (int& count : counts) {
        // Turns -7 into -1 and 250 into 100, and leaves 0 distinct from a negative count.
        count = std::clamp(count, -1, MostPensPerStep);
    }
    return counts;
}

std::optional<std::vector<int>> ParseRateusSeconds(std::string_view text) {
    std::set<int> moments;
    // Empty entries are kept so that a gap, as in "30,,60", reaches ParseInt instead of vanishing.
    // One entry that fails there discards the whole list.
    for (const std::string& entry : Split(RemoveWhitespace(text), ',', Empties::Keep)) {
        const std::optional<int> seconds = ParseInt(entry);
        if (!seconds) {
            Log::Error("Config ParseRateusSeconds SingleNumber Parse Error with data: {}", text);
            return std::nullopt;
        }
        moments.insert(*seconds);
    }
    return std::vector(moments.begin(), moments.end());
}

std::vector<float> ParseLineThickness(std::string_view text) {
    std::vector<float> radii;
    for (const std::string& entry : Split(text, ';', Empties::Drop)) {
        // An entry's position is its map, so an unreadable one becomes 0 instead of being skipped,
        // which would shift the maps after it. "2.5;x;-1" gives 2.5, 0 and 0.
        radii.push_back(std::max(0.0f, ParseFloat(entry).value_or(0)));
    }
    return radii;
}

} // namespace Orvanel::RemoteParsers
