/*
 * Takes one command line apart from left to right, as words, checked numbers or the whole
 * remainder, and throws an ActionError that names what is wrong. The unread part is kept trimmed
 * at both ends, so it is empty exactly when no argument is left. A caller reads its arguments in
 * order and finishes with End, which rejects anything left over.
 */
#include "playtest/CommandWords.h"

#include "playtest/ActionError.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace Orvanel {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // With nothing but blanks the search gives npos, which min turns into the full length; below,
    // npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

} // namespace

CommandWords::CommandWords(std::string_view line) : m_Rest(Trimmed(line)) {}

std::string CommandWords::Word(std::string_view what) {
    if (m_Rest.empty()) {
        throw ActionError(fmt::format("{} is missing", what));
    }
    const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(Blanks));
    m_Rest = Trimmed(m_Rest.substr(word.size()));
    return std::string(word);
}

double CommandWords::Number(std::string_view what, double min, double max) {
    const std::string word = Word(what);
    const char* last = word.data() + word.size();
    double number = 0;
    // from_chars does not accept a leading plus, so it is stepped over.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, number);
    // end != last rejects "5x". The range test is negated so that a NaN, which fails every
    // comparison, is rejected too.
    if (error != std::errc() || end != last || !(number >= min && number <= max)) {
        throw ActionError(fmt::format("{} must be a number from {} to {}, not {}", what, min, max, word));
    }
    return number;
}

std::string CommandWords::Rest() {
    // Empties the remainder, so a following End succeeds; blanks between the words are kept.
    return std::string(std::exchange(m_Rest, {}));
}

void CommandWords::End() const {
    if (!m_Rest.empty()) {
        throw ActionError(fmt::format("too many arguments: {}", m_Rest));
    }
}

} // namespace Orvanel
