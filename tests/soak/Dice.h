#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace Orvanel::Soak {

/// A tool's own random source. It is apart from the game's, and a seed gives the same rolls on every machine.
class Dice final {
public:
    explicit Dice(std::uint32_t seed) : m_Source(seed) {}

    std::uint32_t Roll() { return static_cast<std::uint32_t>(m_Source()); }
    /// From 0 to `count` - 1.
    int Below(std::size_t count) { return static_cast<int>(Roll() % count); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Roll() / 0x1p32); }

    template <typename Items>
    auto Among(const Items& items) {
        return *std::next(std::begin(items), Below(std::size(items)));
    }
    template <typename T>
    T Among(std::initializer_list<T> items) {
        return items.begin()[Below(items.size())];
    }

private:
    std::mt19937 m_Source;
};

} // namespace Orvanel::Soak
