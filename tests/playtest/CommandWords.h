#pragma once

#include <string>
#include <string_view>

namespace Orvanel {

/// A line of the driver's input, read from left to right. What is missing, malformed or left over is an ActionError.
class CommandWords final {
public:
    explicit CommandWords(std::string_view line);

    /// Neither blank nor a `#` comment.
    bool IsCommand() const { return !m_Rest.empty() && m_Rest.front() != '#'; }

    /// `what` names the word in the error.
    std::string Word(std::string_view what);
    double Number(std::string_view what, double min, double max);
    /// All that is left, with the spaces inside it; may be empty.
    std::string Rest();
    void End() const;

private:
    std::string_view m_Rest;
};

} // namespace Orvanel
