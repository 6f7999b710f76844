/*
 * Checks the small helpers for number texts, shuffling and weighted means, and then the object
 * pool, first alone and then in its sample scene. The pool tests depend on frames passing, because
 * both its setup and the destruction of objects wait for them.
 */
#include "core/GameManager.h"
#include "core/pool/CubeSpawnerExample.h"
#include "core/utilities/Extensions.h"
#include "core/utilities/WeightedValue.h"
#include "platform/graphics/BoxCollider.h"
#include "platform/scene/World.h"
#include "support/EngineFixture.h"
#include "support/TestGame.h"

#include <set>

namespace Orvanel {
namespace {

using Utilities = EngineFixture;

// The unit and the decimals are chosen before rounding, so 9999 becomes "10.00K" and 999999
// becomes "1000K" and not "1.00M". Halves go up: 1005 is 1.005 thousand and gives "1.01K".
// Negative numbers are written out in full.
TEST(FormatNumber, KeepsThreeDigitsAndRoundsHalvesUp) {
    const std::pair<int, const char*> cases[] = {{-5000, "-5000"},   {999, "999"},        {1000, "1.00K"},
                                                 {1005, "1.01K"},    {9999, "10.00K"},    {12345, "12.3K"},
                                                 {99999, "100.0K"},  {123456, "123K"},    {999999, "1000K"},
                                                 {1234567, "1.23M"}, {12345678, "12.3M"}, {MaxInt, "2147M"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(GameManager::FormatNumber(number), text);
    }
}

TEST_F(Utilities, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have six orders. With even odds, the chance that a hundred shuffles miss one of
    // them is below one in a million.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        Extensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Utilities, AWeightierValueTakesMoreSlotsOfTheRing) {
    WeightedValue mean(5);
    // The ring has five slots, and a weight of 0.5 takes 2.5 of them, rounded up to 3. Three tens
    // and two zeros give 30 / 5 = 6. The three twenties then fill the last two slots and wrap onto
    // the first, which makes 80 / 5 = 16.
    mean.AddWeightedValue(10, 0.5f);
    EXPECT_EQ(mean.GetWeightedValue(), 6);
    mean.AddWeightedValue(20, 0.5f);
    EXPECT_EQ(mean.GetWeightedValue(), 16);
}

TEST_F(Utilities, ThePoolReusesWhatComesBackUpToItsSize) {
    using namespace Examples;
    auto& spawner = SceneObject::Create("spawner").Add<CubeSpawnerExample>();
    spawner.CubePrefab = {"cube", [](SceneObject& cube) {
                              cube.Add<BoxCollider>();
                              cube.Add<CubePrefabExample>();
                          }};
    // The pool is not ready until the spawner has lived through its first frame.
    EXPECT_THROW(spawner.Get(), std::logic_error);
    Frames(1);

    // One more than the pool keeps, so that the last cube to come back is surplus.
    std::vector<Handle<CubePrefabExample>> cubes(21);
    std::ranges::generate(cubes, [&spawner] { return &spawner.Get(); });
    for (const auto& cube : cubes) {
        spawner.Release(*cube);
    }
    EXPECT_THROW(spawner.Release(*cubes[0]), std::logic_error);
    // A destroyed object goes away with the frame, and only then does its Handle turn null.
    Frames(1);
    EXPECT_FALSE(cubes[20]);
    EXPECT_FALSE(cubes[19]->Object().IsShown());
    // The cube returned last among those kept is handed out first, and it is shown again.
    EXPECT_EQ(&spawner.Get(), cubes[19]);
    EXPECT_TRUE(cubes[19]->Object().IsShown());
}

TEST(PoolSample, TakesACubeForTheSpaceKeyAndForTheButton) {
    TestGame game({.Scene = "Pool"});
    game.Key("space");
    game.Tap("take");
    // The key and the button take one cube each, so two prove that both inputs work.
    EXPECT_EQ(World::Current().Root().GetAllInChildren<Examples::CubePrefabExample>().size(), 2u);
}

} // namespace
} // namespace Orvanel
