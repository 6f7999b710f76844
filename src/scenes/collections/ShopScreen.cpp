/*
 * Builds the shop's screen and wires its widgets into a ShopPanel. BuildShopScreen adds the panel
 * first, because the helpers store labels and buttons in its fields and subscribe its methods to
 * clicks. The stage, with the drag area and the item's texts, comes before the sheet, and the
 * treats tab later puts its sub-tabs there. Cells are not made here: BuildCell goes to the grid as
 * a template and links a cell's pictures to its ShopPanelElement. The screen is hidden once it is
 * complete.
 */
#include "scenes/collections/ShopScreen.h"

#include "collections/shop/ShopCategoryFilter.h"
#include "collections/shop/ShopDummyRotator.h"
#include "collections/shop/ShopElementContainer.h"
#include "collections/shop/ShopPanel.h"
#include "platform/ui/DragArea.h"
#include "scenes/collections/PageSheet.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {
namespace {

constexpr Color RareGround = Color::Hex(0xffeab8);
/// Washes the icon of a locked item out against its cell.
constexpr Color LockedTint{0.82f, 0.8f, 0.95f, 0.6f};
constexpr Vec2 SubTabSize{200, Theme::TouchSize};

void BuildCell(SceneObject& cell) {
    const RectTransform icon = Place::Fill(Insets::All(8));
    const RectTransform corner = Place::BottomRight({-30, 30}, {56, 56});
    auto& element = cell.Add<ShopPanelElement>();
    cell.Add<Image>(Surfaces::Rounded(30)).SetColor(Theme::Well);
    cell.Add<Button>().Clicked.Subscribe(&element, &ShopPanelElement::ItemClick);

    element.CombineMark = Kit::Picture(cell, "rare", Place::Fill(), Surfaces::Rounded(30), RareGround);
    // Item and Preview share one place, 8 inside the cell, so a cell of 184 gives icons of 168.
    // Both start without a sprite.
    element.Item = Kit::Picture(cell, "owned", icon, {});
    element.Preview = Kit::Picture(cell, "locked", icon, {}, LockedTint);
    // A child of the preview, so the lock shows and hides together with it; the check and the
    // bonus text hang on their marks in the same way.
    Kit::Icon(element.Preview->Object(), Place::BottomRight({-22, 24}, {48, 48}), Icons::Lock());
    element.Qm = Kit::Picture(cell, "secret", Place::Fill(Insets::All(42)), Icons::Question());
    element.Border = PageSheet::CellBorder(cell);
    element.Selected = Kit::Picture(cell, "equipped", corner, Surfaces::RoundButton(Tone::Green));
    Kit::Icon(element.Selected->Object(), Place::Fill({12, 14, 12, 10}), Icons::Check());
    element.BonusShape = Kit::Pill(cell, "bonus", Place::TopLeft({54, -26}, {100, 44}), Theme::ColorOf(Tone::Red));
    element.BonusText = Kit::Label(element.BonusShape->Object(), "item-bonus", Place::Fill({8, 0, 8, 0}), "",
                                   Theme::Light.Sized(Theme::SmallFont));
}

ShopCategoryFilter& MakeFilter(const Kit::TabParts& tab, ShopItemCategory category, std::string id) {
    auto& filter = tab.Object.Add<ShopCategoryFilter>();
    filter.Category = category;
    filter.Id = std::move(id);
    filter.ObjectsOnActive = {tab.Selected};
    return filter;
}

// The id serves three times: "hats" names the object shop-tab-hats, loads the sprite shop/hats and
// becomes the filter's Id. Changing it therefore needs art of the same name.
ShopCategoryFilter& BuildTab(const PageSheet& sheet, int index, ShopItemCategory category, const std::string& id,
                             std::string label) {
    const Kit::TabParts tab = Kit::Tab(sheet.Tabs, "shop-tab-" + id, PageSheet::TabPlace(index),
                                       Sprite::Load("shop/" + id), std::move(label));
    return MakeFilter(tab, category, id);
}

/// They stand above their tab, beside the stand. "All" has no id, so it is priced as its tab is.
void BuildSubTabs(SceneObject& stage, ShopCategoryFilter& parent) {
    // Two tabs and 8 between them, as one band hangs from the top and the other stands on the
    // bottom.
    const Vec2 size(SubTabSize.x, 2 * SubTabSize.y + 8);
    // The place is that of the centre: 200 / 2 + 40 = 140 from the right edge, which leaves 40
    // clear beside the column.
    SceneObject& column =
        Kit::Group(stage, "sub-tabs", Place::BottomRight({-size.x / 2 - 40, size.y / 2 + Theme::Gap}, size));
    const auto all = Kit::Tab(column, "shop-tab-all", Place::TopBand(0, SubTabSize.y), {}, "All");
    const auto rare = Kit::Tab(column, "shop-tab-rare", Place::BottomBand(0, SubTabSize.y), {}, "Rare");
    parent.SubFilters = {MakeFilter(all, parent.Category, ""),
                         MakeFilter(rare, ShopItemCategory::CategoryCombine, "rare")};
    // Appended, because MakeFilter has already put the tab's selected mark in this list; assigning
    // would drop it.
    parent.ObjectsOnActive.emplace_back(column);
}

/// The clear part of the screen, over the stand.
SceneObject& BuildStage(SceneObject& body, ShopPanel& panel) {
    SceneObject& stage = Kit::Group(body, "stage", Place::Fill({.Bottom = PageSheet::Height}));
    SceneObject& grip = Kit::Group(stage, "shop-preview", Place::Fill());
    grip.Add<DragArea>();
    grip.Add<ShopDummyRotator>();
    panel.NameText = Kit::Label(stage, "shop-item-name", Place::BottomBand(12, 76, 250), "",
                                Theme::Outlined.Sized(Theme::LargeFont));
    panel.BonusText = Kit::Label(stage, "shop-item-bonus", Place::TopBand(Theme::Gap, 60, Theme::Margin), "",
                                 Theme::Outlined.Colored(Theme::CoinGold));
    return stage;
}

void BuildButtons(const PageSheet& sheet, ShopPanel& panel) {
    const auto unlock = sheet.CaptionedButton("shop-unlock", 0, 620, "UNLOCK RANDOM", {.Label = "0"});
    panel.UnlockText = unlock.OnClick(panel, &ShopPanel::UnlockClick).Label;

    // The shop offers no video, so this button stays hidden.
    const auto watch = sheet.CaptionedButton("shop-video", 415, 170, "WATCH", {.Tone = Tone::Purple, .Label = "0"});
    panel.WatchWinButton = watch.OnClick(panel, &ShopPanel::RewardedClick).Button;
    panel.WatchWinText = watch.Label;
    watch.Object.Hide();
}

/// It rises from the sheet's upper edge, over the stand, where it reads better than over the cells.
Text& BuildMessage(SceneObject& body) {
    // A point without size on the sheet's edge, 790 up. The label is centred on it and 120 high,
    // so it begins between 730 and 850.
    SceneObject& start = Kit::Group(body, "message-start", Place::Bottom({0, PageSheet::Height}, {0, 0}));
    const TextStyle style = Theme::Title.Sized(88).Colored(Theme::CoinGold);
    return Kit::Label(start, "shop-message", Place::Center({0, 0}, {1000, 120}), "", style);
}

} // namespace

