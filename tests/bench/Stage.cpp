/*
 * Builds a rich player's saved game and configuration in a folder, starts a game on them and plays
 * it into the states that the benchmarks need. The moves build on each other: filling the art
 * house grows each map, and growing a map first goes there. Waits and loops have a limit, and
 * Require turns a state that was not reached into an ActionError. The measuring moves return
 * figures only from a state that was checked.
 */
#include "bench/Stage.h"

#include "collections/ArtManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "machines/Machine.h"
#include "platform/backend/sqlite/SaveFile.h"
#include "platform/base/Assets.h"
#include "playtest/ActionError.h"
#include "playtest/Aim.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Orvanel {
namespace {

constexpr std::uint32_t Seed = 1;
/// Long enough for a screen to slide in, a camera to arrive or the game to learn that a video is available.
constexpr double SettleSeconds = 1.2;
constexpr int LongestWaitSeconds = 120;
// Keeps the buying from going on for ever if an upgrade never reaches its end.
constexpr int MostPurchaseRounds = 200;
constexpr int HeldFrames = 600;
/// By map: holding makes a machine five times as fast, and the boost two or three times.
constexpr std::array<float, MapCount> TopSpeeds{15, 10, 15};

Options Staged(Options options, const TempFolder& folder, std::string_view remoteChanges) {
    const std::string speedAndRainbowOffered = "0,1,0,1,0,0";
    // Has to exist before the game starts, which reads it. With six photos to a map the slot
    // counts become "7;7;7;", one more than will be filled.
    SaveFile::Create(folder.PathOf("prefs.db"),
                     {{"TutorialFinishedKey", 1},
                      {"RateusGivenKey", 1},
                      {"CoinCountKey", 1'000'000'000},
                      {"SoldArtSlotCountKey", fmt::format("{0};{0};{0};", Stage::PhotosPerMap + 1)},
                      {"OnScreenRewardedKey", fmt::format("{0}/{0}/{0}", speedAndRainbowOffered)}});
    // A configuration named on the command line comes before the one among the assets.
    auto remote = nlohmann::json::parse(
        std::ifstream(options.RemoteConfig.empty() ? Assets::Path("remote-config.json") : options.RemoteConfig));
    // Replaces whole top-level keys and leaves the others as they were.
    remote.update(nlohmann::json::parse(remoteChanges));
    // From here on the options name the merged file, so the original path has to be read before
    // this.
    options.RemoteConfig = folder.Write("remote-config.json", remote.dump());
    options.DataDir = folder.Path();
    return options;
}

// Looked up anew at each call, as going to another map changes which machine is active.
Machine& ActiveMachine() {
    return *GameManager::Instance()->ActiveMachine();
}

bool IsFullest(const Machine& machine) {
    return machine.IsScaleMaxed() && machine.IsPenMaxed() && machine.IsIncomeMaxed();
}

} // namespace

void Require(bool condition, std::string_view expectation) {
    if (!condition) {
        throw ActionError(fmt::format("expected {}", expectation));
    }
}

// The files are written while the arguments for the player are made, and so before its game
// starts. The fixed seed gives every run the same start.
Stage::Stage(Options options, const TempFolder& folder, std::string_view remoteChanges)
    : m_Player(Staged(std::move(options), folder, remoteChanges), Seed) {
    m_Player.SetVideoMode("unavailable");
    m_Player.Wait(SettleSeconds);
}

void Stage::GoTo(Maps map) {
    // Compares the maps by their order to choose the arrow. If a tap doesn't lead on, the steps
    // run out and the check below throws.
    for (int step = 0; step < MapCount && Registry::ActiveMap() != map; ++step) {
        m_Player.Tap(Registry::ActiveMap() < map ? "next-map" : "previous-map");
        m_Player.Wait(SettleSeconds);
    }
    Require(Registry::ActiveMap() == map, "the arrows to lead to the map");
}

void Stage::GrowToFullest(Maps map) {
    GoTo(map);
    // A round taps all three buttons, also when one of the upgrades is already complete.
    for (int round = 0; round < MostPurchaseRounds && !IsFullest(ActiveMachine()); ++round) {
        for (const char* button : {"add-scale", "add-pen", "add-income"}) {
            m_Player.Tap(button);
        }
    }
    Require(IsFullest(ActiveMachine()), "every upgrade to be bought");
    m_Player.Wait(SettleSeconds);
}

void Stage::DrawUntilSaleable() {
    // The press is held through the whole wait, since the machine draws on while held.
    m_Player.PressAt(Aim::FreeSpot());
    WaitUntil([] { return Aim::Require("sell").Interactable; }, "the sell button to wake");
    m_Player.Release();
}

void Stage::FillArtHouse() {
    for (const Maps map : AllMaps) {
        GrowToFullest(map);
        for (int photo = 0; photo < PhotosPerMap; ++photo) {
            DrawUntilSaleable();
            m_Player.Tap("sell");
        }
    }
    // Three maps with six sales each have to give 18 photos; a sale that took none is noticed
    // here.
    Require(PhotoCount() == MapCount * PhotosPerMap, "a photo of every sale");
    GoTo(AllMaps.front());
}

int Stage::PhotoCount() const {
    int count = 0;
    for (const Maps map : AllMaps) {
        count += ArtManager::Instance()->GetPhotoCount(map);
    }
    return count;
}

void Stage::WaitUntilShown(std::string_view name) {
    WaitUntil([name] { return Aim::Find(name).has_value(); }, fmt::format("{} to be shown", name));
}

FrameFigures Stage::Measure(int frames) {
    return MeasureFrames(m_Player.Game(), frames);
}

FrameFigures Stage::MeasureHeldAndBoosted() {
    m_Player.SetVideoMode("finished");
    // This also gives the game time to learn that videos are available, before an offer is tapped.
    m_Player.Wait(Boost::Duration / 3); // A machine that was held takes some seconds to slow down.
    if (Registry::ActiveMap() != Maps::Rotating2D) {
        m_Player.Tap("offer-special-pen");
        m_Player.Wait(SettleSeconds);
    }
    // Income follows the speed, and is the one sign of it that all machines give.
    const float topRate = ActiveMachine().GetEarningPerSecond() * TopSpeeds.at(Registry::ActiveMapIndex()) * 0.999f;
    // The rate above was taken before the hold and the boost. If it was 2 on a map with a top
    // speed of 15, the goal is 29.97, so that rounding can't keep a machine at 30 from reaching
    // it.
    const auto isAtTopSpeed = [topRate] {
        return ActiveMachine().IsHolding() && ActiveMachine().GetEarningPerSecond() >= topRate;
    };
    m_Player.Tap("offer-speed");
    m_Player.RunFrames(1);
    m_Player.PressAt(Aim::FreeSpot());
    WaitUntil(isAtTopSpeed, "the machine to reach its top speed");

    Measure(1); // The screen has not been drawn for a while, which no player's frame has to make up for.
    const FrameFigures figures = Measure(HeldFrames);
    // Asked again after the last frame: had the boost run out on the way, the figures would mix
    // fast and slow frames, so none are returned.
    Require(isAtTopSpeed(), "the hold and the boost to last through the measurement");
    m_Player.Release();
    // Part of the boost is already used up, so a full duration is enough for the next move to
    // start without it.
    m_Player.Wait(Boost::Duration);
    return figures;
}

void Stage::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    // Looks before it waits, so a condition that already holds costs no time. It is asked once
    // more after the loop and must therefore change nothing.
    for (int second = 0; second < LongestWaitSeconds && !condition(); ++second) {
        m_Player.Wait(1);
    }
    Require(condition(), what);
}

} // namespace Orvanel
