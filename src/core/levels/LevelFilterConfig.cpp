/*
 * Parses rule texts into typed rules and keeps at most one per key. InitConfig hands each text
 * that is not empty to its parser; a parser that finds a fault logs it and returns nothing, so
 * that rule alone is left out and the others still go in. Parsed rules end in AddRule, which
 * refuses a key that is taken.
 */
#include "core/levels/LevelFilterConfig.h"

#include "core/levels/LevelList.h"
#include "platform/base/Log.h"
#include "platform/base/Process.h"
#include "platform/base/Strings.h"

#include <stdexcept>

namespace Orvanel {
namespace {

// A comparison, one digit and a logic character, as in "<5|".
constexpr std::size_t ShortestCountRule = 3;

// GetLogicType reads anything but '|' as And, so the parsers need this test before they call it.
bool EndsWithLogic(std::string_view text) {
    return text.ends_with('&') || text.ends_with('|');
}

// Returns std::nullopt_t because it converts to the optional of either parser, whatever its type.
std::nullopt_t Reject(std::string_view parser, std::string_view fault, std::string_view text) {
    Log::Info("{} {} with data: {}", parser, fault, text);
    return std::nullopt;
}

} // namespace

LevelFilterConfig::LevelFilterConfig() {
    // The sample takes the Level, Trampoline, PassCount and KeyCount keys, so MovingEnemyCount and
    // CoinCount are the ones still free afterwards.
    const LevelFilterModel sample{
        .LevelData = "1-50, 53, 56, 68|", .TrampolineCountData = "<32|", .PassCountData = "=3&", .KeyCountData = ">1&"};
    InitConfig(&sample);
}

LevelFilterConfig& LevelFilterConfig::Instance() {
    return ProcessState<LevelFilterConfig>();
}

void LevelFilterConfig::InitConfig(const LevelFilterModel* model) {
    if (!model) {
        return;
    }
    // An empty text means no rule and is kept from the parser, which would log it as malformed. A
    // list can also parse well and hold nothing: "20000-30000|" lies wholly beyond
    // LevelList::LastInRange, so it adds no rule.
    if (auto rule = model->LevelData.empty() ? std::nullopt : ParseLevel(model->LevelData);
        rule && !rule->Data.empty()) {
        Add(LevelFilterKey::Level, std::move(*rule));
    }
    const auto addCountRule = [this](LevelFilterKey key, const std::string& text) {
        if (const auto rule = text.empty() ? std::nullopt : ParseEqualityInt(text)) {
            Add(key, *rule);
        }
    };
    addCountRule(LevelFilterKey::Trampoline, model->TrampolineCountData);
    addCountRule(LevelFilterKey::PassCount, model->PassCountData);
    addCountRule(LevelFilterKey::MovingEnemyCount, model->MovingEnemyCountData);
    addCountRule(LevelFilterKey::CoinCount, model->CoinCountData);
    addCountRule(LevelFilterKey::KeyCount, model->KeyCountData);
}

void LevelFilterConfig::AddRule(LevelFilterKey key, Rule rule) {
    // emplace leaves an existing rule as it was, so the throw changes nothing in the map.
    if (!m_EqualityData.emplace(key, std::move(rule)).second) {
        throw std::invalid_argument("A level filter key can have only one rule.");
    }
}

std::optional<EqualityData<int>> LevelFilterConfig::ParseEqualityInt(std::string_view text) {
    const auto reject = [text](std::string_view fault) { return Reject("ParseEqualityInt", fault, text); };
    if (text.size() < ShortestCountRule) {
        return reject("DataLength Error");
    }
    // The first match must be at position 0, which refuses both a text without a comparison and
    // one where it comes later.
    if (text.find_first_of("><=") != 0) {
        return reject("EqualityCharacter Error");
    }
    if (!EndsWithLogic(text)) {
        return reject("LogicCharacter Error");
    }
    // Drops the first and the last character: of the four in "<32|", the two from position 1 give
    // "32".
    const std::optional<int> number = ParseInt(text.substr(1, text.size() - 2));
    if (!number) {
        return reject("Number Parse Error");
    }
    return EqualityData<int>{*number, GetEqualityType(text.front()), GetLogicType(text.back())};
}

std::optional<EqualityData<std::vector<int>>> LevelFilterConfig::ParseLevel(std::string_view text) {
    // The last character is cut off before it is known to be a logic character. "1-50" is
    // therefore read as "1-5", which parses, and is then refused by the test below. Ranges must
    // ascend, so "50-1&" is a fault.
    LevelList list = LevelList::Parse(text.substr(0, text.size() - 1), LevelList::Ranges::Ascending);
    if (!list.Fault.empty()) {
        return Reject("ParseLevel", list.Fault, text);
    }
    if (!EndsWithLogic(text)) {
        return Reject("ParseLevel", "LogicCharacter Error", text);
    }
    return EqualityData<std::vector<int>>{std::move(list.Numbers), EqualityType::EqualTo, GetLogicType(text.back())};
}

EqualityType LevelFilterConfig::GetEqualityType(char character) {
    switch (character) {
    case '>': return EqualityType::GreaterThan;
    case '<': return EqualityType::LessThan;
    // Covers '=' and every other character; ParseEqualityInt has ruled out the others before it
    // calls this.
    default: return EqualityType::EqualTo;
    }
}

bool LevelFilterConfig::TryParseNumber(std::string_view text) {
    return ParseInt(text).has_value();
}

} // namespace Orvanel
