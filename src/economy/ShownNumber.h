#pragma once

#include <optional>
#include <utility>

namespace Orvanel {

/// Remembers the number behind a label that is refreshed every frame, so that its text is only made when it changes.
class ShownNumber final {
public:
    /// Notes the number; true when the label has to be written.
    bool ChangeTo(int number) { return std::exchange(m_Number, number) != number; }
    /// The label was given another text.
    void Forget() { m_Number.reset(); }

private:
    std::optional<int> m_Number;
};

} // namespace Orvanel
