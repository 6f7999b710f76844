#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Orvanel {

/// A named value of an analytics event, written as `{"source", name}`, `{"star", 5}` or `{"duration", seconds}`.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
};

/// Receivers keep the order.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

} // namespace Orvanel
