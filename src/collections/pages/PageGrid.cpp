/*
 * Builds swipeable pages of cells and works out how many cells fit on one. BeginPages makes the
 * scroll view, the dots and a first page, PageOfCell adds pages as positions need them, and
 * EndPages lays them out. View dereferences the scroll handle, so cells can be placed only after
 * BeginPages and before ClearPages, which empties it.
 */
#include "collections/pages/PageGrid.h"

#include "platform/base/Numbers.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Pagination.h"
#include "platform/ui/ScrollSnapView.h"
#include "screens/GuiManager.h"

namespace Orvanel {
namespace {

constexpr int Rows = 2;

// Very tall screens get narrower margins, and the tallest none.
constexpr float TallAspect = 2.2f;
constexpr float TallMargin = 20;
constexpr float TallestAspect = 2.3f;

/// Destruction waits for the end of the frame; until then the object must not be seen or hit.
void Discard(SceneObject& object) {
    object.Hide();
    object.Destroy();
}

} // namespace

void PageGrid::CalculatePageItemCount() {
    auto& sample = ElementParentPrefab.Instantiate<GridLayout>(&Object());
    // A row of n cells has only n - 1 gaps, so one spacing is added before dividing. With 1000
    // left between the margins, cells of 320 and a spacing of 20, 1020 / 340 gives 3 a row and 6 a
    // page.
    const float room = GuiManager::Instance()->CanvasSize().x - sample.Margins.Total().x + sample.Spacing.x;
    const int perRow = Truncate(std::floor(room / (sample.Spacing.x + sample.CellSize.x)));
    SharedPageItemCount() = SaturatingMultiply(Rows, std::max(perRow, 1));
    Discard(sample.Object());
}

int PageGrid::PageItemCount() {
    if (!SharedPageItemCount()) {
        CalculatePageItemCount();
    }
    return *SharedPageItemCount();
}

int PageGrid::PageCount() const {
    return m_HorizontalSnap ? m_HorizontalSnap->PageCount() : 0;
}

int PageGrid::CurrentPage() const {
    return m_ToggleParent ? m_ToggleParent->CurrentPage() : 0;
}

void PageGrid::BeginPages() {
    m_HorizontalSnap = HorizontalScrollPrefab.Instantiate<ScrollSnapView>(&Object());
    m_ToggleParent = ToggleParentPrefab.Instantiate<Pagination>(&Object());
    m_HorizontalSnap->Pagination = m_ToggleParent;
    AddPage();
}

SceneObject& PageGrid::PageOfCell(int position) {
    // At 6 cells a page, position 5 is still on page 0 and position 6 opens page 1.
    const int page = position / PageItemCount();
    while (PageCount() <= page) {
        AddPage();
    }
    return View().Content().Child(page);
}

void PageGrid::EndPages() {
    View().UpdateLayout();
}

void PageGrid::ClearPages() {
    if (m_HorizontalSnap) {
        Discard(m_ToggleParent->Object());
        Discard(m_HorizontalSnap->Object());
    }
    if (ProgressToUnlock) {
        Discard(*ProgressToUnlock);
    }
    // The discarded objects last until the frame ends; emptying the handles makes PageCount and
    // CurrentPage give 0 at once.
    m_ToggleParent = {};
    m_HorizontalSnap = {};
}

void PageGrid::AddPage() {
    auto& page = ElementParentPrefab.Instantiate<GridLayout>(&View().Content());
    if (const float aspect = GuiManager::Instance()->AspectRatio(); aspect > TallAspect) {
        // An aspect of 2.25 gets 20 on both sides and 2.4 gets 0; up to 2.2 the template's own
        // margins stay.
        page.Margins.Left = page.Margins.Right = aspect > TallestAspect ? 0 : TallMargin;
    }
    TogglePrefab.Instantiate(&m_ToggleParent->Object());
}

} // namespace Orvanel
