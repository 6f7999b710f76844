#pragma once

#include "platform/engine/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

namespace Orvanel {

/// An engine with one empty canvas on a screen of 540 by 960: two canvas units to the pixel.
class UiFixture : public testing::Test {
protected:
    UiFixture() { Canvas::AddTo(Root); }

    static SceneObject& Box(SceneObject& parent, std::string name, Vec2 center, Vec2 size) {
        SceneObject& box = parent.AddChild(std::move(name));
        box.Rect() = {.AnchoredPosition = center, .SizeDelta = size};
        return box;
    }

    static Vec2 PixelOf(Vec2 canvasPoint) {
        return Screen::Current().Size() * 0.5f + canvasPoint * Canvas::PixelsPerUnit();
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Game.Step(1.0f / 60);
        }
    }

    void Press(Vec2 canvasPoint) {
        InputQueue::PressPointer(PixelOf(canvasPoint));
        Step();
    }

    void Move(Vec2 canvasPoint) {
        InputQueue::MovePointer(PixelOf(canvasPoint));
        Step();
    }

    void Release() {
        InputQueue::ReleasePointer(Input::PointerPosition());
        Step();
    }

    Engine Game{1};
    SceneObject& Root = SceneObject::Create("canvas");
};

} // namespace Orvanel
