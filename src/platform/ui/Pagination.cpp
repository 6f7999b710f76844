/*
 * Marks the current page and spreads the dots evenly about the centre.
 */
#include "platform/ui/Pagination.h"

#include <algorithm>

namespace Orvanel {

void Pagination::SetCurrentPage(int page) {
    m_CurrentPage = page;
    const auto count = static_cast<float>(Object().ChildCount());
    for (int index = 0; index < Object().ChildCount(); ++index) {
        // Five dots in a width of 160 get min(40, 32) = 32, so they run from -64 to 64.
        const float pitch = std::min(Pitch, Object().Size().x / count);
        SceneObject& dot = Object().Child(index);
        dot.Rect().AnchoredPosition.x = (static_cast<float>(index) - (count - 1) / 2) * pitch;
        dot.Child(0).SetActive(index == page);
    }
}

} // namespace Orvanel
