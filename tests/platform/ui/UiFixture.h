/*
 * Gives interface tests a canvas and a pointer that speaks in canvas units. The origin is the
 * centre of the screen, and each pointer call queues one event and runs one frame, so its effects
 * can be checked on return.
 */
#pragma once

#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace Orvanel {

/// An engine with one empty canvas on a screen of 540 by 960: two canvas units to the pixel.
class UiFixture : public EngineFixture {
protected:
    UiFixture() { Canvas::AddTo(Root); }

    static SceneObject& Box(SceneObject& parent, std::string name, Vec2 center, Vec2 size) {
        SceneObject& box = parent.AddChild(std::move(name));
        box.Rect() = {.AnchoredPosition = center, .SizeDelta = size};
        return box;
    }

    static Vec2 PixelOf(Vec2 canvasPoint) {
        // On the 540 by 960 screen, (300, 300) becomes (270 + 150, 480 + 150) = (420, 630).
        return Screen::Current().Size() * 0.5f + canvasPoint * Canvas::PixelsPerUnit();
    }

    void Press(Vec2 canvasPoint) {
        InputQueue::PressPointer(PixelOf(canvasPoint));
        Frames(1);
    }

    void Move(Vec2 canvasPoint) {
        InputQueue::MovePointer(PixelOf(canvasPoint));
        Frames(1);
    }

    void Release() {
        // Lets go wherever the last Press or Move left the pointer.
        InputQueue::ReleasePointer(Input::PointerPosition());
        Frames(1);
    }

    SceneObject& Root = SceneObject::Create("canvas");
};

} // namespace Orvanel
