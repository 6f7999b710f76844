/*
 * Maps world points to texels and hands strokes to a drawing that is created by the first one. A
 * null drawing means a blank sheet, and Clear goes back to that state.
 */
#include "platform/graphics/PaintCanvas.h"

#include "platform/base/Numbers.h"

namespace Orvanel {
namespace {

/// In texels. A hair-thin brush still counts as this thick, so that rounding does not lift it off the sheet.
constexpr float LeastReach = 2.0f;

} // namespace

void PaintCanvas::Clear() {
    m_Drawing.reset();
    m_BlankColor = ClearColor;
}

void PaintCanvas::PaintLine(Vec3 from, Vec3 to, float radius, Color color) {
    Paint({Vec2(ToTexels(from)), Vec2(ToTexels(to)), radius * TexelsPerUnit(), color});
}

Color PaintCanvas::PaintAt(Vec3 world) {
    const Vec3 place = ToTexels(world);
    // Written as a negated range test so that NaN is turned away too. The upper bound is excluded
    // because texels are numbered from 0.
    if (!m_Drawing || !(place.x >= 0.0f && place.x < Side() && place.y >= 0.0f && place.y < Side())) {
        return Colors::Transparent;
    }
    const Bitmap::Pixel texel = m_Drawing->Texels().At(Truncate(place.x), Truncate(place.y));
    if (texel.A == 0) {
        return Colors::Transparent;
    }
    // The stored colour is already multiplied by alpha, so dividing restores it: 64 at alpha 128
    // is 0.5. The check above rules out a division by 0.
    const Vec3 straight = Vec3(texel.R, texel.G, texel.B) / static_cast<float>(texel.A);
    return {straight.r, straight.g, straight.b, static_cast<float>(texel.A) / Bitmap::Full};
}

float PaintCanvas::WorldSize() const {
    // Only the x scale counts, so the object must be scaled evenly.
    return Size * Object().Scale().x;
}

float PaintCanvas::TexelsPerUnit() const {
    return Side() / WorldSize();
}

Vec3 PaintCanvas::ToTexels(Vec3 world) const {
    const Vec3 local = Object().ToLocal(world) / Size;
    // Local places run from -0.5 to 0.5; on a side of 1024 texels the centre lands on 512. Height
    // uses the same unit, so distances can be measured in all three directions.
    return Side() * Vec3(local.x + 0.5f, local.z + 0.5f, local.y);
}

bool PaintCanvas::Meets(Vec3 centre, float radius) const {
    // Clamping gives the sheet's nearest point to the centre, at height 0.
    const Vec3 nearest{glm::clamp(Vec2(centre), 0.0f, Side()), 0.0f};
    return glm::distance(centre, nearest) <= std::max(radius, LeastReach);
}

void PaintCanvas::Paint(const StrokeSegment& segment) {
    if (!m_Drawing) {
        m_Drawing = std::make_shared<Drawing>(Resolution);
    }
    m_Drawing->Add(segment);
}

float PaintCanvas::Side() const {
    // An existing drawing keeps its own resolution, so a new setting counts only after a Clear.
    return static_cast<float>(m_Drawing ? m_Drawing->Resolution() : Drawing::UsableResolution(Resolution));
}

} // namespace Orvanel
