#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace Orvanel::Soak {

/// The game has broken a promise.
class Fault final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Require(bool promise, const std::string& complaint);

/// Runs a tool's cases and keeps its figures. Each case follows from its own seed, which is printed before it runs:
/// after a crash or a hang too, the last line tells how to play it again.
class Report final {
public:
    /// What the case throws is a fault, printed with the end of the game's log. One that hangs ends the program.
    void RunCase(std::uint32_t seed, const std::string& title, const std::function<void()>& play);

    void Add(const std::string& figure, std::int64_t amount = 1) { m_Figures[figure] += amount; }
    std::int64_t Figure(const std::string& figure) { return m_Figures[figure]; }

    /// Prints the figures and gives the program's status.
    int Finish() const;

private:
    std::map<std::string, std::int64_t> m_Figures;
    int m_Faults = 0;
};

} // namespace Orvanel::Soak
