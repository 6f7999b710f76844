/*
 * Builds the art house's screen from a wall with the large preview, a sheet with tabs, pages and
 * buttons, and a blocker over them. The builders wire each widget to the panel, filter or cell
 * component that uses it, so clicks go straight to those. The gallery receives the preview and the
 * signs for locked and empty slots, and its change of preview drives the hint for an empty slot.
 */
#include "scenes/collections/ArtHouseScreen.h"

#include "collections/arthouse/ArtHouseElementContainer.h"
#include "collections/arthouse/ArtHouseFilter.h"
#include "collections/arthouse/ArtHouseManager.h"
#include "collections/arthouse/ArtHousePanel.h"
#include "collections/arthouse/GallerySlots.h"
#include "scenes/collections/PageSheet.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {
namespace {

constexpr Color FrameWood = Color::Hex(0xe8b45e);
constexpr Color Mount = Color::Hex(0xfff6e4);
constexpr float WainscotHeight = 120;

Sprite Art(const std::string& name) {
    return Sprite::Load("gallery/" + name);
}

/// Returns the large preview.
Image& BuildWall(SceneObject& body) {
    // The wall runs on behind the sheet's round corners.
    constexpr float Floor = PageSheet::Height - Theme::CornerRadius;
    // The wallpaper's lower edge meets the top of the wainscot, which is a band of WainscotHeight
    // standing on Floor. Both give up their proportions to fill the width.
    Kit::Picture(body, "wallpaper", Place::Fill({.Bottom = Floor + WainscotHeight}), Art("wallpaper")).KeepAspect =
        false;
    Kit::Picture(body, "wainscot", Place::BottomBand(Floor, WainscotHeight), Art("wainscot")).KeepAspect = false;
    Kit::Picture(body, "plant", Place::BottomLeft({100, PageSheet::Height + 140}, {200, 320}), Art("plant"));
    Kit::Picture(body, "vase", Place::BottomRight({-100, PageSheet::Height + 140}, {200, 320}), Art("vase"));

    // Frame and picture are both square and keep their proportions, so they fit each other on any screen.
    SceneObject& wall = Kit::Group(body, "wall", Place::Fill({60, PageSheet::Height - 40, 60, 0}));
    SceneObject& frame = Kit::Picture(wall, "frame", Place::Span({0, 0.09f}, {1, 0.98f}), Art("frame")).Object();
    // The picture keeps 17 percent of the frame free on each side. It starts empty, as the gallery
    // is given it to fill.
    return Kit::Picture(frame, "preview", Place::Span(Vec2(0.17f), Vec2(0.83f)), {});
}

// Serves as the template of a slot and hands the component the parts that it changes. Insets of 8
// and 18 leave a wooden edge of 8 and then 10 of mount around the picture.
void BuildCell(SceneObject& cell) {
    auto& slot = cell.Add<ArtPanelElement>();
    cell.Add<Image>(Surfaces::Rounded(30)).SetColor(FrameWood);
    cell.Add<Button>().Clicked.Subscribe(&slot, &ArtPanelElement::ItemClick);
    Kit::Picture(cell, "mount", Place::Fill(Insets::All(8)), Surfaces::Rounded(22), Mount);
    slot.Item = Kit::Picture(cell, "picture", Place::Fill(Insets::All(18)), {});
    slot.Selected = Kit::Icon(cell, Place::TopRight({-20, -20}, {56, 56}), Icons::Check());
    slot.Border = PageSheet::CellBorder(cell);
    slot.PricePanel = Kit::Pill(cell, "price-tag", Place::BottomBand(4, 48, 10)).Object();
    // A child of the price panel, so it shows and hides with it.
    slot.PriceText = Kit::PriceTag(*slot.PricePanel, "slot-price", Place::Fill({10, 2, 12, 2}), "",
                                   Theme::Light.Sized(Theme::SmallFont));
}

// Lays a faint hollow and the real tab on the same place. The tab comes second and so covers the
// hollow while it is shown.
ArtHouseFilter& BuildTab(SceneObject& row, Maps map, Sprite icon, std::string label) {
    const RectTransform place = PageSheet::TabPlace(IndexOf(map));
    // What stays in view while the map has no photo.
    SceneObject& hollow = Kit::Group(row, "tab-hollow", place);
    Kit::Panel(hollow, "well", Place::Fill({6, 10, 6, 6}));
    Kit::Icon(hollow, Place::Center({0, 2}, {64, 64}), icon).SetAlpha(0.25f);

    // Icon and label are moved away here, so the hollow had to take its icon before.
    const Kit::TabParts tab =
        Kit::Tab(row, "art-tab-" + std::to_string(IndexOf(map)), place, std::move(icon), std::move(label));
    auto& filter = tab.Object.Add<ArtHouseFilter>();
    filter.Index = map;
    filter.Id = ToString(map);
    filter.ObjectsOnActive = {tab.Selected};
    return filter;
}

// Two half-width buttons stand side by side, their centres HalfWidth + Gap apart, which leaves
// exactly one gap between them. The resell button is centred over the same ground, so it cannot
// share the row with them.
void BuildButtons(const PageSheet& sheet, ArtHousePanel& panel) {
    constexpr float HalfWidth = 490;
    constexpr float HalfOffset = (HalfWidth + Theme::Gap) / 2;
    const auto unlock = sheet.CaptionedButton("slot-unlock", -HalfOffset, HalfWidth, "NEW SLOT", {.Label = "0"});
    panel.UnlockButton = unlock.OnClick(panel, &ArtHousePanel::UnlockClick).Button;
    panel.UnlockButtonImage = unlock.Background;
    // The normal look comes first and the inactive one second; the first is taken from the button
    // itself.
    panel.UnlockButtonImages = {unlock.Background.Sprite(), Surfaces::InactiveButton()};
    panel.UnlockText = unlock.Label;

    const auto watch =
        sheet.CaptionedButton("slot-video", HalfOffset, HalfWidth, "NEW SLOT", {Tone::Purple, Icons::Video(), "Free"});
    panel.WatchWinButton = watch.OnClick(panel, &ArtHousePanel::ClaimSlot).Button;

    const auto resell =
        Kit::ChunkyButton(sheet.Buttons, "resell", Place::Center({0, 0}, {800, PageSheet::ButtonHeight}),
                          {Tone::Purple, Icons::Video(), "SELL AGAIN"});
    panel.RewardedSellButton = resell.OnClick(panel, &ArtHousePanel::RewardedSellArt).Button;
    panel.PriceText = resell.Label;
}

/// An empty slot has no button; a line stands in the buttons' place.
void BuildEmptySlotHint(const PageSheet& sheet, ArtHouseManager& gallery) {
    const Handle hint = Kit::Label(sheet.Buttons, "empty-slot-hint", Place::Fill(), "Sell a drawing to hang it here",
                                   Theme::Body.Colored(Theme::SoftInk))
                            .Object();
    // The hint shows for a slot that is unlocked but has no artwork. With three slots on a map, an
    // empty index 2 shows it, while index 3 lies beyond the count and hides it. The gallery can be
    // captured by reference because it is also the one that raises the event.
    gallery.PreviewItemChanged.Subscribe([hint, &gallery](ArtItem item) {
        hint->SetActive(!gallery.IsArtwork(item) && item.Index < GallerySlots::Count(item.Map));
    });
}

} // namespace