ShopPanel& BuildShopScreen(SceneObject& canvas) {
    const Kit::SideScreenParts screen =
        CollectionScreen(canvas, "shop-screen", {"Shop", Icons::Shop(), Tone::Pink, Colors::Transparent});
    auto& panel = screen.Root.Add<ShopPanel>();
    screen.Close.Clicked.Subscribe(&panel, &ShopPanel::ExitClick);
    SceneObject& stage = BuildStage(screen.Body, panel);

    const PageSheet sheet = PageSheet::Build(screen.Body);
    ShopCategoryFilter& hats = BuildTab(sheet, 0, ShopItemCategory::Category1, "hats", "Hats");
    ShopCategoryFilter& toys = BuildTab(sheet, 1, ShopItemCategory::Category2, "toys", "Toys");
    ShopCategoryFilter& treats = BuildTab(sheet, 2, ShopItemCategory::Category3, "treats", "Treats");
    BuildSubTabs(stage, treats);
    panel.Filters = {hats, toys, treats};
    panel.ElementContainer = sheet.Pages.Add<ShopElementContainer>();
    panel.ElementContainer->ShopElementPrefab = {"item", BuildCell};
    // The container is itself a PageGrid: it takes the shared templates for view, pages and dots
    // besides the item template set above.
    PageSheet::Furnish(*panel.ElementContainer);
    BuildButtons(sheet, panel);
    panel.YouNeedMoreText = BuildMessage(screen.Body);

    panel.IgnoreClickImage = Kit::Blocker(screen.Root, "shop-blocker").Object();
    screen.Root.Hide();
    return panel;
}

} // namespace Orvanel
