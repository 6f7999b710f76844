/*
 * Runs the play scene: it sets up state, levels and coins on creation, connects the videos on
 * start, and then drives the level clock frame by frame. The saved level is loaded in the first
 * update that gets past the video poll. Coin changes go through UpdateCoins and state changes
 * through SetGameState, so the listeners hear of each. The level number lives in the registry and
 * is shared by the clock, ProgressGame and GoTo.
 */
#include "core/GameManager.h"

#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/Intro.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "core/config/Config.h"
#include "core/debug/DebugOptionsCustomization.h"
#include "core/levels/Level.h"
#include "machines/arms/KinematicsManager.h"
#include "machines/circle/RotationManager.h"
#include "machines/particles/Rotation2DManager.h"
#include "platform/base/Log.h"

#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"
#include "screens/rating/RateusManager.h"

namespace Orvanel {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int FramesBetweenAdPolls = 60;
constexpr float LevelSeconds = 15;
constexpr int LevelsBetweenEarningsReports = 4;
constexpr int NoPreferredLevel = -1;

/// By ResolutionPreset, from the one after None.
constexpr std::array<WindowSize, 9> PresetSizes = {{{621, 1104},
                                                    {621, 1344},
                                                    {1024, 1366},
                                                    {1200, 1600},
                                                    {1200, 1500},
                                                    {1080, 1920},
                                                    {886, 1920},
                                                    {768, 1024},
                                                    {1280, 1600}}};
constexpr std::array<WindowSize, 4> ScreenShotSizes = {{{1242, 2208}, {1242, 2688}, {2048, 2732}, {1080, 1920}}};
constexpr float SecondsBetweenScreenShots = 0.5f;

} // namespace

void GameManager::OnCreate() {
    MainCamera = CameraManager::Instance()->MainCamera;
    SetGameState(GameState::Playing);
    Services::Get().App->SetTargetFrameRate(FramesPerSecond);
    Services::Get().App->SetSimulateMouseWithTouches(true);

    Config::Instance().OnRemoteConfigInited.Subscribe(this, &GameManager::OnRemoteConfigReady);
    // The configuration may have arrived before this object subscribed, so it is read at once in
    // that case.
    if (Config::Instance().RemoteConfigInited()) {
        ReadRemoteConfig();
    }
    LoadLevels();
    DebugOptionsCustomization::AddOptionRange("Level", 1, Count(m_Levels.Paths()));
    m_CoinCount = Registry::CoinCount();
}

void GameManager::OnStart() {
    Intro::InitAds();
    m_Videos.Connect();
}

void GameManager::OnFrame() {
    // On every 60th frame the videos are polled, and a false result skips the rest of the frame. A
    // first level load skipped this way is not lost, because its flag is cleared only below.
    if (Time::FrameCount() % FramesBetweenAdPolls == 0 && !m_Videos.Poll()) {
        return;
    }
    if (std::exchange(m_FirstUpdate, false)) {
        GoToSavedLevel();
    }
    AdvanceLevelClock();
    if (Input::PointerReleased()) {
        ButtonDown = false;
    }
}

void GameManager::ReadRemoteConfig() {
    RateusManager::Instance().UpdateRateusSeconds(Config::Instance().GetRateUsSeconds());
}

void GameManager::OnRemoteConfigReady() {
    ReadRemoteConfig();
    // Only the list of templates is built again; the level on screen stays until the next GoTo.
    if (Config::Instance().GetLevelData()) {
        LoadLevels();
    }
}

Machine* GameManager::MachineOf(Orvanel::Maps map) const {
    // The order must match the values of Maps, which serve as the index.
    const std::array<Machine*, MapCount> machines = {RotationManager, KinematicsManager, Rotation2DManager};
    return machines.at(IndexOf(map));
}

Machine* GameManager::ActiveMachine() const {
    return MachineOf(Registry::ActiveMap());
}

void GameManager::UpdateCoins(int coins, bool updateRegistry) {
    // The balance is stored before the events are raised, so a listener that asks for CoinCount
    // gets the new one.
    m_CoinCount = coins;
    if (updateRegistry) {
        Registry::CoinCount.Set(coins);
        Registry::Save();
    }
    OnCoinUpdated.Raise();
    EventManager::Hub().UpdateCoinEvent.Raise();
}

void GameManager::UpdateCoinsDiff(int coinDiff, bool updateRegistry) {
    if (CanTake(coinDiff)) {
        UpdateCoins(WrappingAdd(m_CoinCount, coinDiff), updateRegistry);
    }
}

bool GameManager::CanTake(int coinDiff) const {
    // A sum above the largest integer wraps to a negative one and is refused just like an
    // overdraft: 2147483647 + 1 becomes -2147483648, and 100 - 150 becomes -50.
    return WrappingAdd(m_CoinCount, coinDiff) >= 0;
}

std::string GameManager::FormatNumber(int num) {
    constexpr int Thousand = 1000;
    constexpr int Million = 1000000;
    if (num < Thousand) {
        return std::to_string(num);
    }
    const int unit = num >= Million ? Million : Thousand;
    const char letter = num >= Million ? 'M' : 'K';
    // Keeps three digits in view: 1234 has one whole digit and gets two decimals, 12345 gets one,
    // and 123456 gets none.
    const int decimals = num / unit >= 100 ? 0 : num / unit >= 10 ? 1 : 2;
    const int scale = std::array{1, 10, 100}[decimals];
    // Rounded in integers: as a double, 1.005 lies just below the half.
    const std::int64_t digits = (std::int64_t{num} * scale + unit / 2) / unit;
    return fmt::format("{:.{}f}{}", static_cast<double>(digits) / scale, decimals, letter);
}

