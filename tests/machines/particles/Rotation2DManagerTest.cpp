/*
 * Plays the particle map through taps, purchases and rewards, and checks its systems, camera,
 * income and saves. Start() must come first in each test, as it builds the game that the other
 * helpers reach. Choose() and taps go through the screen, while Buy() and Grant() raise the events
 * directly. Systems() condenses the state of the pattern into one string, so that a whole sequence
 * of changes can be compared step by step.
 */
#include "machines/particles/Rotation2DManager.h"

#include "collections/ArtManager.h"
#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Screen.h"
#include "scenes/kit/Theme.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <limits>

namespace Orvanel {
namespace {

constexpr const char* CountKey = "ParticleCountKey";
constexpr const char* ScaleKey = "Rotating2DMapScaleCountKey";
constexpr const char* IncomeKey = "Map2IncomeCountKey";

/// The shipped game, on the particle map, with every draw type bought.
class ParticleMachine : public testing::Test {
protected:
    void Start(PreferenceValues saved = {}, WindowSize size = {540, 960}) {
        // insert leaves existing keys alone, so a value passed in by a test wins over these
        // defaults.
        saved.insert({{"ActiveMapIndexKey", 2},
                      {"LastOpenedMapIndexKey", 2},
                      {"TutorialFinishedKey", 1},
                      {"CoinCountKey", 1'000'000},
                      {"Map2DrawingTypeLockedKey", "1,1,1,1,1,0,0,0"}});
        m_Game.reset();
        m_Game.emplace(TestGameOptions{.Saved = std::move(saved), .Size = size});
        m_Game->Video("unavailable");
        m_Game->Frames(2);
    }

    TestGame& Game() { return *m_Game; }
    static Rotation2DManager& Machine() { return *GameManager::Instance()->Rotation2DManager; }
    static void Buy(ButtonType type) { EventManager::Hub().IncrementalButtonsEvent.Raise(Maps::Rotating2D, type); }
    static void Grant(PopUpType type) { EventManager::Hub().PopUpRewardedEvent.Raise(type); }

    void Choose(Shape shape) {
        const std::string item = "draw-type-" + std::to_string(static_cast<int>(shape));
        // The item can be tapped once its panel is open. A second choice in a row may find it open
        // already, and a tap on "draw-types" is then left out.
        if (!Game().CanTap(item)) {
            Game().Tap("draw-types");
            Game().Wait(0.5);
        }
        Game().Tap(item);
    }

    void VisitTheArmMap() {
        Game().Tap("previous-map");
        Game().Frames(2);
        Game().Tap("next-map");
    }

    /// A word for each system: its shape, then + with its child, * when frozen and - when hidden.
    static std::string Systems() {
        std::string words;
        for (const ParticleSystem* system : Machine().Particles()) {
            const auto& materials = Machine().ParticleMaterials;
            words += words.empty() ? "" : " ";
            // The number is the position of the system's material in ParticleMaterials. A material
            // missing from that list would show as the size of the list.
            words += std::to_string(std::ranges::find(materials, system->Material) - materials.begin());
            words += system->FirstChild().Object().IsActive() ? "+" : "";
            words += system->IsPaused() ? "*" : "";
            words += system->Object().IsActive() ? "" : "-";
            EXPECT_EQ(system->FirstChild().Material, system->Material);
        }
        return words;
    }

