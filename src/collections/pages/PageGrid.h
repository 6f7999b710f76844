#pragma once

#include "platform/scene/Template.h"

#include <optional>

namespace Orvanel {

class GridLayout;
class Pagination;
class ScrollSnapView;

/// Swipeable pages of two rows of cells, with a dot for each page. It knows nothing of what the cells show.
class PageGrid : public Component {
public:
    // Set by the scene.
    /// One page: a GridLayout, whose cell size, spacing and margins decide how many cells it holds.
    Template ElementParentPrefab;
    /// A ScrollSnapView.
    Template HorizontalScrollPrefab;
    /// A Pagination, and one of its dots.
    Template ToggleParentPrefab;
    Template TogglePrefab;
    /// Goes with the first pages that are cleared.
    Handle<SceneObject> ProgressToUnlock;

    /// Measures a page against the canvas. It holds at least one cell a row.
    void CalculatePageItemCount();
    /// Measured on first use, and then kept for the process.
    int PageItemCount();
    int PageCount() const;
    int CurrentPage() const;

protected:
    /// Where the grids of one kind keep their page size.
    virtual std::optional<int>& SharedPageItemCount() = 0;

    /// Building: begin with one empty page, ask for the page of each cell in turn, then lay the pages out.
    void BeginPages();
    SceneObject& PageOfCell(int position);
    void EndPages();
    void ClearPages();

    ScrollSnapView& View() const { return *m_HorizontalSnap; }

private:
    void AddPage();

    Handle<Pagination> m_ToggleParent;
    Handle<ScrollSnapView> m_HorizontalSnap;
};

} // namespace Orvanel
