/*
 * Links the debug console to the running game. Register hands over plain functions as callbacks,
 * and those that need the game manager look it up at each call instead of keeping a pointer, so
 * they follow a change of scene. The level number is written through the game manager but read
 * from Registry, so it can still be read when there is no manager.
 */
#include "core/debug/DebugOptions.h"

#include "core/GameManager.h"
#include "core/Registry.h"
#include "platform/services/Services.h"

namespace Orvanel::DebugOptions {

void Register() {
    // The service must be set before this call, as the pointer is used without a test.
    DebugOptionList& console = *Services::Get().DebugOptions;
    console.Add({.Category = "Set Level", .Name = "Level", .Read = LevelNo, .Write = SetLevelNo, .Range = {{1, 75}}});
    console.Add({.Category = "Level", .Name = "ProgressGame", .Run = ProgressGame});
    console.Add({.Category = "Settings", .Name = "Reset Data", .Run = ResetData});
    console.Add({.Category = "Settings", .Name = "Restart", .Run = Restart});
    console.Add(
        {.Category = "Screen", .Name = "ResolutionPreset", .Read = ResolutionPreset, .Write = SetResolutionPreset});
    console.Add({.Category = "CoinCount", .Name = "CoinCount", .Read = CoinCount, .Write = SetCoinCount});
}

int LevelNo() {
    return Registry::CurrentLevelNo();
}

void SetLevelNo(int levelNumber) {
    if (GameManager* game = GameManager::Instance()) {
        game->GoTo(levelNumber, -1);
    }
}

void ProgressGame() {
    if (GameManager* game = GameManager::Instance()) {
        game->ProgressGame();
    }
}

void ResetData() {
    Services::Get().Preferences->DeleteAll();
}

void Restart() {
    if (GameManager* game = GameManager::Instance()) {
        game->Restart();
    }
}

int ResolutionPreset() {
    return IndexOf(GameManager::ResolutionPreset());
}

void SetResolutionPreset(int preset) {
    // The console's number is the enumerator's position: 0 is None, 1 is SS_621x1104 and 9 is
    // V_1280x1600.
    GameManager::SetResolutionPreset(static_cast<Orvanel::ResolutionPreset>(preset));
}

int CoinCount() {
    const GameManager* game = GameManager::Instance();
    return game ? game->CoinCount() : 0;
}

void SetCoinCount(int coins) {
    if (GameManager* game = GameManager::Instance()) {
        // This option is registered without a range, so the lower limit is kept here: -50 becomes
        // 0.
        game->UpdateCoins(std::max(coins, 0), true);
    }
}

} // namespace Orvanel::DebugOptions
