/*
 * Makes sprites from named files, SVG text or bitmaps. Both vector routes go through Parse, which
 * takes the size from the view box and hashes the art. The result is an immutable source shared by
 * all copies of a sprite, and loaded files are also kept by name for the process.
 */
#include "platform/ui/Sprite.h"

#include "platform/base/Assets.h"
#include "platform/base/Process.h"
#include "platform/base/StartupError.h"
#include "platform/base/Strings.h"

#include <map>

namespace Orvanel {
namespace {

struct LoadedSprites {
    std::map<std::string, Sprite, std::less<>> ByName;
};

/// Zero when there is no usable view box.
Vec2 ViewBoxSize(std::string_view svg) {
    constexpr std::string_view Attribute = "viewBox=";
    const std::size_t attribute = svg.find(Attribute);
    // The length check guarantees that a character follows the equals sign. It is taken as the
    // quote that also ends the value, so "0 0 64 32" in either kind of quotes gives (64, 32).
    if (attribute == std::string_view::npos || svg.size() <= attribute + Attribute.size()) {
        return Vec2(0);
    }
    const char quote = svg[attribute + Attribute.size()];
    const std::string_view rest = svg.substr(attribute + Attribute.size() + 1);
    const std::vector<std::string> numbers = Split(rest.substr(0, rest.find(quote)), ' ', Empties::Drop);
    if (numbers.size() != 4) {
        return Vec2(0);
    }
    return {ParseFloat(numbers[2]).value_or(0), ParseFloat(numbers[3]).value_or(0)};
}

std::size_t HashOf(const std::string& svg, const Insets& borders) {
    std::size_t hash = std::hash<std::string>()(svg);
    for (const float border : {borders.Left, borders.Bottom, borders.Right, borders.Top}) {
        // Multiplying at each step makes the order count, so the same widths on other edges
        // generally give another hash.
        hash = hash * 31 + std::hash<float>()(border);
    }
    return hash;
}

} // namespace

Sprite Sprite::Load(std::string_view name, Insets borders) {
    auto& loaded = ProcessState<LoadedSprites>().ByName;
    // One entry is kept for each name. Asking with other borders reads the file again and replaces
    // the entry, while sprites handed out earlier keep their own source.
    if (const auto known = loaded.find(name); known != loaded.end() && known->second.Borders() == borders) {
        return known->second;
    }
    const std::string file = "art/" + std::string(name) + ".svg";
    Sprite sprite = Parse(Assets::Read(file), borders, file);
    loaded.insert_or_assign(std::string(name), sprite);
    return sprite;
}

Sprite Sprite::FromSvg(std::string svg, Insets borders) {
    return Parse(std::move(svg), borders, "A generated picture");
}

Sprite Sprite::FromBitmap(std::shared_ptr<const Bitmap> bitmap, Vec2 pivot, float pixelsPerUnit) {
    if (!bitmap || bitmap->Empty()) {
        return {};
    }
    // A bitmap of 200 by 100 pixels at 100 pixels per unit measures 2 by 1.
    const Vec2 size = Vec2(bitmap->Width(), bitmap->Height()) / pixelsPerUnit;
    return Sprite({.Size = size, .Pivot = pivot, .Pixels = std::move(bitmap)});
}

Sprite Sprite::Parse(std::string svg, Insets borders, std::string_view origin) {
    const Vec2 size = ViewBoxSize(svg);
    if (size.x <= 0 || size.y <= 0) {
        throw StartupError(std::string(origin) + " is not an SVG picture with a viewBox.");
    }
    // The hash has to be taken before the text is moved into the source.
    const std::size_t hash = HashOf(svg, borders);
    return Sprite({.Size = size, .Borders = borders, .Svg = std::move(svg), .Hash = hash});
}

bool Sprite::operator==(const Sprite& other) const {
    // An empty sprite has no source to read, so the pointers decide: two empty sprites are equal,
    // an empty and a filled one are not.
    if (!*this || !other) {
        return m_Source == other.m_Source;
    }
    // Bitmaps are compared by pointer, not by their pixels, and vector art by its text.
    return Pixels() == other.Pixels() && Borders() == other.Borders() && Svg() == other.Svg();
}

} // namespace Orvanel
