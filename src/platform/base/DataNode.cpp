/*
 * Reads values out of a parsed JSON document and throws a StartupError when one does not fit. A
 * node made by a lookup or a listing points into the same document and shares its ownership, so it
 * stays valid after the node it came from is gone. It also carries its place, such as
 * "data/circles.json: /steps/0/radius", which Require puts in front of the complaint.
 */
#include "platform/base/DataNode.h"

#include "platform/base/Assets.h"
#include "platform/base/Numbers.h"
#include "platform/base/StartupError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Orvanel {

using Json = nlohmann::json;

DataNode::DataNode(std::shared_ptr<const Json> value, std::string place)
    : m_Value(std::move(value)), m_Place(std::move(place)) {}

DataNode DataNode::Load(std::string_view asset) {
    return Parse(Assets::Read(asset), asset);
}

DataNode DataNode::Parse(std::string_view json, std::string_view fileName) {
    try {
        return {std::make_shared<const Json>(Json::parse(json)), fmt::format("{}: ", fileName)};
    } catch (const Json::exception& error) {
        throw StartupError(fmt::format("{}: {}", fileName, error.what()));
    }
}

void DataNode::Require(bool condition, std::string_view complaint) const {
    if (!condition) {
        throw StartupError(fmt::format("{} {}", m_Place, complaint));
    }
}

// False also when this value is not an object, so looking up a key in a list or a number reports
// the key as missing.
bool DataNode::Has(std::string_view key) const {
    return m_Value->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    std::string place = fmt::format("{}/{}", m_Place, key);
    if (!Has(key)) {
        throw StartupError(place + " is missing");
    }
    return {{m_Value, &m_Value->at(key)}, std::move(place)};
}

std::vector<DataNode> DataNode::Items() const {
    Require(m_Value->is_array(), "must be a list");
    std::vector<DataNode> items;
    for (const Json& item : *m_Value) {
        items.push_back({{m_Value, &item}, fmt::format("{}/{}", m_Place, items.size())});
    }
    return items;
}

std::vector<DataNode> DataNode::NonEmptyItems() const {
    std::vector<DataNode> items = Items();
    Require(!items.empty(), "must not be empty");
    return items;
}

template <>
bool DataNode::As() const {
    Require(m_Value->is_boolean(), "must be true or false");
    return m_Value->get<bool>();
}

template <>
int DataNode::As() const {
    // Compared as a double, before the conversion to int could lose anything. The limit is the
    // same on both sides, so -2147483648 is refused; so is 3.0, which JSON holds as a fraction.
    Require(m_Value->is_number_integer() && std::abs(m_Value->get<double>()) <= MaxInt, "must be a whole number");
    return m_Value->get<int>();
}

template <>
float DataNode::As() const {
    // A whole number is accepted too; the limit refuses what a float cannot hold, such as 1e39.
    Require(m_Value->is_number() && std::abs(m_Value->get<double>()) <= std::numeric_limits<float>::max(),
            "must be a number");
    return m_Value->get<float>();
}

template <>
std::string DataNode::As() const {
    Require(m_Value->is_string(), "must be a text");
    return m_Value->get<std::string>();
}

template <>
Vec2 DataNode::As() const {
    // Each item is checked as a number first, so a wrong one is reported under its own index.
    const std::vector<float> numbers = AsList<float>();
    Require(numbers.size() == 2, "must be two numbers");
    return {numbers[0], numbers[1]};
}

template <>
Vec3 DataNode::As() const {
    const std::vector<float> numbers = AsList<float>();
    Require(numbers.size() == 3, "must be three numbers");
    return {numbers[0], numbers[1], numbers[2]};
}

template <>
Color DataNode::As() const {
    const std::optional<Color> color = Color::Parse(As<std::string>());
    Require(color.has_value(), "must be a colour such as #ff8800");
    return color.value_or(Color());
}

} // namespace Orvanel
