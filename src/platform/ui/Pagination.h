#pragma once

#include "platform/scene/SceneObject.h"

namespace Orvanel {

/// A row of page dots. Each child of the object is a dot, whose own first child is shown while its page is current.
class Pagination final : public Component {
public:
    // Set by the scene.
    /// From one dot's centre to the next. A long row closes up to stay within the object's width.
    float Pitch = 40;

    int CurrentPage() const { return m_CurrentPage; }
    /// Also lines the dots up, centred.
    void SetCurrentPage(int page);

private:
    int m_CurrentPage = 0;
};

} // namespace Orvanel
