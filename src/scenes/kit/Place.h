#pragma once

#include "platform/scene/Transform.h"
#include "platform/ui/Insets.h"

/// Where a UI object goes in its parent. The pivot is always the object's centre, so it scales and turns in place.

namespace Orvanel::Place {

/// `offset` leads from the anchor to the object's centre, x right and y up: Top({0, -100}, size) is centred 100 below
/// the top edge.
inline RectTransform At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {.AnchorMin = anchor, .AnchorMax = anchor, .AnchoredPosition = offset, .SizeDelta = size};
}

inline RectTransform Center(Vec2 offset, Vec2 size) {
    return At({0.5f, 0.5f}, offset, size);
}
inline RectTransform Top(Vec2 offset, Vec2 size) {
    return At({0.5f, 1}, offset, size);
}
inline RectTransform Bottom(Vec2 offset, Vec2 size) {
    return At({0.5f, 0}, offset, size);
}
inline RectTransform Left(Vec2 offset, Vec2 size) {
    return At({0, 0.5f}, offset, size);
}
inline RectTransform Right(Vec2 offset, Vec2 size) {
    return At({1, 0.5f}, offset, size);
}
inline RectTransform TopLeft(Vec2 offset, Vec2 size) {
    return At({0, 1}, offset, size);
}
inline RectTransform TopRight(Vec2 offset, Vec2 size) {
    return At({1, 1}, offset, size);
}
inline RectTransform BottomLeft(Vec2 offset, Vec2 size) {
    return At({0, 0}, offset, size);
}
inline RectTransform BottomRight(Vec2 offset, Vec2 size) {
    return At({1, 0}, offset, size);
}

/// A share of the parent, from one anchor to the other, less the insets.
inline RectTransform Span(Vec2 from, Vec2 to, Insets insets = {}) {
    const Vec2 shift(insets.Left - insets.Right, insets.Bottom - insets.Top);
    return {.AnchorMin = from, .AnchorMax = to, .AnchoredPosition = shift * 0.5f, .SizeDelta = -insets.Total()};
}

/// The whole parent, less the insets (left, bottom, right, top).
inline RectTransform Fill(Insets insets = {}) {
    return Span({0, 0}, {1, 1}, insets);
}

/// Across the parent's width, beginning `fromTop` below its top edge.
inline RectTransform TopBand(float fromTop, float height, float sideMargin = 0) {
    return Span({0, 1}, {1, 1}, {sideMargin, -fromTop - height, sideMargin, fromTop});
}

/// Across the parent's width, beginning `fromBottom` above its bottom edge.
inline RectTransform BottomBand(float fromBottom, float height, float sideMargin = 0) {
    return Span({0, 0}, {1, 0}, {sideMargin, fromBottom, sideMargin, -fromBottom - height});
}

/// One of `count` equal columns that fill the parent, with a gap between them.
inline RectTransform Column(int index, int count, float gap = 0) {
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    return Span({from, 0}, {to, 1}, {.Left = gap * from, .Right = gap * (1 - to)});
}

} // namespace Orvanel::Place
