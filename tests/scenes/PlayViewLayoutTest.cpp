/*
 * Checks the play screen's layout by looking for shown items that overlap. States lists moments of
 * play, each with its saved preferences and a function that plays a TestGame up to the moment and
 * calls a Look there, once or several times. The test at the end starts a new game for each pair
 * of window size and state, and its Look reports names that are missing and every pair that
 * Overlaps finds.
 */
#include "core/EventManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Control.h"
#include "platform/ui/UiQuery.h"
#include "support/QuietGame.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Orvanel {
namespace {

/// 16:9, 4:3, a tall phone and 21:9.
constexpr WindowSize Sizes[] = {{540, 960}, {768, 1024}, {886, 1920}, {540, 1260}};

const std::string EveryOffer = "1,1,0,1,0,0/1,1,0,1,0,0/1,1,0,1,0,0";
const std::vector<std::string> Offers = {"offer-income", "offer-speed", "offer-special-pen"};

// Null when no Control is found for the object, as for a free-standing label.
const SceneObject* ControlOf(const SceneObject& object) {
    const Control* control = object.GetInParents<Control>();
    return control ? &control->Object() : nullptr;
}

/// A control's own labels and badges belong to it, wherever they stand.
bool BelongTogether(const UiItem& a, const UiItem& b) {
    const SceneObject* control = ControlOf(*a.Object);
    // Parent and child may cover each other, as may two parts of one control. The null check
    // matters: without it, two labels that have no control would compare equal and their overlap
    // would go unnoticed.
    return a.Object->IsWithin(*b.Object) || b.Object->IsWithin(*a.Object) ||
           (control && control == ControlOf(*b.Object));
}

/// Every two shown controls or labels that partly cover each other.
std::vector<std::string> Overlaps() {
    const std::vector<UiItem> items = UiQuery::ShownItems();
    std::vector<std::string> found;
    for (auto a = items.begin(); a != items.end(); ++a) {
        // Starts after a, so no item is compared with itself and each pair is reported once: four
        // items make six pairs.
        for (auto b = a + 1; b != items.end(); ++b) {
            const Box2 shared = a->Pixels.Intersection(b->Pixels);
            if (!shared.IsEmpty() && !BelongTogether(*a, *b)) {
                found.push_back(
                    fmt::format("{} meets {} over {}x{} px", a->Name, b->Name, shared.Size().x, shared.Size().y));
            }
        }
    }
    return found;
}

/// Judges the screen as it is; the names must be on it, or the moment was not the one meant.
using Look = std::function<void(const std::string& moment, const std::vector<std::string>& shown)>;

// One way to arrive at a screen. Saved is what the game starts from, and InTutorial makes the test
// remove the key that marks the tutorial as finished.
struct PlayState {
    std::string Name;
    PreferenceValues Saved;
    bool InTutorial = false;
    std::function<void(TestGame&, const Look&)> Play;
};

/// Every upgrade bought and every offer open.
PreferenceValues Fullest(int map) {
    return {{"CoinCountKey", 5'000'000},
            {"ActiveMapIndexKey", map},
            {"LastOpenedMapIndexKey", 2},
            {"PenCountKey", 12},
            {"ScaleCountKey", 8},
            {"IncomeCountKey", 12},
            {"ArmCountKey", 5},
            {"KinematicsMapPenCountKey", 12},
            {"KinematicsMapIncomeCountKey", 12},
            {"ParticleCountKey", 5},
            {"Map2IncomeCountKey", 4},
            {"OnScreenRewardedKey", EveryOffer}};
}

/// With a drawing ready to sell and every boost running, then with each sub-menu open, which the offers make way for.
void AtItsFullest(TestGame& game, const Look& look, const std::vector<std::string>& offers) {
    game.Hold(10);
    // Raises the reward events directly, so all three boosts start together without a tap on any
    // offer.
    for (const PopUpType boost : {PopUpType::Income, PopUpType::Speed, PopUpType::Gradient}) {
        EventManager::Hub().PopUpRewardedEvent.Raise(boost);
    }
    game.Wait(1.2);
    look("at its fullest", {"sell-video", "countdown-0", "countdown-1", "offer-income", "offer-speed"});
    // The names are held as std::string so that + can join them to other text. The first tap opens
    // the menu and the second closes it, so the next one starts from the plain screen.
    for (const std::string menu : {"draw-types", "backgrounds"}) {
        game.Tap(menu);
        game.Wait(0.5);
        look("with " + menu + " open", {menu + "-heading"});
        game.Tap(menu);
        game.Wait(0.5);
    }
    // The offers must have come back by now; which ones there are depends on the map, so the
    // caller names them.
    look("after the menus", offers);
}

std::vector<PlayState> States() {
    PreferenceValues offers{{"OnScreenRewardedKey", EveryOffer}};
    const auto withOffers = [&](PreferenceValues saved) {
        // Merging may take entries out of its argument, so it gets a copy and offers stays whole
        // for the next state.
        saved.merge(PreferenceValues(offers));
        return saved;
    };
    // The tutorial states expect all three offers together with the hint. Their functions capture
    // this list by value, because they run after States has returned.
    std::vector<std::string> hold = Offers;
    hold.emplace_back("tutorial-text");
    return {
        {"a new game",
         {},
         true,
         [](TestGame& game, const Look& look) {
             game.Wait(2.5);
             look("", {"tutorial-text", "add-pen"});
         }},
        {"the first hint", offers, true,
         [=](TestGame& game, const Look& look) {
             game.Wait(2.5);
             look("", hold);
         }},
        {"the selling hint", withOffers({{"TutorialStageKey", 1}}), true,
         [=](TestGame& game, const Look& look) {
             game.Hold(8);
             look("", hold);
         }},
        {"the pattern hint", withOffers({{"TutorialStageKey", 2}, {"CoinCountKey", 2000}}), true,
         [=](TestGame& game, const Look& look) {
             game.Wait(1.2);
             game.Tap("add-pen");
             // Looks four times, 0.25 s apart, because a pulsing control changes size and might
             // touch a neighbour at only one point of its beat.
             for (int quarter = 0; quarter < 4; ++quarter) {
                 game.Wait(0.25);
                 look("while the opener pulses", hold);
             }
         }},
        {"the circles", Fullest(0), false, [](TestGame& game, const Look& look) { AtItsFullest(game, look, Offers); }},
        {"the arms", Fullest(1), false, [](TestGame& game, const Look& look) { AtItsFullest(game, look, Offers); }},
        // The particle map has no special pen.
        {"the particles", Fullest(2), false,
         [](TestGame& game, const Look& look) {
             AtItsFullest(game, look, {"offer-income", "offer-speed"});
         }},
    };
}

TEST(PlayViewLayout, NothingShownPartlyCoversAnythingElseInAnyPlayStateOrShape) {
    // Four sizes by seven states make 28 games, each started anew so that no state inherits
    // another's progress.
    for (const WindowSize size : Sizes) {
        for (const PlayState& state : States()) {
            TestGameOptions options =
                QuietGame(state.Saved, R"("v1.5_useArtHouseButton": 1, "v1.5_useLeaderboard": 1)");
            // Has to happen before the game is constructed from these options.
            if (state.InTutorial) {
                options.Saved.erase("TutorialFinishedKey");
            }
            options.Size = size;
            TestGame game(options);
            // Neither check ends the test, so one run lists all missing names and overlaps, each
            // with its state, moment and size. The names guard against an empty pass: a screen
            // that never came up would have no overlaps either.
            state.Play(game, [&](const std::string& moment, const std::vector<std::string>& shown) {
                const std::string where = fmt::format("{} {} at {}x{}", state.Name, moment, size.Width, size.Height);
                for (const std::string& name : shown) {
                    EXPECT_TRUE(game.IsShown(name)) << where << ": " << name << " is missing";
                }
                for (const std::string& overlap : Overlaps()) {
                    ADD_FAILURE() << where << ": " << overlap;
                }
            });
        }
    }
}

} // namespace
} // namespace Orvanel
