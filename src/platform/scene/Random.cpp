#include "platform/scene/Random.h"

#include "platform/base/Process.h"

#include <random>

// The standard fixes the generator's numbers but not those of its distributions, so they are scaled here.
namespace Orvanel::Random {
namespace {

struct Source {
    std::mt19937 Generator;
};

std::uint64_t Next() {
    return ProcessState<Source>().Generator();
}

} // namespace

void Seed(std::uint32_t seed) {
    ProcessState<Source>().Generator.seed(seed);
}

int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Range(float min, float max) {
    const double fraction = static_cast<double>(Next()) / std::mt19937::max();
    return static_cast<float>(min + (double{max} - min) * fraction);
}

} // namespace Orvanel::Random
