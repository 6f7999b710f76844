#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvanel {

struct DebugOptionRange {
    double Min = 0;
    double Max = 0;
};

/// Ranges that are only known at run time. They override an option's own range on the console.
namespace DebugOptionsCustomization {

/// Replaces an earlier range of that name.
void AddOptionRange(const std::string& name, double min, double max);
std::optional<DebugOptionRange> GetOptionRange(const std::string& name);

} // namespace DebugOptionsCustomization

/// The names of the options that are pinned on the console.
struct PinnedItemList {
    std::vector<std::string> Names;
};

} // namespace Orvanel
