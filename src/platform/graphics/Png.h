#pragma once

#include "platform/graphics/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

/// PNG files, to and from bytes in memory.
namespace Orvanel::Png {

/// The longest side that Decode accepts, so that a damaged header cannot exhaust the memory.
inline constexpr int MaxSide = 4096;

/// An RGBA file with the bitmap's bits per channel, compressed for speed. Nothing for an empty bitmap.
std::optional<std::string> Encode(const Bitmap& bitmap);
std::optional<std::string> Encode(const Bitmap16& bitmap);

/// Any kind of PNG as 8-bit RGBA. Nothing when the file is damaged, cut short or too large.
std::optional<Bitmap> Decode(std::string_view bytes);

} // namespace Orvanel::Png
