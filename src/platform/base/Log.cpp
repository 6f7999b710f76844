/*
 * Writes each message as one line, to the innermost Capture if one exists and to standard error
 * otherwise.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Orvanel::Log {
namespace {

// Not process state: the log is needed before the game starts and across a restart.
Capture* capture = nullptr;

std::string_view Prefix(Severity severity) {
    switch (severity) {
    case Severity::Warning: return "warning";
    case Severity::Error: return "error";
    default: return "info";
    }
}

} // namespace

void Write(Severity severity, std::string_view message) {
    std::string line = fmt::format("{}: {}", Prefix(severity), message);
    if (capture) {
        // A captured line has the severity in front but no line break at the end.
        capture->Lines.push_back(std::move(line));
        return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Captures nest: each remembers the one it replaces and puts it back, so they must be destroyed in
// the reverse order of their making.
Capture::Capture() : m_Outer(std::exchange(capture, this)) {}

Capture::~Capture() {
    capture = m_Outer;
}

int Capture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(Lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace Orvanel::Log
