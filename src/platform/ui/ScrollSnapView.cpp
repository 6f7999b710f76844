/*
 * Adds pages to the scrolling view. Every page change passes through SetCurrentPage, which limits
 * the number and updates the dots, and then jumps or glides to that page's offset. Letting go
 * turns at most one page from the current one.
 */
#include "platform/ui/ScrollSnapView.h"

#include "platform/ui/Pagination.h"

#include <algorithm>

namespace Orvanel {
namespace {

/// A swipe turns the page when it covers this share of it, or ends at this many canvas units a second.
constexpr float TurningShare = 0.2f;
constexpr float TurningSpeed = 500;

int DirectionBeyond(float value, float threshold) {
    return static_cast<int>(value > threshold) - static_cast<int>(value < -threshold);
}

} // namespace

void ScrollSnapView::UpdateLayout() {
    const float width = PageWidth();
    Content().Rect().SizeDelta.x = width * static_cast<float>(PageCount());
    for (int index = 0; index < PageCount(); ++index) {
        Content().Child(index).Rect() = {.AnchorMin = {0, 0},
                                         .AnchorMax = {0, 1},
                                         .AnchoredPosition = {(static_cast<float>(index) + 0.5f) * width, 0},
                                         .SizeDelta = {width, 0}};
    }
    // This comes after the content's width is set, because the jump is limited by that width.
    SetStartingPage(m_CurrentPage);
}

void ScrollSnapView::SetStartingPage(int page) {
    SetCurrentPage(page);
    JumpTo(CurrentPageOffset());
}

void ScrollSnapView::GoToPage(int page) {
    SetCurrentPage(page);
    GlideTo(CurrentPageOffset());
}

void ScrollSnapView::OnPress() {
    ScrollView::OnPress();
    m_PressOffset = Offset();
}

void ScrollSnapView::OnLetGo(float velocity) {
    // With pages 1000 wide, a pull of 250 counts 1. A release speed of 600 makes the sum 2, held
    // to 1; a speed of -600 makes it 0, and the page stays.
    const int pull = DirectionBeyond(Offset() - m_PressOffset, TurningShare * PageWidth());
    // A flick against the pull cancels it.
    GoToPage(m_CurrentPage + std::clamp(pull + DirectionBeyond(velocity, TurningSpeed), -1, 1));
}

void ScrollSnapView::OnWheel(Vec2 notches) {
    // The threshold of 0 leaves only the sign, so several notches in one call still turn one page.
    GoToPage(m_CurrentPage + DirectionBeyond(notches.x - notches.y, 0));
}

void ScrollSnapView::SetCurrentPage(int page) {
    // The lower limit is applied last, so without pages the result is 0 and not -1.
    m_CurrentPage = std::max(0, std::min(page, PageCount() - 1));
    if (Pagination) {
        Pagination->SetCurrentPage(m_CurrentPage);
    }
}

} // namespace Orvanel