    /// The rim of everything that the systems have drawn, in the world.
    static std::vector<Vec3> PatternRim() {
        float radius = 0;
        for (const ParticleSystem* system : ParticleSystem::AllShown()) {
            for (const Particle& particle : system->Particles()) {
                // The furthest outer edge of a particle gives one radius for all systems. Points
                // on that circle cover the pattern whichever way it is turned.
                radius = std::max(radius, glm::length(particle.Origin) + particle.Size / 2);
            }
        }
        std::vector<Vec3> rim;
        for (int degrees = 0; degrees < 360; degrees += 10) {
            rim.push_back(Machine().FirstParticle->Object().Position() +
                          PointOnCircle(static_cast<float>(degrees), radius));
        }
        return rim;
    }

private:
    // Empty until Start(), which can be called repeatedly to play several games in one test.
    std::optional<TestGame> m_Game;
};

TEST_F(ParticleMachine, SevenScaleStepsMakeRoomForNineSystemsAndRaiseTheCamera) {
    Start();
    const SceneObject& camera = CameraManager::Instance()->VirtualCameras[2]->Object();
    const float startHeight = camera.Position().y;
    // The camera stays put up to step 4 and then rises by 0.3 with each step.
    const float rises[] = {0, 0, 0, 0, 0, 0.3f, 0.6f, 0.9f};
    for (int step = 0; step <= 7; ++step) {
        SCOPED_TRACE(step);
        ASSERT_FALSE(Machine().IsParticleMaxed());
        Game().Tap("add-pen");
        EXPECT_TRUE(Machine().IsParticleMaxed());
        // One system at the start and one bought per step: two at step 0, nine at step 7. Each
        // scale step makes room for exactly one more.
        EXPECT_EQ(Game().SavedInt(CountKey), step + 2);
        EXPECT_EQ(Machine().IsScaleMaxed(), step == 7);
        Game().Wait(1.1);
        EXPECT_NEAR(camera.Position().y - startHeight, rises[step], 1e-4f);
        // The tap at step 7 finds the scale at its end and must change nothing, which the size
        // after the restart confirms: 1 + 7 * 0.2 = 2.4.
        Game().Tap("add-scale");
    }

    Game().KillAndRestart();
    Game().Frames(2);
    EXPECT_EQ(Systems(), "0+ 0 0 0 0 0 0 0 0");
    for (int figure = 0; const ParticleSystem* system : Machine().Particles()) {
        EXPECT_NEAR(system->StartSize.Multiplier, 2.4f, 1e-5f);
        EXPECT_EQ(system->FigureIndex, figure);
        // Figure 1 is skipped: the first system has 0 and the others count on from 2.
        figure += figure == 0 ? 2 : 1;
    }
    EXPECT_EQ(Game().CountLogged("damaged"), 0);
}

TEST_F(ParticleMachine, ThePatternStaysInViewAndFillsItsPhotoAtEveryScale) {
    for (const WindowSize size : {WindowSize{540, 960}, WindowSize{768, 1024}, WindowSize{411, 960}}) {
        Start({}, size);
        const Vec2 screen = Screen::Current().Size();
        // The theme gives its heights for a screen 1080 wide; at a width of 540 they are halved.
        const float unit = screen.x / 1080;
        const Box2 free{{0, Theme::ButtonAreaHeight * unit}, {screen.x, screen.y - Theme::TopBarHeight * unit}};
        for (int step = 0; step <= 7; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << " at width " << screen.x);
            // Gives the camera time to reach its new height and the systems time to draw at the
            // new size.
            Game().Wait(1.1);
            for (const Vec3 point : PatternRim()) {
                ASSERT_TRUE(free.Contains(Camera::Main()->WorldToScreen(point)));
                const Vec2 inPhoto = ArtManager::Instance()->RenderCamera->WorldToScreen(point);
                // The rim has to lie 226 to 246 from the photo's centre, so a pattern that is too
                // small fails as well as one that is too large.
                ASSERT_NEAR(glm::distance(inPhoto, Vec2(256)), 236, 10);
            }
            Buy(ButtonType::AddScale);
        }
    }
}

TEST_F(ParticleMachine, HoldingAndBoostsDriveTheSpeedAndTheRate) {
    Start({{CountKey, 3}, {ScaleKey, 1.2f}, {IncomeKey, 4}});
    // Three systems times income 4 times 0.2.
    EXPECT_EQ(Game().Text("earnings"), "2.40/秒");
    EXPECT_FLOAT_EQ(Machine().GetSellLimit(), 2.4f);

    Game().Press();
    Game().Wait(1);
    // The hold raises the speed from 10 to 50 in two seconds, so it is at 30 after one.
    EXPECT_NEAR(Machine().SimulationSpeed(), 30, 0.7f);
    Game().Wait(1.1);
    EXPECT_EQ(Game().Text("earnings"), "12.00/秒");
    EXPECT_FLOAT_EQ(Machine().GetSellLimit(), 2.4f);

    Grant(PopUpType::Speed);
    Grant(PopUpType::Income);
    Game().Wait(5.1);
    // The hold gives 5 * 2.4 = 12, and the two boosts triple it twice: 12 * 3 * 3 = 108. The speed
    // takes the hold and the speed boost but not the income boost: 10 * 5 * 3 = 150.
    EXPECT_EQ(Game().Text("earnings"), "108.00/秒");
    for (const ParticleSystem* system : ParticleSystem::AllShown()) {
        EXPECT_EQ(system->SimulationSpeed, 150);
    }

    Game().Release();
    // The boosts are 5.1 + 27 = 32.1 seconds old by now. The held seconds have to count, since 27
    // alone would be too few for a boost of 30.
    Game().Wait(27);
    EXPECT_EQ(Game().Text("earnings"), "2.40/秒");
}

TEST_F(ParticleMachine, LeavingDuringABoostOffersItAgainAndLeavesTheOtherMapsEarningsAlone) {
    Start();
    Grant(PopUpType::Speed);
    Game().Wait(2);
    Game().Tap("previous-map");
    Game().Frames(2);
    const std::string armEarnings = Game().Text("earnings");
    Game().Wait(0.3);
    // The boost's end on the map just left must not write that map's rate over the label of the
    // arm map.
    EXPECT_EQ(Game().Text("earnings"), armEarnings);
    Game().Wait(1);
    EXPECT_EQ(Machine().SimulationSpeed(), 10);
    EXPECT_EQ(Registry::GetOnScreenRewarded(Maps::Rotating2D)[IndexOf(PopUpType::Speed)], 1);
}

TEST_F(ParticleMachine, IncomePointsTakeTurnsAndTheBoostTriplesOnlyTheLevel) {
    Start();
    const float interval = Machine().StandartIncomeInterval;
    std::vector<std::pair<int, int>> ticks;
    int earned = 0;
    EventManager::Hub().IncomeEvent.Subscribe([&](int point, int amount) { ticks.emplace_back(point, amount); });
    EventManager::Hub().SellButtonIncreaseEvent.Subscribe([&](int amount) { earned += amount; });

    Game().Wait(2.1 * interval);
    Grant(PopUpType::Income);
    // Holding runs the points at five times the speed, so 3.1 intervals pass in a fifth of the
    // time. The extra tenth keeps the last tick clear of the edge.
    Game().Hold(3.1 * interval / 5);
    // Four points take turns, so 0 follows 3. The boost turns 1 + 1 into 3 * 1 + 1 = 4, not into
    // 6.
    EXPECT_EQ(ticks, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 4}, {3, 4}, {0, 4}}));
    EXPECT_EQ(earned, 16);
}

