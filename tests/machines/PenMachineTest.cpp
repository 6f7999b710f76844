/*
 * Plays long random sequences on a pen machine and checks that a restart brings back the same pens
 * and earnings. The moves go through the machine's own methods, with merges and special pens
 * overlapping. Each round then lets everything land, records levels and rate, kills the game and
 * compares; the next round plays on from the restored state.
 */
#include "machines/PenMachine.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "machines/PenScript.h"
#include "platform/scene/SceneObject.h"
#include "support/QuietGame.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace Orvanel {
namespace {

// The reference cast throws if the active map has another kind of machine.
PenMachine& ActiveMachine() {
    return dynamic_cast<PenMachine&>(*GameManager::Instance()->ActiveMachine());
}

// A multiset compares how many pens have each level, whatever order they come back in.
std::multiset<int> LevelsOfAllPens() {
    std::multiset<int> levels;
    for (const PenScript* pen : ActiveMachine().Object().GetAllInChildren<PenScript>()) {
        levels.insert(pen->PenLevel());
    }
    return levels;
}

/// One of the things that change a machine's pens. Pens are bought most often, so the machine is often full.
void PlayAtRandom(std::mt19937& random) {
    PenMachine& machine = ActiveMachine();
    // Out of 40 rolls: one larger machine, six merges, three special pens, four extra pens and 26
    // purchases, which are skipped when the machine is full.
    const auto roll = random() % 40;
    if (roll == 0) {
        machine.IncrementalButtons(machine.Map(),
                                   machine.Map() == Maps::Trochel ? ButtonType::AddScale : ButtonType::AddArm);
    } else if (roll < 7) {
        machine.RewardedWatched(PopUpType::Merge);
    } else if (roll < 10) {
        machine.RewardedWatched(PopUpType::Gradient);
    } else if (roll < 14) {
        machine.RewardedWatched(PopUpType::ExtraMergedPen);
    } else if (!machine.IsPenMaxed()) {
        machine.IncrementalButtons(machine.Map(), ButtonType::AddPencil);
    }
}

TEST(PenMachine, WhateverWasPlayedARestartKeepsEveryLevelAndTheRate) {
    for (const int map : {0, 1}) {
        TestGame game(
            QuietGame({{"ActiveMapIndexKey", map}, {"LastOpenedMapIndexKey", 1}}, R"("v1.4_specialPenDuration": 1)"));
        // The fixed seed gives the same moves on every run.
        std::mt19937 random(7);
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(testing::Message() << "map " << map << ", round " << round);
            for (int move = 0; move < 30; ++move) {
                PlayAtRandom(random);
                // Zero to five frames pass, so a move can meet a merge that is still in the air.
                game.Frames(static_cast<int>(random() % 6));
            }
            // By now every merge has landed and the special pen is gone.
            game.Wait(1.2);
            const std::multiset<int> levels = LevelsOfAllPens();
            const float rate = ActiveMachine().GetEarningPerSecond();

            game.KillAndRestart();
            game.Frames(2);
            ASSERT_EQ(LevelsOfAllPens(), levels);
            ASSERT_EQ(ActiveMachine().GetEarningPerSecond(), rate);
        }
    }
}

} // namespace
} // namespace Orvanel
