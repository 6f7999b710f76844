#pragma once

#include "support/TestGame.h"

// Games in which nothing gets between a test and the screen.
namespace Orvanel {

/// The shipped game, for a player who has finished the tutorial.
inline TestGameOptions PastTheTutorial(PreferenceValues saved = {}) {
    saved.emplace("TutorialFinishedKey", 1);
    return {.Saved = std::move(saved)};
}

/// Past the tutorial and without pop-ups, on the built-in defaults plus these JSON members.
inline TestGameOptions QuietGame(PreferenceValues saved = {}, const std::string& remote = {}) {
    TestGameOptions options = PastTheTutorial(std::move(saved));
    options.RemoteConfig = R"({"v1.3_popUpEnabled": 0)" + (remote.empty() ? "" : ", " + remote) + "}";
    return options;
}

} // namespace Orvanel
