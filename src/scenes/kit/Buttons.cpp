/*
 * Builds the kit's buttons on one skeleton: a background image and a button on the same object,
 * with a child group, the face, that holds the icon and the label. `ChunkyButton` and `Tab` go
 * through `MakeChunkyButton`, and `CloseButton` through `IconButton`. The returned parts are
 * references and pointers to scene objects, so they must not outlive them.
 */
#include "scenes/kit/Buttons.h"

#include "scenes/kit/Icons.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/kit/Widgets.h"

namespace Orvanel::Kit {
namespace {

constexpr float FacePadding = 14;
constexpr float LabelSidePadding = 22;
/// The share of a stacked button's face that its label takes.
constexpr float StackedLabelShare = 0.36f;

// Adds the image and the button to the object itself, so an object should be furnished only once.
// `Icon` and `Label` stay null until a caller fills them.
ButtonParts MakeButton(SceneObject& object, Sprite background, const RectTransform& face) {
    Image& image = object.Add<Image>(std::move(background));
    return {object, object.Add<Button>(), image, Group(object, "face", face)};
}

void AddLabel(ButtonParts& parts, const RectTransform& place, std::string text, float fontSize) {
    parts.Label =
        &Label(parts.Face, parts.Object.Name() + "-label", place, std::move(text), Theme::Outlined.Sized(fontSize));
    parts.Button.MainLabel = parts.Label;
}

} // namespace

ButtonParts ChunkyButton(SceneObject& parent, std::string name, const RectTransform& place, const ButtonLook& look) {
    return MakeChunkyButton(Group(parent, std::move(name), place), look);
}

ButtonParts MakeChunkyButton(SceneObject& object, const ButtonLook& look) {
    ButtonParts parts =
        MakeButton(object, Surfaces::Button(look.Tone), Place::Fill({.Bottom = Surfaces::ButtonLip, .Top = 4}));
    // An icon alone fills the face. `Stacked` counts only when there is both an icon and a label;
    // a label without an icon takes the last branch, and with neither the face stays empty.
    if (look.Icon && look.Label.empty()) {
        parts.Icon = &Icon(parts.Face, Place::Fill(Insets::All(FacePadding)), look.Icon);
    } else if (look.Icon && look.Stacked) {
        parts.Icon =
            &Icon(parts.Face, Place::Span({0, StackedLabelShare}, {1, 1}, {FacePadding, 0, FacePadding, FacePadding}),
                  look.Icon);
        AddLabel(parts, Place::Span({0, 0}, {1, StackedLabelShare}, {FacePadding, 6, FacePadding, 0}), look.Label,
                 look.FontSize);
    } else if (!look.Label.empty()) {
        AddLabel(parts, Place::Fill({LabelSidePadding, 6, LabelSidePadding, 6}), look.Label, look.FontSize);
        // The icon belongs to the text here, so `parts.Icon` stays null. Its size is in ems: at a
        // font size of 56 it is 1.55 * 56 = 86.8.
        parts.Label->LeadingIcon = look.Icon;
        parts.Label->LeadingIconSize = Theme::BigLeadingIcon;
    }
    // White outlined letters would be faint on a white face, so they give way to dark ones of the
    // same size. Captions of `IconButton` don't pass here and stay outlined.
    if (parts.Label && look.Tone == Tone::White) {
        parts.Label->Style = Theme::Heading.Sized(look.FontSize);
        parts.Label->SetColor(Theme::Ink);
    }
    return parts;
}

ButtonParts IconButton(SceneObject& parent, std::string name, const RectTransform& place, Sprite icon, Tone tone,
                       std::string caption) {
    // The face of the round surface, as shares of its square.
    const RectTransform face = Place::Span({0.07f, 0.11f}, {0.93f, 0.97f});
    // These shares trace the bright disc of `Surfaces::RoundButton`, radius 60 around (70, 64) in
    // a square of 140: 10 / 140 is 0.07 from the left, and 16 / 140 is 0.11 from the bottom.
    ButtonParts parts = MakeButton(Group(parent, std::move(name), place), Surfaces::RoundButton(tone), face);
    parts.Icon = &Icon(parts.Face, Place::Span(Vec2(0.13f), Vec2(0.87f)), std::move(icon));
    if (!caption.empty()) {
        AddLabel(parts, Place::BottomBand(-38, 44, -26), std::move(caption), Theme::SmallFont);
    }
    return parts;
}

ButtonParts CloseButton(SceneObject& parent, const RectTransform& place, std::string name) {
    const ButtonParts parts = IconButton(parent, std::move(name), place, Icons::Close(), Tone::Red);
    // Replaces the icon's rectangle, shrinking it from 74% of the face to 58%.
    parts.Icon->Object().Rect() = Place::Span(Vec2(0.21f), Vec2(0.79f));
    return parts;
}

TabParts Tab(SceneObject& parent, std::string name, const RectTransform& place, Sprite icon, std::string label,
             Tone selectedTone) {
    SceneObject& tab = Group(parent, std::move(name), place);
    // Made before the button's own face, so it comes ahead of the icon and the label among the
    // tab's children.
    SceneObject& selected = Picture(tab, "selected", Place::Fill(), Surfaces::Button(selectedTone)).Object();
    selected.Hide();
    return {MakeChunkyButton(tab, {Tone::Blue, std::move(icon), std::move(label), Theme::BodyFont}), selected};
}

} // namespace Orvanel::Kit
