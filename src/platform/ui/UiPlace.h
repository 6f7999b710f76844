#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace Orvanel {

class SceneObject;

/// Where a UI object lies on the screen, with what it inherits from the objects above it.
struct UiPlace {
    /// The object's pivot and its own axes, in screen pixels.
    Vec2 Origin{0};
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    /// The object's rectangle in its own frame.
    Box2 Bounds;
    /// The pixels that it may touch.
    Box2 Clip;
    Color Tint;
    /// Pixels to a canvas unit.
    float CanvasScale = 1;
    /// Inside a clipping view, an object out of sight is skipped together with its children.
    bool IsInView = false;
    /// The walk is to draw, so effects that must not move a hit area apply.
    bool IsForDrawing = false;

    /// The place of a canvas.
    static UiPlace OfScreen();
    UiPlace OfChild(const SceneObject& child) const;

    Vec2 ToPixels(Vec2 local) const { return Origin + AxisX * local.x + AxisY * local.y; }
    /// The upright box around the rectangle, unclipped.
    Box2 PixelBounds() const;
    float PixelsPerUnit() const { return glm::max(glm::length(AxisX), glm::length(AxisY)); }
    /// Scaled to nothing.
    bool IsCollapsed() const;
    bool Contains(Vec2 pixel) const;
    /// The nearest local point that lies on a pixel corner; the point itself while the object is scaled or turned.
    Vec2 Snap(Vec2 local) const;
    void ScaleAboutCenter(float factor);
};

} // namespace Orvanel
