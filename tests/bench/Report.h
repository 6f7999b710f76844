#pragma once

#include <string_view>

namespace Orvanel {

struct FrameFigures;

/// Prints the rows of the Markdown table as they are measured, and remembers whether one missed its target.
class Report final {
public:
    static void PrintHead();

    void Row(std::string_view what, std::string_view measured, std::string_view target, bool met);
    void AtMost(std::string_view what, double measured, double limit, std::string_view unit);
    /// Holds frames to the targets for their time and for their logic.
    void Frames(std::string_view what, const FrameFigures& frames);
    /// Holds a figure to the one that it had earlier.
    void Level(std::string_view what, double earlier, double later, std::string_view unit);

    bool AllMet() const { return m_AllMet; }

private:
    bool m_AllMet = true;
};

} // namespace Orvanel
