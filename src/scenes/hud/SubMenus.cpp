/*
 * Builds a menu's two sheets of choices, patterns at the left and background colors at the right,
 * and the dock buttons that open them. `BuildSubMenu` checks the number of entries, works out the
 * grid, builds the closed sheet and its opener, and then fills the sheet with one `DrawTypeUI`
 * cell per entry. The menu receives the items as lists in the order of their ids. A sheet and its
 * opener's background share an index in `Menus` and `Buttons`, so the two lists must grow
 * together.
 */
#include "scenes/hud/SubMenus.h"

#include "economy/BoughtFlags.h"
#include "economy/DrawTypeUI.h"
#include "economy/Menu.h"
#include "platform/base/StartupError.h"
#include "scenes/hud/ControlLayout.h"
#include "scenes/kit/Kit.h"
#include "scenes/maps/MenuCatalog.h"

namespace Orvanel {

namespace {

using ControlLayout::Side;

// A sheet is shown at Menu::OpenScale, so these are a little larger than they appear.
constexpr Vec2 CellSize{230, 230};
// From one cell to the next: 254 across and 288 down. The cost panel hangs 36 below its cell, so
// 22 of the 58 between rows stay free.
constexpr Vec2 CellStep = CellSize + Vec2(24, 58);
constexpr float Padding = 36;
// The cells start right below this. The heading takes 16 to 94 of it.
constexpr float TitleRoom = 110;
constexpr float CellRadius = 36;
constexpr int MostColumns = 4;

constexpr Color OpenTint = Color::Hex(0xfff1c9);

struct SubMenuLook {
    ButtonFunction Function;
    std::string OpenerName;
    std::string ItemName;
    std::string Title;
    Sprite Icon;
    ControlLayout::Side Side;
};

// Both faces fill the same panel, and the price is the one shown at first. The names come from the
// item's object, so the cell must already have its own.
void BuildCostPanel(DrawTypeUI& item) {
    SceneObject& cell = item.Object();
    SceneObject& panel = Kit::Group(cell, "cost", Place::BottomBand(-36, 64, 14));
    SceneObject& priceFace = Kit::Pill(panel, "price-face", Place::Fill(), Theme::Ink).Object();
    SceneObject& videoFace = Kit::Pill(panel, "video-face", Place::Fill(), Theme::ColorOf(Tone::Purple)).Object();
    videoFace.Hide();
    const RectTransform inside = Place::Fill({10, 2, 14, 2});
    item.CostText = Kit::PriceTag(priceFace, cell.Name() + "-price", inside, "", Theme::Light);
    Kit::VideoBadge(videoFace, cell.Name() + "-free", inside, "Free", Theme::Light);
    item.CostPanel = panel;
    item.UIParents = {priceFace, videoFace};
}

Image& BuildSelectionMark(SceneObject& cell) {
    constexpr float Thickness = 12;
    // The frame straddles the cell's edge, 6 outside and 6 inside. Its radius grows by the same 6,
    // to 42, which keeps its corners in line with the cell's.
    Image& mark = Kit::Picture(cell, "selected", Place::Fill(Insets::All(-Thickness / 2)),
                               Surfaces::Frame(CellRadius + Thickness / 2, Thickness), Theme::ColorOf(Tone::Green));
    Kit::Icon(mark.Object(), Place::TopRight({-22, -22}, Vec2(76)), Icons::Check());
    mark.Object().Hide();
    return mark;
}

DrawTypeUI& BuildItem(SceneObject& cell, ButtonFunction function, int id, const MenuCatalog::DrawType& entry) {
    auto& item = cell.Add<DrawTypeUI>();
    item.ButtonFunction = function;
    item.ButtonId = id;
    item.Cost = entry.Cost;
    item.BackGroundSprite = Surfaces::Rounded(CellRadius);
    item.BackGroundImage = Kit::Picture(cell, "ground", Place::Fill(), item.BackGroundSprite);
    Kit::Picture(cell, "rim", Place::Fill(), Surfaces::Frame(CellRadius, 5), Theme::Ink.WithAlpha(0.16f));
    item.Icon = Kit::Icon(cell, Place::Fill(Insets::All(14)), entry.Icon);
    item.SelectImage = BuildSelectionMark(cell);
    // Must run before the button is set up, because it creates the `CostText` used as the main
    // label.
    BuildCostPanel(item);

    auto& button = cell.Add<Button>();
    button.MainLabel = item.CostText;
    button.Pressed.Subscribe(&item, &DrawTypeUI::PointerDown);
    button.Released.Subscribe(&item, &DrawTypeUI::PointerUp);
    button.Clicked.Subscribe(&item, &DrawTypeUI::OnClick);
    return item;
}

/// It grows out of the corner above its opener.
SceneObject& BuildSheet(SceneObject& parent, const SubMenuLook& look, int columns, int rows) {
    // One whole cell plus a step for each further one: 4 columns and 2 rows take 230 + 3 * 254 =
    // 992 by 230 + 288 = 518.
    const Vec2 grid = CellSize + CellStep * Vec2(columns - 1, rows - 1);
    // With a size of zero the inset is just `Edge`, so this marks the sheet's corner rather than
    // its centre.
    RectTransform place = ControlLayout::AtEdge(look.Side, Theme::ButtonAreaHeight + ControlLayout::Gap, Vec2(0));
    // Pivoting on the anchored corner keeps that corner in place while the sheet is sized and
    // scaled.
    place.Pivot = place.AnchorMin;
    // A 4 by 2 grid gives a sheet of 1064 by 712. The 84 left under the last row include the 36
    // that its prices hang down.
    place.SizeDelta = grid + Vec2(2 * Padding, TitleRoom + 2 * Padding + 12);

    SceneObject& sheet = Kit::Card(parent, look.OpenerName + "-sheet", place, Theme::Well).Object();
    // A scale of zero means closed. The side offers also test the scale to see whether a sheet is
    // in their way.
    sheet.SetLocalScale(0);
    Kit::Picture(sheet, "rim", Place::Fill({.Bottom = 6}), Surfaces::Frame(Theme::CornerRadius, 7), Theme::SoftInk);
    Kit::Label(sheet, look.OpenerName + "-heading", Place::TopBand(16, TitleRoom - 32, Padding), look.Title,
               Theme::Heading)
        .LeadingIcon = look.Icon;
    return sheet;
}

void BuildOpener(Menu& menu, const SubMenuLook& look, SceneObject& sheet) {
    const auto opener = Kit::ChunkyButton(
        menu.Object(), look.OpenerName, ControlLayout::Opener(look.Side),
        {.Tone = Tone::White, .Icon = look.Icon, .Label = look.Title, .FontSize = 30, .Stacked = true});
    // The count is taken before the sheet is appended, so it equals the index the sheet is about
    // to get: 0 for the first, 1 for the second. Appending first would make each opener ask for
    // the sheet after its own.
    opener.Button.Clicked.Subscribe([&menu, index = Count(menu.Menus)] { menu.OnClick(index); });
    menu.Menus.emplace_back(sheet);
    menu.Buttons.emplace_back(opener.Background);
}

std::vector<Handle<DrawTypeUI>> BuildSubMenu(Menu& menu, const SubMenuLook& look,
                                             const std::vector<MenuCatalog::DrawType>& entries) {
    const int count = Count(entries);
    // Checked before anything is built, so a bad catalog leaves no half-made sheet. It also keeps
    // `rows` above zero for the division below.
    if (count < 1 || count > BoughtFlags::Capacity) {
        throw StartupError("The menu \"" + look.Title + "\" needs from one to eight items.");
    }
    // Both divisions round up, which evens out the rows: 5 items make 2 rows of at most 3 columns,
    // not 4 and 1, while 4 items stay in one row.
    const int rows = (count + MostColumns - 1) / MostColumns;
    const int columns = (count + rows - 1) / rows;
    SceneObject& sheet = BuildSheet(menu.Object(), look, columns, rows);
    BuildOpener(menu, look, sheet);

    std::vector<Handle<DrawTypeUI>> items;
    for (int id = 0; id < count; ++id) {
        // Measured down from the sheet's top left corner, hence the minus sign below. With 3
        // columns, id 4 falls in column 1 of row 1, centred at 36 + 115 + 254 = 405 across and 110
        // + 115 + 288 = 513 down.
        const Vec2 center = Vec2(Padding, TitleRoom) + CellSize * 0.5f + CellStep * Vec2(id % columns, id / columns);
        SceneObject& cell =
            Kit::Group(sheet, look.ItemName + std::to_string(id), Place::TopLeft({center.x, -center.y}, CellSize));
        items.emplace_back(BuildItem(cell, look.Function, id, entries[id]));
    }
    return items;
}

} // namespace

void BuildSubMenus(Menu& menu, const MenuCatalog& catalog) {
    // Backgrounds have nothing but a cost, so they are wrapped as draw types to go through the
    // same builder, with the icon left at its default.
    std::vector<MenuCatalog::DrawType> backgrounds;
    for (const int cost : catalog.BackgroundCosts) {
        backgrounds.push_back({.Cost = cost});
    }
    menu.OnClickedColor = OpenTint;
    // The order of these two calls fixes the indices: the patterns' sheet comes first in the menu,
    // the colors' second.
    menu.DrawTypeButtons = BuildSubMenu(
        menu, {ButtonFunction::DrawType, "draw-types", "draw-type-", "Patterns", Icons::DrawTypes(), Side::Left},
        catalog.DrawTypes);
    menu.BackgroundButtons = BuildSubMenu(
        menu,
        {ButtonFunction::BackgroundColor, "backgrounds", "background-", "Colors", Icons::Backgrounds(), Side::Right},
        backgrounds);
}

} // namespace Orvanel
