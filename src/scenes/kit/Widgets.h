#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Theme.h"

// The kit's still pieces. Each adds a child to `parent` and returns its component; `Object()` leads to the child.

namespace Orvanel::Kit {

/// A bare rectangle that holds other pieces.
SceneObject& Group(SceneObject& parent, std::string name, const RectTransform& place);

/// Sprite 0 of its text is the coin.
Text& Label(SceneObject& parent, std::string name, const RectTransform& place, std::string text,
            const TextStyle& style = Theme::Body);
/// An amount with the coin before it; the two stay together whatever the amount's length.
Text& PriceTag(SceneObject& parent, std::string name, const RectTransform& place, std::string amount = "0",
               const TextStyle& style = Theme::Outlined);
/// The same with the watch-a-video sign.
Text& VideoBadge(SceneObject& parent, std::string name, const RectTransform& place, std::string text = "Free",
                 const TextStyle& style = Theme::Outlined);

/// Any sprite: an icon keeps its proportions, a surface fills the rectangle, none gives a plain rectangle.
Image& Picture(SceneObject& parent, std::string name, const RectTransform& place, Sprite sprite,
               Color tint = Colors::White);
Image& Icon(SceneObject& parent, const RectTransform& place, Sprite sprite);
/// A raised sheet that stops the pointer.
Image& Card(SceneObject& parent, std::string name, const RectTransform& place, Color color = Theme::Paper);
/// A flat, rounded patch.
Image& Panel(SceneObject& parent, std::string name, const RectTransform& place, Color color = Theme::Well);
Image& Pill(SceneObject& parent, std::string name, const RectTransform& place, Color color = Theme::Shade);
/// Stops the pointer on the whole parent; invisible unless given a colour.
Image& Blocker(SceneObject& parent, std::string name, Color color = Colors::Transparent);

/// A vertical list or grid of equal cells: make them under its `Content()`.
ScrollView& List(SceneObject& parent, std::string name, const RectTransform& place, Vec2 cellSize,
                 float spacing = Theme::Gap);

} // namespace Orvanel::Kit
