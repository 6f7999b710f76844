#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanel {

/// A value in one of the JSON files that hold the game's tuning. Whatever is missing or of the wrong kind is a
/// StartupError that names the file and the key.
///
///     const DataNode map = DataNode::Load("data/circles.json");
///     for (const DataNode& step : map["steps"].Items()) { radii.push_back(step["radius"].As<float>()); }
class DataNode final {
public:
    static DataNode Load(std::string_view asset);
    static DataNode Parse(std::string_view json, std::string_view fileName);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    std::vector<DataNode> Items() const;
    /// Of a list that must hold at least one.
    std::vector<DataNode> NonEmptyItems() const;

    /// T is bool, int, float, std::string, Vec2 or Vec3 (a list of numbers), or Color ("#rrggbb", "#rrggbbaa").
    template <typename T>
    T As() const;

    template <typename T>
    std::vector<T> AsList() const {
        std::vector<T> values;
        for (const DataNode& item : Items()) {
            values.push_back(item.As<T>());
        }
        return values;
    }

    /// The value under an optional key.
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].template As<T>() : fallback;
    }

    /// For the rules that only the reader knows: `node.Require(radius > 0, "must be above 0")`.
    void Require(bool condition, std::string_view complaint) const;

private:
    DataNode(std::shared_ptr<const nlohmann::json> value, std::string place);

    std::shared_ptr<const nlohmann::json> m_Value;
    std::string m_Place;
};

} // namespace Orvanel
