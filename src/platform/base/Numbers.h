#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

// Conversions and 32-bit arithmetic that are defined for every input.
namespace Orvanel {

inline constexpr int MaxInt = std::numeric_limits<int>::max();
inline constexpr int MinInt = std::numeric_limits<int>::min();

/// Toward zero, saturating; NaN gives 0.
inline int Truncate(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, MinInt, MaxInt));
}

/// To the nearest integer, halves to the even neighbour, saturating.
inline int RoundHalfEven(double value) {
    return Truncate(std::nearbyint(value));
}

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, MinInt, MaxInt));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(std::int64_t{a} + b);
}

constexpr int WrappingMultiply(int a, int b) {
    return static_cast<int>(std::int64_t{a} * b);
}

/// A container's size as the int that the game counts in.
template <typename Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

template <typename Container>
constexpr bool HasIndex(const Container& container, int index) {
    return index >= 0 && index < Count(container);
}

} // namespace Orvanel
