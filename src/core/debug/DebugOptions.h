#pragma once

/// What the debug console offers. In a scene without a game manager only ResetData and the resolution do anything.
namespace Orvanel::DebugOptions {

/// Puts the six options on the console.
void Register();

int LevelNo();
void SetLevelNo(int levelNumber);
void ProgressGame();
/// Deletes every saved key, without a flush. What components already hold stays as it is.
void ResetData();
void Restart();
int ResolutionPreset();
void SetResolutionPreset(int preset);
int CoinCount();
void SetCoinCount(int coins);

} // namespace Orvanel::DebugOptions
