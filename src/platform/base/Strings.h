#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splitting, parsing and joining, all independent of the locale.
namespace Orvanel {

enum class Empties { Keep, Drop };

std::vector<std::string> Split(std::string_view text, char separator, Empties empties);
/// Every part, empty ones too, as a view into the text: for long texts, where copying each part would cost most.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);

/// An optional sign and digits, with white space around them, within 32 bits.
std::optional<int> ParseInt(std::string_view text);
/// A finite decimal number with a point as its separator, with white space around it.
std::optional<float> ParseFloat(std::string_view text);

/// The non-empty entries of a list as integers. One that does not parse becomes the fallback, or without one is
/// skipped.
std::vector<int> ParseInts(std::string_view text, char separator, std::optional<int> fallback = std::nullopt);

/// "a;b;c"
std::string Join(const std::vector<std::string>& items, char separator);
/// "a;b;c;"
std::string JoinTerminated(const std::vector<std::string>& items, char terminator);
std::string JoinTerminated(const std::vector<int>& items, char terminator);

/// Without any white space (Unicode's, in UTF-8), wherever it stands.
std::string RemoveWhitespace(std::string_view text);
std::string ToUpperAscii(std::string_view text);

/// With exactly that many decimals; halves round away from zero.
std::string FormatFixed(double value, int decimals);

} // namespace Orvanel
