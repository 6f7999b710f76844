#pragma once

#include "platform/base/Handle.h"
#include "platform/ui/UiPlace.h"
#include "platform/ui/draw/DrawList.h"

namespace Orvanel {

class Canvas;
class Font;
class SpriteStore;

/// A straight cut: what lies on the side that the normal points to is kept.
struct Cut {
    Vec2 Point{0};
    Vec2 Normal{0};
};

/// A filled rectangle in a UI object's own frame.
struct Patch {
    Box2 Box;
    Orvanel::Color Color;
    UiFill Fill;
    Box2 Uv;
    Vec2 Edge{0};

    /// The part of it within a box, with the same texels at the same places.
    Patch Cropped(const Box2& box) const;
};

/// Turns the shown UI into a draw list.
class UiPainter final {
public:
    UiPainter(Orvanel::Font& font, SpriteStore& sprites) : m_Font(font), m_Sprites(sprites) {}

    /// The texts in the world, then the canvases.
    void PaintFrame();
    const DrawList& List() const { return m_List; }
    /// The last frame painted every pixel of the screen with something opaque.
    bool CoversScreen() const { return m_CoversScreen; }

    Orvanel::Font& Font() const { return m_Font; }
    SpriteStore& Sprites() const { return m_Sprites; }

    /// Paints a patch as the place moves, tints and clips it. Without a texture it is a plain colour.
    void Paint(const UiPlace& place, const Patch& patch, std::span<const Cut> cuts = {});

private:
    void RehearseNewCanvases();

    Orvanel::Font& m_Font;
    SpriteStore& m_Sprites;
    DrawList m_List;
    std::vector<Handle<Canvas>> m_Rehearsed;
    Box2 m_Screen;
    bool m_CoversScreen = false;
};

} // namespace Orvanel
