/*
 * Draws random names from the pool under a fixed seed and checks them against the entries loaded
 * straight from the JSON data. The fixture reads that list itself, so the shipped data and the
 * drawing rules are tested apart. Seeding comes before a draw, because the same seed must give the
 * same sequence.
 */
#include "collections/NamePool.h"

#include "platform/base/DataNode.h"
#include "platform/base/Process.h"
#include "platform/scene/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Orvanel {
namespace {

class NamePoolTest : public testing::Test {
protected:
    Process m_Process;
    std::vector<std::string> m_Entries = DataNode::Load("data/names.json")["names"].AsList<std::string>();
};

TEST_F(NamePoolTest, ShipsItsSpreadOfNames) {
    const auto count = [&](auto condition) { return std::ranges::count_if(m_Entries, condition); };
    EXPECT_EQ(m_Entries.size(), 242u);
    EXPECT_EQ(std::set(m_Entries.begin(), m_Entries.end()).size(), 225u);
    EXPECT_EQ(count([](const std::string& name) { return name.size() >= 3 && name.size() <= 11; }), 210);
    EXPECT_EQ(count([](const std::string& name) { return name.size() >= 12 && name.size() <= 15; }), 32);
    EXPECT_EQ(count([](const std::string& name) { return name.find(' ') != std::string::npos; }), 82);
}

TEST_F(NamePoolTest, DrawsEveryEntryOnceAndNumbersOnlyShortNames) {
    Random::Seed(7);
    std::multiset<std::string> unused(m_Entries.begin(), m_Entries.end());
    int numbered = 0;
    // The draw asks for more names than there are entries, so the whole list has to come out. At
    // most two characters are popped to get back to the entry, as in "Ada17" to "Ada1" to "Ada".
    for (std::string name : NamePool::GetRandomItems(1000)) {
        const std::size_t length = name.size();
        while (!unused.contains(name) && length - name.size() < 2) {
            name.pop_back();
        }
        ASSERT_TRUE(unused.contains(name)) << name;
        // Some entries occur twice, so a single copy is erased through its iterator; erasing by
        // value would drop them all.
        unused.erase(unused.find(name));
        if (name.size() < length) {
            EXPECT_LE(name.size(), 11u);
            ++numbered;
        }
    }
    EXPECT_TRUE(unused.empty());
    // The expected 84 leaves room for 59 to 109.
    EXPECT_NEAR(numbered, 0.4 * 210, 25);
    EXPECT_TRUE(NamePool::GetRandomItems(-3).empty());
}

TEST_F(NamePoolTest, CutsNamesAfterNumberingThem) {
    Random::Seed(7);
    const std::vector<std::string> whole = NamePool::GetRandomItems(50);
    Random::Seed(7);
    const std::vector<std::string> cut = NamePool::GetRandomItems(50, 5);
    ASSERT_EQ(cut.size(), whole.size());
    for (std::size_t i = 0; i < cut.size(); ++i) {
        EXPECT_EQ(cut[i], whole[i].substr(0, 5));
    }
    Random::Seed(7);
    EXPECT_EQ(NamePool::GetName(), whole[0]);
}

} // namespace
} // namespace Orvanel