ArtHousePanel& BuildArtHouseScreen(SceneObject& canvas, ArtHouseManager& gallery) {
    const Kit::SideScreenParts screen =
        CollectionScreen(canvas, "art-house-screen", {"Art house", Icons::Gallery(), Tone::Teal, Theme::Paper});
    auto& panel = screen.Root.Add<ArtHousePanel>();
    screen.Close.Clicked.Subscribe(&panel, &ArtHousePanel::ExitClick);

    gallery.PreviewSpriteRenderer = BuildWall(screen.Body);
    gallery.LockSprite = Icons::Lock();
    gallery.EmptySprite = Art("empty-slot");

    // Built after the wall, so the sheet lies over the strip of wall that runs on behind its
    // corners.
    const PageSheet sheet = PageSheet::Build(screen.Body);
    panel.Filters = {BuildTab(sheet.Tabs, Maps::Trochel, Icons::DrawTypes(), "Circles"),
                     BuildTab(sheet.Tabs, Maps::Kinematics, Icons::Arm(), "Arms"),
                     BuildTab(sheet.Tabs, Maps::Rotating2D, Icons::Particle(), "Particles")};
    panel.ElementContainer = sheet.Pages.Add<ArtHouseElementContainer>();
    // The container gets a template and not finished cells; BuildCell fills in each cell made from
    // it.
    panel.ElementContainer->ArtHouseElementPrefab = {"slot", BuildCell};
    PageSheet::Furnish(*panel.ElementContainer);
    BuildButtons(sheet, panel);
    BuildEmptySlotHint(sheet, gallery);

    // Added after the other parts, so it lies over them, buttons included. The panel gets hold of
    // it to switch it.
    panel.IgnoreClickImage = Kit::Blocker(screen.Root, "art-house-blocker").Object();
    screen.Root.Hide();
    return panel;
}

} // namespace Orvanel
