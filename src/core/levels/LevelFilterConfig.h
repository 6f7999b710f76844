#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Orvanel {

enum class EqualityType { LessThan, EqualTo, GreaterThan };
/// How a rule combines with the others.
enum class LogicType { And, Or };
enum class LevelFilterKey { Level, Trampoline, PassCount, MovingEnemyCount, CoinCount, KeyCount };

template <typename T>
struct EqualityData {
    T Data{};
    Orvanel::EqualityType EqualityType = Orvanel::EqualityType::LessThan;
    Orvanel::LogicType LogicType = Orvanel::LogicType::And;
};

/// A rule's text for each measure; empty for none. A count rule is a comparison, a number and a logic character:
/// "<32|". The level rule is a list of levels and a logic character: "1-50, 53&".
struct LevelFilterModel {
    std::string LevelData;
    std::string TrampolineCountData;
    std::string PassCountData;
    std::string MovingEnemyCountData;
    std::string CoinCountData;
    std::string KeyCountData;
};

/// Parses and keeps the rules that say which levels qualify. It starts with a sample set.
class LevelFilterConfig final {
public:
    LevelFilterConfig();
    static LevelFilterConfig& Instance();
    void Init() {}

    /// Adds the model's rules. A malformed one is logged and left out.
    void InitConfig(const LevelFilterModel* model);

    /// Throws std::invalid_argument when the key already has a rule.
    template <typename T>
    void Add(LevelFilterKey key, EqualityData<T> value) {
        AddRule(key, std::move(value));
    }

    /// None when the key has no rule, or one of another type.
    template <typename T>
    const EqualityData<T>* GetValue(LevelFilterKey key) const {
        const auto rule = m_EqualityData.find(key);
        return rule == m_EqualityData.end() ? nullptr : std::get_if<EqualityData<T>>(&rule->second);
    }

    static std::optional<EqualityData<int>> ParseEqualityInt(std::string_view text);
    static std::optional<EqualityData<std::vector<int>>> ParseLevel(std::string_view text);
    static EqualityType GetEqualityType(char character);
    static LogicType GetLogicType(char character) { return character == '|' ? LogicType::Or : LogicType::And; }
    static bool TryParseNumber(std::string_view text);

private:
    using Rule = std::variant<EqualityData<int>, EqualityData<float>, EqualityData<std::vector<int>>>;

    void AddRule(LevelFilterKey key, Rule rule);

    std::map<LevelFilterKey, Rule> m_EqualityData;
};

} // namespace Orvanel
