/*
 * Turns patches into clipped polygons and gathers them in a draw list. PaintFrame rehearses new
 * canvases, clears the list and lets the world texts and then the UI elements draw; their drawing
 * comes back through Paint. Paint cuts a patch in the object's own frame, moves it to pixels,
 * clips it and adds it to the list. The screen box has to be set before the first Paint, which
 * compares each opaque polygon with it.
 */
#include "platform/ui/draw/UiPainter.h"

#include "platform/base/Numbers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiWalk.h"
#include "platform/ui/WorldText.h"

#include <array>

namespace Orvanel {
namespace {

constexpr std::uint8_t FullAlpha = 255;

/// A convex shape that starts as a rectangle; each cut adds at most one corner.
class Polygon final {
public:
    // Corners beyond the array's ten are dropped without a sign, so a caller with more than two
    // cuts can lose part of the shape.
    void Add(const UiVertex& corner) {
        if (m_Count < m_Corners.size()) {
            m_Corners[m_Count++] = corner;
        }
    }
    std::span<UiVertex> Corners() { return {m_Corners.data(), m_Count}; }

    // Walks the edges and keeps the corners with a depth of zero or more. An edge that crosses the
    // cut gains a corner at t: depths 3 and -1 give 3 / (3 + 1) = 0.75 of the way. The two depths
    // differ in sign there, so the divisor is not zero. With no corner on the kept side the
    // polygon ends up empty.
    void Apply(const Cut& cut) {
        const auto depthOf = [&](const UiVertex& corner) { return glm::dot(corner.Position - cut.Point, cut.Normal); };
        if (std::ranges::all_of(Corners(), [&](const UiVertex& corner) { return depthOf(corner) >= 0; })) {
            return;
        }
        // Add writes into m_Corners from the start again, so the loop has to read from a copy.
        const Polygon whole = *this;
        m_Count = 0;
        for (std::size_t index = 0; index < whole.m_Count; ++index) {
            const UiVertex& from = whole.m_Corners[index];
            const UiVertex& to = whole.m_Corners[(index + 1) % whole.m_Count];
            if (depthOf(from) >= 0) {
                Add(from);
            }
            if ((depthOf(from) >= 0) != (depthOf(to) >= 0)) {
                const float t = depthOf(from) / (depthOf(from) - depthOf(to));
                Add({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), from.Edge, from.Color});
            }
        }
    }

    void ClipTo(const Box2& box) {
        for (const Cut& cut :
             {Cut{box.Min, {1, 0}}, Cut{box.Min, {0, 1}}, Cut{box.Max, {-1, 0}}, Cut{box.Max, {0, -1}}}) {
            Apply(cut);
        }
    }

    // The shape is convex, so having a corner within half a pixel of each corner of the box means
    // that it covers the box.
    bool Fills(const Box2& box) const {
        const auto isAt = [](const UiVertex& corner, Vec2 point) {
            return glm::distance(corner.Position, point) < 0.5f;
        };
        const auto hasCornerAt = [&](Vec2 point) {
            return std::any_of(m_Corners.begin(), m_Corners.begin() + static_cast<std::ptrdiff_t>(m_Count),
                               [&](const UiVertex& corner) { return isAt(corner, point); });
        };
        return hasCornerAt(box.Min) && hasCornerAt(box.Max) && hasCornerAt({box.Min.x, box.Max.y}) &&
               hasCornerAt({box.Max.x, box.Min.y});
    }

private:
    /// Four corners, four sides of the clip and two cuts.
    std::array<UiVertex, 10> m_Corners;
    std::size_t m_Count = 0;
};

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Channels above 1 end at 255, negative
// ones at 0.
Rgba<std::uint8_t> ToBytes(const Color& color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::clamp(Truncate(channel * 255 + 0.5f), 0, 255));
    };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

} // namespace

Patch Patch::Cropped(const Box2& box) const {
    // Texture coordinates follow the position in proportion: in a box from 0 to 100 with
    // coordinates 0 to 1, x = 25 gets 0.25. The patch's own box must have a size in both
    // directions, as it is the divisor.
    const auto uvAt = [this](Vec2 point) { return Uv.Min + Uv.Size() * (point - Box.Min) / Box.Size(); };
    return {box, Color, Fill, {uvAt(box.Min), uvAt(box.Max)}, Edge};
}

void UiPainter::PaintFrame() {
    UiPlace screen = UiPlace::OfScreen();
    screen.IsForDrawing = true;
    m_Screen = screen.Clip;
    RehearseNewCanvases();
    // The rehearsal paints into the same list and may set this flag, so both are reset after it
    // and before the real drawing.
    m_CoversScreen = false;
    m_List.Clear();
    for (const WorldText* text : WorldText::AllShown()) {
        text->DrawInWorld(*this);
    }
    WalkUi(screen, [this](UiElement& element, const UiPlace& place) { element.Draw(*this, place); });
}

/// Paints everything on a new canvas once, hidden or not, so that its pictures and glyphs are rasterised while the
/// scene loads and not in the frame that opens a screen.
void UiPainter::RehearseNewCanvases() {
    std::erase(m_Rehearsed, nullptr);
    for (Canvas* canvas : Canvas::BackToFront()) {
        if (std::ranges::find(m_Rehearsed, canvas, &Handle<Canvas>::Get) != m_Rehearsed.end()) {
            continue;
        }
        // Once noted, a canvas is not rehearsed again, even if elements are added to it later.
        m_Rehearsed.emplace_back(canvas);
        UiPlace place = UiPlace::OfScreen();
        for (const UiElement* element : canvas->Object().GetAllInChildren<UiElement>()) {
            place.Bounds = element->Object().LocalBounds();
            element->Draw(*this, place);
        }
    }
}

void UiPainter::Paint(const UiPlace& place, const Patch& patch, std::span<const Cut> cuts) {
    const Rgba<std::uint8_t> color = ToBytes(patch.Color * place.Tint);
    // Alpha is tested after rounding, so anything below half a step, about 0.002, counts as
    // invisible.
    if (color.A == 0 || patch.Box.IsEmpty()) {
        return;
    }
    Polygon polygon;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        polygon.Add({glm::mix(patch.Box.Min, patch.Box.Max, corner), glm::mix(patch.Uv.Min, patch.Uv.Max, corner),
                     patch.Edge, color});
    }
    // Cuts are given in the object's frame and the clip in pixels, so the move to pixels has to
    // come between them.
    for (const Cut& cut : cuts) {
        polygon.Apply(cut);
    }
    for (UiVertex& corner : polygon.Corners()) {
        corner.Position = place.ToPixels(corner.Position);
    }
    polygon.ClipTo(place.Clip);

    UiFill fill = patch.Fill;
    // Without a texture the final alpha, tint included, decides the kind, whatever the patch says.
    // A textured fill keeps its own.
    if (!fill.Texture) {
        fill.What = color.A == FullAlpha ? UiFill::Kind::Opaque : UiFill::Kind::Translucent;
    }
    // An opaque polygon over the whole screen hides what was painted before it, so the list starts
    // again from here.
    if (fill.What == UiFill::Kind::Opaque && polygon.Fills(m_Screen)) {
        m_List.Clear();
        m_CoversScreen = true;
    }
    m_List.Add(fill, polygon.Corners());
}

} // namespace Orvanel
