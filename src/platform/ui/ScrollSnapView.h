#pragma once

#include "platform/ui/ScrollView.h"

namespace Orvanel {

class Pagination;

/// Pages side by side, one in view at a time. A swipe or the wheel turns them, and the view always comes to rest on a
/// page. The pages are the children of the object's first child.
class ScrollSnapView final : public ScrollView {
public:
    // Set by the scene.
    Handle<Orvanel::Pagination> Pagination;

    ScrollSnapView() : ScrollView(Direction::Horizontal) {}

    int PageCount() const { return Content().ChildCount(); }
    /// The page that the view rests on or is gliding to.
    int CurrentPage() const { return m_CurrentPage; }

    /// Gives every page the size of the view. Call it after adding pages.
    void UpdateLayout();
    /// Shows a page without scrolling to it.
    void SetStartingPage(int page);
    void GoToPage(int page);

private:
    void OnPress() override;
    void OnLetGo(float velocity) override;
    void OnWheel(Vec2 notches) override;

    void SetCurrentPage(int page);
    float PageWidth() const { return Object().Size().x; }
    float CurrentPageOffset() const { return static_cast<float>(m_CurrentPage) * PageWidth(); }

    int m_CurrentPage = 0;
    float m_PressOffset = 0;
};

} // namespace Orvanel
