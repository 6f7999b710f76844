/*
 * Lays out the lower sheet that collection screens share, and builds the parts that fill it.
 * PageSheet::Build makes the card and three groups and returns references to them; a screen then
 * puts tabs at TabPlace, gives its grid the templates with Furnish, and adds buttons with
 * CaptionedButton. The local builders are not run here: Furnish hands them to the grid as named
 * templates. The size constants depend on one another, as the page's height is summed from its
 * cells.
 */
#include "scenes/collections/PageSheet.h"

#include "collections/pages/PageGrid.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Pagination.h"
#include "platform/ui/ScrollSnapView.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {
namespace {

constexpr float TabRowHeight = 128;
// The art of a page, with a faint hollow for each cell, is drawn to these sizes.
constexpr float CellSide = 184;
constexpr float CellSpacing = 20;
/// Room around the cells for their border and badges, which the view would clip.
constexpr Insets PageMargins{40, 16, 40, 16};
// Two rows of cells, the gap between them and the margins: 2 * 184 + 20 + 16 + 16 = 420. With tabs
// 128, dots 30 and buttons 160 that makes 738 of the sheet's 790, so the two gaps in Build have 52
// to share.
constexpr float PageHeight = 2 * CellSide + CellSpacing + PageMargins.Top + PageMargins.Bottom;
constexpr float DotRowHeight = 30;
constexpr float DotSide = 18;
constexpr float BorderWidth = 10;
constexpr float CaptionHeight = 50;

void BuildView(SceneObject& view) {
    view.Rect() = Place::TopBand(0, PageHeight);
    Kit::Group(view, "content", Place::Span({0, 0}, {0, 1}));
    view.Add<ScrollSnapView>();
}

void BuildPage(SceneObject& page) {
    page.Add<Image>(Sprite::Load("gallery/page-hollows"));
    auto& grid = page.Add<GridLayout>();
    grid.CellSize = Vec2(CellSide);
    grid.Spacing = Vec2(CellSpacing);
    grid.Margins = PageMargins;
}

void BuildDotRow(SceneObject& row) {
    row.Rect() = Place::BottomBand(0, DotRowHeight, Theme::Margin);
    row.Add<Pagination>();
}

void BuildDot(SceneObject& dot) {
    dot.Rect() = Place::Center({0, 0}, Vec2(DotSide));
    dot.Add<Image>(Surfaces::Disc()).SetColor(Theme::SoftInk.WithAlpha(0.35f));
    // Grown by 4 on each side, the mark is 18 + 8 = 26 wide: it covers the soft dot, yet fits the
    // row's 30.
    Kit::Picture(dot, "current", Place::Fill(Insets::All(-4)), Surfaces::Disc(), Theme::ColorOf(Tone::Purple));
}

} // namespace

Kit::SideScreenParts CollectionScreen(SceneObject& parent, const std::string& name, const Kit::SideScreenLook& look) {
    const Kit::SideScreenParts screen = Kit::SideScreen(parent, name, look);
    screen.Title.Object().Rect() = Place::Left({168, 4}, {296, 110});
    screen.Title.Style = Theme::Title.Sized(Theme::LargeFont).Aligned(TextAlign::Left);
    return screen;
}

PageSheet PageSheet::Build(SceneObject& parent) {
    // The card reaches past the screen's lower edge, so that only its upper corners are round.
    constexpr float Overhang = 2 * Theme::CornerRadius;
    Kit::Card(parent, "sheet-card", Place::BottomBand(-Overhang, Height + Overhang));
    SceneObject& sheet = Kit::Group(parent, "sheet", Place::BottomBand(0, Height));
    // The members are filled by position and share one type, so swapping two of these lines would
    // still compile and put tabs where pages belong.
    return {Kit::Group(sheet, "tabs", Place::TopBand(Theme::Gap, TabRowHeight, PageMargins.Left)),
            Kit::Group(sheet, "page-grid", Place::TopBand(Theme::Gap + TabRowHeight, PageHeight + DotRowHeight)),
            Kit::Group(sheet, "buttons", Place::BottomBand(Theme::Gap, ButtonHeight, PageMargins.Left))};
}

RectTransform PageSheet::TabPlace(int index) {
    return Place::Column(index, TabCount, Theme::Gap);
}

void PageSheet::Furnish(PageGrid& grid) {
    grid.HorizontalScrollPrefab = {"pages", BuildView};
    grid.ElementParentPrefab = {"page", BuildPage};
    grid.ToggleParentPrefab = {"page-dots", BuildDotRow};
    grid.TogglePrefab = {"page-dot", BuildDot};
}

Image& PageSheet::CellBorder(SceneObject& cell) {
    // The insets are 1 - 10 = -9, so the frame reaches 9 outside the cell and covers 1 of its
    // edge. Two neighbouring frames would take 18 of the 20 between cells.
    Image& border = Kit::Picture(cell, "border", Place::Fill(Insets::All(1 - BorderWidth)),
                                 Surfaces::Frame(Theme::CornerRadius - 2, BorderWidth), Theme::ColorOf(Tone::Orange));
    border.Object().Hide();
    return border;
}

Kit::ButtonParts PageSheet::CaptionedButton(const std::string& name, float x, float width, std::string caption,
                                            const Kit::ButtonLook& look) const {
    const Kit::ButtonParts parts = Kit::ChunkyButton(Buttons, name, Place::Center({x, 0}, {width, ButtonHeight}), look);
    parts.Label->Object().Rect() = Place::Fill({Theme::Gap, 6, Theme::Gap, CaptionHeight});
    Kit::Label(parts.Face, name + "-caption", Place::TopBand(10, CaptionHeight - 6, Theme::Gap), std::move(caption),
               Theme::Outlined.Sized(Theme::SmallFont));
    return parts;
}

} // namespace Orvanel