TEST_F(ParticleMachine, DrawTypesStackUntilASaleBringsTheOwnedSystemsBackOneByOne) {
    Start({{CountKey, 2}, {ScaleKey, 1.2f}});
    Choose(Shape::Triangle);
    // Choosing the active type again must not stack another system.
    Choose(Shape::Triangle);
    EXPECT_EQ(Systems(), "0+* 0* 1+");
    Choose(Shape::Hexagon2);
    Buy(ButtonType::AddPencil);
    // A new type freezes what is there and adds one system with a child. The bought system joins
    // at the end with the first material, although type 3 is active.
    EXPECT_EQ(Systems(), "0+* 0* 1+* 3+ 0");
    EXPECT_EQ(Machine().Particles().back()->FigureIndex, 3);
    // Five systems are on show, but the two added by changing the type are not owned and do not
    // count.
    EXPECT_EQ(Registry::ParticleCount(), 3);

    Buy(ButtonType::SellArt);
    // The sale clears the stack and leaves one system per owned one, all of the type chosen last.
    // They begin hidden and appear about a second apart.
    EXPECT_EQ(Systems(), "3+- 3- 3-");
    Game().Wait(0.6);
    EXPECT_EQ(Systems(), "3+ 3- 3-");
    Game().Wait(1);
    EXPECT_EQ(Systems(), "3+ 3 3-");
    Game().Wait(1);
    EXPECT_EQ(Systems(), "3+ 3 3");

    Game().Restart();
    Game().Frames(2);
    // A restart shows all owned systems at once, without the staggered return that follows a sale.
    EXPECT_EQ(Systems(), "3+ 3 3");
}

