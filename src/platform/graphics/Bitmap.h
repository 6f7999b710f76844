/*
 * Holds a picture as one flat vector of pixels whose channel type is a template parameter. At,
 * Data and Pixels all reach the same storage, and IndexOf alone turns a column and row into a
 * position in it. Widen and Narrow convert between the 8-bit and 16-bit forms.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Orvanel {

template <class Channel>
struct Rgba {
    Channel R = 0;
    Channel G = 0;
    Channel B = 0;
    Channel A = 0;

    bool operator==(const Rgba&) const = default;
};

/// A picture in memory: RGBA pixels, row after row from the top. A new one is transparent.
template <class Channel>
class BasicBitmap final {
public:
    using Pixel = Rgba<Channel>;
    static constexpr Channel Full = std::numeric_limits<Channel>::max();

    BasicBitmap() = default;
    // Negative sizes become 0. IndexOf(0, m_Height) is width times height, the pixel count, so
    // both sizes must be declared before m_Pixels to be initialized by then.
    BasicBitmap(int width, int height, Pixel fill = {})
        : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)), m_Pixels(IndexOf(0, m_Height), fill) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Pixels.empty(); }

    Pixel& At(int x, int y) { return m_Pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return m_Pixels[IndexOf(x, y)]; }
    Pixel* Data() { return m_Pixels.data(); }
    const std::vector<Pixel>& Pixels() const { return m_Pixels; }

    bool operator==(const BasicBitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const {
        // Each factor is widened before the multiplication, so the product is not computed in int.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x);
    }

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

using Bitmap = BasicBitmap<std::uint8_t>;
using Bitmap16 = BasicBitmap<std::uint16_t>;

/// The same picture with 16 bits a channel.
Bitmap16 Widen(const Bitmap& bitmap);
/// And back to 8.
Bitmap Narrow(const Bitmap16& bitmap);

} // namespace Orvanel
