/*
 * Gives the first map's tests their starting states, their way to trigger purchases and rewards,
 * and two views of the pens. Levels() reads the machine's own list, while PenAngles() reads the
 * scene, so the two can be checked against each other. All but WithPens need a running game.
 */
#pragma once

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "machines/PenScript.h"
#include "machines/circle/RotationManager.h"
#include "platform/scene/SceneObject.h"
#include "support/QuietGame.h"

#include <gtest/gtest.h>

#include <set>

/// What the tests of the first map share.
namespace Orvanel::CircleGame {

// Levels {5, 3} become a pen count of 2 and the text "5,3,/0/0", so count and list agree.
inline TestGameOptions WithPens(const std::vector<int>& levels, int step = 0) {
    std::string text;
    for (const int level : levels) {
        text += std::to_string(level) + ",";
    }
    return QuietGame({{"PenCountKey", static_cast<int>(levels.size())},
                      {"MapPenLevelsKeys", text + "/0/0"},
                      {"ScaleCountKey", step}});
}

inline RotationManager& Circle() {
    return *GameManager::Instance()->RotationManager;
}

inline void Grant(ButtonType upgrade) {
    EventManager::Hub().IncrementalButtonsEvent.Raise(Maps::Trochel, upgrade);
}

inline void Grant(PopUpType reward) {
    EventManager::Hub().PopUpRewardedEvent.Raise(reward);
}

/// Highest first.
inline std::vector<int> Levels() {
    std::vector<int> levels;
    for (const Handle<PenScript>& pen : Circle().Pens()) {
        levels.push_back(pen->PenLevel());
    }
    std::ranges::sort(levels, std::greater());
    return levels;
}

/// The angle of every pen object in the map, in whole degrees; -1 for one at the centre. Fails for a pen on no slot.
inline std::multiset<int> PenAngles() {
    const CircleStep& step = Circle().Rig.ActiveStep();
    std::multiset<int> angles;
    for (const PenScript* pen : Circle().Object().GetAllInChildren<PenScript>()) {
        EXPECT_EQ(pen->Object().Parent(), &step.Trochel.GetTrochel());
        const Vec3 place = pen->Object().LocalPosition();
        if (place == Vec3(0)) {
            // The centre has no angle of its own and would otherwise read as 0, a real slot.
            angles.insert(-1);
            continue;
        }
        EXPECT_EQ(place.y, 0);
        EXPECT_NEAR(glm::length(place), 0.6f * step.Trochel.GetRadius(), 1e-4f);
        // Adding 360 before rounding turns -90 into 270, and the remainder folds 359.7, rounded to
        // 360, back to 0. The multiset keeps two pens on one slot visible as a duplicate.
        angles.insert(static_cast<int>(std::lround(Degrees(std::atan2(place.z, place.x)) + 360)) % 360);
    }
    return angles;
}

} // namespace Orvanel::CircleGame
