/*
 * Builds the basic pieces that screens are put together from, each by adding a child to the given
 * parent and putting a component on it. The functions stack: Group makes the child and sets its
 * rectangle, Label and Picture add a text or an image to that, and the other texts and images
 * refine one of these two. List nests two groups, an outer one that scrolls and an inner one that
 * lays out the cells.
 */
#include "scenes/kit/Widgets.h"

#include "platform/ui/GridLayout.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Surfaces.h"

namespace Orvanel::Kit {

SceneObject& Group(SceneObject& parent, std::string name, const RectTransform& place) {
    SceneObject& group = parent.AddChild(std::move(name));
    group.Rect() = place;
    return group;
}

Text& Label(SceneObject& parent, std::string name, const RectTransform& place, std::string text,
            const TextStyle& style) {
    Text& label = Group(parent, std::move(name), place).Add<Text>(std::move(text), style);
    // PriceTag and VideoBadge are built on this, so sprite 0 stays the coin even in a label whose
    // leading icon is the video sign.
    label.Sprites = {Icons::Coin()};
    return label;
}

Text& PriceTag(SceneObject& parent, std::string name, const RectTransform& place, std::string amount,
               const TextStyle& style) {
    Text& label = Label(parent, std::move(name), place, std::move(amount), style);
    label.LeadingIcon = Icons::Coin();
    return label;
}

Text& VideoBadge(SceneObject& parent, std::string name, const RectTransform& place, std::string text,
                 const TextStyle& style) {
    Text& label = Label(parent, std::move(name), place, std::move(text), style);
    label.LeadingIcon = Icons::Video();
    return label;
}

Image& Picture(SceneObject& parent, std::string name, const RectTransform& place, Sprite sprite, Color tint) {
    Image& image = Group(parent, std::move(name), place).Add<Image>(std::move(sprite));
    image.SetColor(tint);
    return image;
}

Image& Icon(SceneObject& parent, const RectTransform& place, Sprite sprite) {
    return Picture(parent, "icon", place, std::move(sprite));
}

Image& Card(SceneObject& parent, std::string name, const RectTransform& place, Color color) {
    Image& card = Picture(parent, std::move(name), place, Surfaces::Card(), color);
    card.TakesHits = true;
    return card;
}

Image& Panel(SceneObject& parent, std::string name, const RectTransform& place, Color color) {
    constexpr float Radius = Theme::CornerRadius * 0.75f;
    return Picture(parent, std::move(name), place, Surfaces::Rounded(Radius), color);
}

Image& Pill(SceneObject& parent, std::string name, const RectTransform& place, Color color) {
    return Picture(parent, std::move(name), place, Surfaces::Pill(), color);
}

Image& Blocker(SceneObject& parent, std::string name, Color color) {
    Image& blocker = Picture(parent, std::move(name), Place::Fill(), {}, color);
    // A picture is not set to take hits by Picture itself; without this line the blocker would
    // cover its parent and stop nothing.
    blocker.TakesHits = true;
    return blocker;
}

ScrollView& List(SceneObject& parent, std::string name, const RectTransform& place, Vec2 cellSize, float spacing) {
    SceneObject& view = Group(parent, std::move(name), place);
    // The grid sits on a child of the scrolled object, so the cells move as one while the outer
    // rectangle keeps the place it was given. The band starts without height because FitHeight
    // leaves the height to the grid.
    GridLayout& grid = Group(view, "content", Place::TopBand(0, 0)).Add<GridLayout>();
    grid.CellSize = cellSize;
    grid.Spacing = Vec2(spacing);
    grid.Margins = {.Bottom = Theme::Margin, .Top = Theme::Margin};
    grid.FitHeight = true;
    return view.Add<ScrollView>();
}

} // namespace Orvanel::Kit
