#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The game's log: a line a message on standard error.
namespace Orvanel::Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view message);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes the log's lines in place of standard error for as long as it exists.
class Capture final {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// How many lines hold the text.
    int Count(std::string_view text) const;

    std::vector<std::string> Lines;

private:
    Capture* m_Outer;
};

} // namespace Orvanel::Log