void GameManager::PlayRewardedVideo(RewardReason reason) {
    if (RewardedReady()) {
        m_Videos.Play(reason);
    }
}

void GameManager::SetGameState(Orvanel::GameState state) {
    // The state is in place before the report and the event. Setting the same state again repeats
    // both.
    m_GameState = state;
    switch (state) {
    case GameState::Playing: Analytics::Instance()->SendStartLevel(); break;
    case GameState::LevelPassed: Analytics::Instance()->SendPassLevel(); break;
    case GameState::GameOver: Analytics::Instance()->SendFailLevel(); break;
    case GameState::Loading: break;
    }
    GameStateChanged.Raise(state);
}

void GameManager::ProgressGame() {
    switch (m_GameState) {
    case GameState::Playing:
        SetGameState(GameState::LevelPassed);
        // The number grows only after the pass has been reported. The next call, in LevelPassed,
        // then loads the level with this new number.
        Registry::CurrentLevelNo.Add(1);
        Registry::Save();
        break;
    case GameState::LevelPassed:
        GoTo(Registry::CurrentLevelNo(), NoPreferredLevel);
        SetGameState(GameState::Playing);
        break;
    // The restart passes through Loading for a frame, and further calls do nothing in that state,
    // so a second restart cannot begin meanwhile.
    case GameState::GameOver: StartRoutine(RestartRoutine()); break;
    case GameState::Loading: break;
    }
}

void GameManager::GameOver() {
    if (m_GameState == GameState::Playing) {
        SetGameState(GameState::GameOver);
    }
}

void GameManager::Restart() {
    GoToSavedLevel();
    SetGameState(GameState::Playing);
}

Routine GameManager::RestartRoutine() {
    SetGameState(GameState::Loading);
    co_await NextFrame{};
    Restart();
}

void GameManager::AdvanceLevelClock() {
    m_LevelTimer += Time::FrameTime();
    if (m_LevelTimer < LevelSeconds) {
        return;
    }
    // Starts from zero again, so the part of the frame beyond 15 seconds is not carried over.
    m_LevelTimer = 0;
    Analytics& analytics = *Analytics::Instance();
    analytics.SendPassLevel();
    // Holds at levels 4, 8, 12 and so on, tested before the number grows. Without a machine for
    // the active map the report carries 0.
    if (Registry::CurrentLevelNo() % LevelsBetweenEarningsReports == 0) {
        const Machine* machine = ActiveMachine();
        analytics.SendEarningsPerSecEvent(machine ? Truncate(machine->GetEarningPerSecond(false)) : 0);
    }
    // Stands between the two reports, so the pass belongs to the old number and the start to the
    // new one. The game state and the loaded level do not change here.
    Registry::CurrentLevelNo.Add(1);
    analytics.SendStartLevel();
}

void GameManager::LoadLevels() {
    m_Levels.Load(LevelInfo, Config::Instance().GetLevelData());
}

void GameManager::GoToSavedLevel() {
    const int drawn = Registry::ExtendedLevelLastIndex();
    // A stored index below 1 counts as none, and the level number then decides.
    GoTo(Registry::CurrentLevelNo(), drawn >= 1 ? drawn : NoPreferredLevel);
}

void GameManager::GoTo(int levelNumber, int preferredLevelIndex) {
    const std::vector<std::string>& paths = m_Levels.Paths();
    const int index = HasIndex(paths, preferredLevelIndex) ? preferredLevelIndex : GetLevelIndex(levelNumber);
    // Leaves before anything is touched, so the previous level and the stored number survive when
    // there is no template to show.
    if (!HasIndex(paths, index)) {
        return;
    }
    // The member is emptied before the old object is destroyed. If loading the new template fails
    // below, no level is current.
    if (const Level* previous = std::exchange(m_CurrentLevel, {})) {
        previous->Object().Destroy();
    }
    Registry::CurrentLevelNo.Set(levelNumber);

    const Template* recipe = StoredTemplates::Load(paths[index]);
    if (!recipe) {
        Log::Error("There is no level template at {}", paths[index]);
        // Even without a level, the balance is taken again from the registry and the coin displays
        // are refreshed.
        UpdateCoins(Registry::CoinCount(), false);
        return;
    }
    m_CurrentLevel = recipe->Instantiate().Get<Level>();
    if (m_CurrentLevel) {
        m_CurrentLevel->SourcePrefab = recipe;
        UpdateCoins(Registry::CoinCount(), false);
        LevelLoaded.Raise();
    }
}

ResolutionPreset GameManager::ResolutionPreset() {
    return ProcessState<Orvanel::ResolutionPreset>();
}

void GameManager::SetResolutionPreset(Orvanel::ResolutionPreset preset) {
    // Kept in process state rather than in this object, so the static getter works without an
    // instance.
    ProcessState<Orvanel::ResolutionPreset>() = preset;
    if (preset > ResolutionPreset::None && IndexOf(preset) <= Count(PresetSizes)) {
        // The table has no entry for None, so the preset just after it takes entry 0, which is 621
        // by 1104.
        const WindowSize& size = PresetSizes[IndexOf(preset) - 1];
        SetResolution(size.Width, size.Height);
    }
}

void GameManager::SetResolution(int width, int height) {
    Services::Get().App->RequestWindowSize(width, height);
}

Routine GameManager::TakeScreenShots(bool portrait) {
    for (const WindowSize& size : ScreenShotSizes) {
        SetAndTakeScreenShot(size.Width, size.Height, portrait);
        co_await WaitForSeconds{SecondsBetweenScreenShots};
    }
    ++m_ScreenShotIndex;
}

} // namespace Orvanel
