#pragma once

#include "core/utilities/MinMaxPair.h"

// Hints on how a tool that edits scene values should offer a field.
namespace Orvanel {

/// Between two limits.
struct MinMaxAttribute : MinMaxPair {
    using MinMaxPair::MinMaxPair;
};

struct ReadOnlyAttribute {};

/// As a date and a time.
struct CustomDateTimeAttribute {};

} // namespace Orvanel
