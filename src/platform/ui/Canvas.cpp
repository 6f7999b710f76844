/*
 * Sizes canvases to the current screen and lists the shown ones in drawing order. The fit is
 * repeated at each listing, so a resized screen is picked up there.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Screen.h"

#include <algorithm>

namespace Orvanel {

Canvas& Canvas::AddTo(SceneObject& object, int sortOrder) {
    Canvas& canvas = object.Add<Canvas>();
    canvas.SortOrder = sortOrder;
    canvas.FitToScreen();
    return canvas;
}

Vec2 Canvas::Size() {
    // On a screen of 540 by 960 pixels a unit is 0.5 pixels, so the height is 1920 units.
    return {Width, Screen::Current().Size().y / PixelsPerUnit()};
}

float Canvas::PixelsPerUnit() {
    return std::max(Screen::Current().Size().x, 1.0f) / Width;
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases = AllShown();
    // Stable, so canvases of equal order keep their sequence from AllShown.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
    for (Canvas* canvas : canvases) {
        canvas->FitToScreen();
    }
    return canvases;
}

void Canvas::OnEnable() {
    FitToScreen();
    Shown::OnEnable();
}

void Canvas::FitToScreen() {
    Object().Rect() = {.SizeDelta = Size()};
}

} // namespace Orvanel