TEST_F(ParticleMachine, AVisitToAnotherMapEndsASaleAndKeepsAFrozenPattern) {
    Start({{CountKey, 2}});
    Buy(ButtonType::SellArt);
    VisitTheArmMap();
    // Leaving cuts the staggered return short, so both systems are visible on coming back although
    // hardly any time has passed.
    EXPECT_EQ(Systems(), "0+ 0");

    Game().Wait(1);
    Machine().ChangeTexture(1, false);
    const std::size_t frozen = Machine().FirstParticle->Particles().size();
    VisitTheArmMap();
    EXPECT_EQ(Systems(), "0+* 0* 1+");
    // A frozen system must keep its drawn particles through the visit; a restarted one would have
    // a different number.
    EXPECT_EQ(Machine().FirstParticle->Particles().size(), frozen);
}

TEST_F(ParticleMachine, ASystemBoughtJustAfterASaleIsShown) {
    Start();
    Buy(ButtonType::SellArt);
    Buy(ButtonType::AddParticle);
    // Covers the whole staggered return, which has to include the system bought after it began.
    Game().Wait(2);
    EXPECT_EQ(Systems(), "0+ 0");
}

TEST_F(ParticleMachine, DamagedValuesReadAsTheNearestValidOnes) {
    // One damaged key with what the game should make of it: the number of systems, the size
    // multiplier and the rate.
    const struct {
        const char* Key;
        PreferenceValues::mapped_type Value;
        int Systems;
        float Scale, Rate;
    } cases[] = {{CountKey, 2'000'000'000, 9, 1, 1.8f},
                 {CountKey, -5, 1, 1, 0.2f},
                 {IncomeKey, 2'000'000'000, 1, 1, 2},
                 {ScaleKey, std::numeric_limits<float>::infinity(), 1, 1, 0.2f},
                 {ScaleKey, std::string("NaN"), 1, 1, 0.2f},
                 {ScaleKey, 1e30f, 1, 2.4f, 0.2f},
                 {ScaleKey, -3.0f, 1, 1, 0.2f},
                 {"Map2ActiveDrawingTypeIdKey", 99, 1, 1, 0.2f},
                 {"Map2ActiveBackgroundTypeIdKey", 99, 1, 1, 0.2f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Key);
        Start({{each.Key, each.Value}});
        EXPECT_EQ(Count(Machine().Particles()), each.Systems);
        EXPECT_NEAR(Machine().FirstParticle->StartSize.Multiplier, each.Scale, 1e-5f);
        EXPECT_FLOAT_EQ(Machine().GetEarningPerSecond(), each.Rate);

        // Purchases must go on working from the repaired values, and the damage must not be logged
        // a second time on the way.
        for (const ButtonType type : {ButtonType::AddParticle, ButtonType::AddScale, ButtonType::AddIncome}) {
            Buy(type);
        }
        EXPECT_EQ(Count(Machine().Particles()), std::min(each.Systems + 1, 9));
        EXPECT_EQ(Game().CountLogged(each.Key), 1);
    }
}

} // namespace
} // namespace Orvanel
