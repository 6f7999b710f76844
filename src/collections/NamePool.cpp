/*
 * Picks random names from a copy of the list held in process state, so that list stays whole for
 * the next call. The other two functions go through GetRandomItems(int). A count above the list's
 * size gives a shorter result.
 */
#include "collections/NamePool.h"

#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "platform/base/Process.h"
#include "platform/scene/Random.h"

#include <algorithm>

namespace Orvanel::NamePool {
namespace {

constexpr int LongestNumberedName = 11;
constexpr float NumberChance = 0.4f;
constexpr int NumberLimit = 100;

std::vector<std::string> InitNamePool() {
    return DataNode::Load("data/names.json")["names"].AsList<std::string>();
}

struct Entries {
    std::vector<std::string> Names = InitNamePool();
};

std::string SometimesNumbered(const std::string& name) {
    if (Count(name) <= LongestNumberedName && Random::Range(0.0f, 1.0f) < NumberChance) {
        return name + std::to_string(Random::Range(0, NumberLimit));
    }
    return name;
}

} // namespace

std::vector<std::string> GetRandomItems(int count) {
    std::vector<std::string> remaining = ProcessState<Entries>().Names;
    std::vector<std::string> drawn;
    while (Count(drawn) < count && !remaining.empty()) {
        const std::string& name = remaining[Random::Range(0, Count(remaining))];
        drawn.push_back(SometimesNumbered(name));
        // Comes last, because name refers into remaining and is invalid after the erase.
        remaining.erase(std::ranges::find(remaining, name));
    }
    return drawn;
}

std::vector<std::string> GetRandomItems(int count, int limit) {
    std::vector<std::string> names = GetRandomItems(count);
    for (std::string& name : names) {
        // The upper bound keeps short names from being padded: a limit of 5 leaves a name of 3 at
        // 3. A negative limit gives an empty name.
        name.resize(std::clamp(limit, 0, Count(name)));
    }
    return names;
}

std::string GetName() {
    // With an empty pool, at() throws.
    return GetRandomItems(1).at(0);
}

} // namespace Orvanel::NamePool
