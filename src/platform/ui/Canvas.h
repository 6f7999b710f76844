#pragma once

#include "platform/graphics/Shown.h"

#include <vector>

namespace Orvanel {

/// The root of a tree of UI objects. Its rectangle covers the screen: 1080 units wide, as high as the screen's aspect
/// makes it, centred on the world's origin with y up. Children are drawn in order, each over the one before it, and a
/// canvas of a higher sort order over one of a lower. Canvases do not nest.
class Canvas final : public Shown<Canvas> {
public:
    static constexpr float Width = 1080;

    // Set by the scene.
    int SortOrder = 0;

    /// Makes an object a canvas whose rectangle can be measured at once, also while a scene is being built.
    static Canvas& AddTo(SceneObject& object, int sortOrder = 0);

    /// The rectangle of every canvas, in canvas units.
    static Vec2 Size();
    static float PixelsPerUnit();
    /// The shown canvases from back to front, fitted to the screen as it is now.
    static std::vector<Canvas*> BackToFront();

private:
    void OnEnable() override;
    void FitToScreen();
};

} // namespace Orvanel
