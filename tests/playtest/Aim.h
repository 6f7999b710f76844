#pragma once

#include "platform/ui/UiQuery.h"

#include <optional>
#include <string_view>

/// Finds on the screen what a player would aim at. Points are pixels from the bottom left; the functions that give one
/// throw an ActionError when a player could not reach it.
namespace Orvanel::Aim {

/// The shown control or label of that name; of several, the frontmost, and a control before a label.
std::optional<UiItem> Find(std::string_view name);
UiItem Require(std::string_view name);

/// The centre of a control, or of a label on one.
Vec2 ToTap(std::string_view name);
/// The same, but the centre may be taken by something inside the control, such as a row of a list.
Vec2 ToDrag(std::string_view name);
/// Near the middle of the screen, with nothing under it; or with no control, when a modal screen covers all.
Vec2 FreeSpot();

} // namespace Orvanel::Aim
