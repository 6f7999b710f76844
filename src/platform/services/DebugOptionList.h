#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvanel {

/// An entry of the debug console: a button when it has `Run`, otherwise a number with `Read` and `Write`.
struct DebugOption {
    struct Bounds {
        double Min = 0;
        double Max = 0;
    };

    std::string Category;
    std::string Name;
    std::function<void()> Run;
    std::function<int()> Read;
    std::function<void(int)> Write;
    std::optional<Bounds> Range;
};

/// The options that the debug console offers, in the order they were added.
class DebugOptionList final {
public:
    /// Replaces an option of the same name.
    void Add(DebugOption option);
    /// Overrides the range of the option of that name, whether it is added before or after.
    void SetRange(const std::string& name, double min, double max);

    const std::vector<DebugOption>& All() const { return m_Options; }
    /// Null when there is none.
    const DebugOption* Find(const std::string& name) const;
    std::optional<DebugOption::Bounds> RangeOf(const DebugOption& option) const;
    /// Writes a number as the console does: held within the option's range.
    void Write(const DebugOption& option, int value) const;

private:
    std::vector<DebugOption> m_Options;
    std::map<std::string, DebugOption::Bounds> m_Ranges;
};

} // namespace Orvanel
