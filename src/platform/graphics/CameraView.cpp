/*
 * Maps world positions and object matrices into one camera's picture, subtracting the eye before
 * the projection is applied.
 */
#include "platform/graphics/CameraView.h"

#include "platform/graphics/Lens.h"

namespace Orvanel {

bool CameraView::Sees(int layer) const {
    return (LayerMask & LayerBit(layer)) != 0;
}

Mat4 CameraView::EyeRelative(const Mat4& localToWorld) const {
    Mat4 relative = localToWorld;
    // The zero leaves the matrix's own w as it was.
    relative[3] -= Vec4(Eye, 0.0f);
    return relative;
}

Vec3 CameraView::ToScreen(Vec3 world) const {
    const Vec4 clip = EyeRelativeToClip * Vec4(world - Eye, 1.0f);
    return {(Vec2(clip) / clip.w + 1.0f) * Size / 2.0f, glm::dot(world - Eye, Forward)};
}

float CameraView::PixelsPerUnit(Vec3 world) const {
    const float distance = glm::dot(world - Eye, Forward);
    return distance > 0.0f ? Zoom / (Orthographic ? 1.0f : distance) : 0.0f;
}

bool IsDrawable(const Mat4& matrix) {
    // A NaN or infinity in any column carries through the sum, so one check covers the upper three
    // rows.
    return IsFinite(Vec3(matrix[0] + matrix[1] + matrix[2] + matrix[3]));
}

} // namespace Orvanel
