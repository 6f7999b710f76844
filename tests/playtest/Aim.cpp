/*
 * Turns the name of something on the screen into a pixel to press, and refuses when the press
 * would not reach it. Find picks the item among those shown, Require insists on one, and CentreOf
 * asks UiQuery what a press at its centre would meet. FreeSpot does the reverse and looks for a
 * pixel where a press meets nothing.
 */
#include "playtest/Aim.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Control.h"
#include "playtest/ActionError.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orvanel::Aim {
namespace {

// Odd, so that one spot is the exact middle: (7 + 0.5) / 15 = 0.5.
constexpr int SpotsPerSide = 15;

Vec2 CentreOf(std::string_view name, bool mayHitContent) {
    const UiItem item = Require(name);
    const Vec2 centre = item.Pixels.Center();
    if (const Control* control = UiQuery::ControlAt(centre)) {
        const SceneObject& pressed = control->Object();
        // For a tap, a control must itself be the one pressed, while a label may lie on the
        // control that takes the press.
        const bool isOnIt = item.IsControl && !mayHitContent ? item.Object == &pressed : item.Object->IsWithin(pressed);
        if (isOnIt || (mayHitContent && pressed.IsWithin(*item.Object))) {
            return centre;
        }
    }
    const SceneObject* hit = UiQuery::HitAt(centre);
    // Picks the message: with nothing hit, or a label whose own surroundings take the hit, there
    // is nothing to press; otherwise something else is in the way.
    if (!hit || (!item.IsControl && item.Object->IsWithin(*hit))) {
        throw ActionError(fmt::format("{} is not a control", name));
    }
    throw ActionError(fmt::format("{} is covered by {}", name, hit->Name()));
}

/// A grid over the screen, from the middle outwards.
std::vector<Vec2> CandidateSpots() {
    const Vec2 size = Screen::Current().Size();
    std::vector<Vec2> spots;
    for (int row = 0; row < SpotsPerSide; ++row) {
        for (int column = 0; column < SpotsPerSide; ++column) {
            spots.push_back((Vec2(column, row) + 0.5f) * size / float{SpotsPerSide});
        }
    }
    // Stable, so that spots equally far from the middle keep their order by row and the choice is
    // repeatable.
    std::ranges::stable_sort(spots, {}, [&](Vec2 spot) { return glm::distance(spot, size / 2.0f); });
    return spots;
}

} // namespace

std::optional<UiItem> Find(std::string_view name) {
    std::optional<UiItem> found;
    for (UiItem& item : UiQuery::ShownItems()) {
        // Items come from back to front, so a later match replaces an earlier one, except that a
        // label never replaces a control.
        if (item.Name == name && (item.IsControl || !found || !found->IsControl)) {
            found = std::move(item);
        }
    }
    return found;
}

UiItem Require(std::string_view name) {
    if (std::optional<UiItem> item = Find(name)) {
        return std::move(*item);
    }
    throw ActionError(fmt::format("{} is not shown", name));
}

Vec2 ToTap(std::string_view name) {
    return CentreOf(name, false);
}

Vec2 ToDrag(std::string_view name) {
    return CentreOf(name, true);
}

Vec2 FreeSpot() {
    const std::vector<Vec2> spots = CandidateSpots();
    // HitAt gives null where nothing takes a press, which counts as false here.
    auto spot = std::ranges::find_if_not(spots, UiQuery::HitAt);
    if (spot == spots.end()) {
        spot = std::ranges::find_if_not(spots, UiQuery::ControlAt);
    }
    if (spot == spots.end()) {
        throw ActionError("no part of the screen is free");
    }
    return *spot;
}

} // namespace Orvanel::Aim
