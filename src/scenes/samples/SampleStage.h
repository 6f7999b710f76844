#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "scenes/PlayScene.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvanel {

class PaintCanvas;

/// What a sample scene stands on: the managers, the coin and earnings displays, a title and a dock for its buttons.
class SampleStage final {
public:
    static constexpr Color LightGround = Color::Hex(0xfff6e6);
    static constexpr Color DarkGround = Color::Hex(0x172447);

    struct Action {
        std::string Name;
        std::string Label;
        std::function<void()> Run;
    };

    explicit SampleStage(std::string title);

    /// Covers the canvas.
    SceneObject& Screen() const { return m_Screen; }
    /// The room inside the dock.
    SceneObject& Dock() const { return m_Dock; }

    /// Looks at `target` from `offset` away, and takes in `radius` around it.
    void Aim(Vec3 target, Vec3 offset, float radius) const;
    /// A table for a drawing that reaches `radius` from `middle`, with a canvas on it and the camera aimed at it.
    PaintCanvas& AddTable(Vec3 middle, float radius, Color ground) const;
    /// Sizes a table's canvas and the view for a drawing of that radius.
    void Fit(PaintCanvas& canvas, float radius) const;
    /// Fills the dock with up to two rows of buttons.
    void AddButtons(std::vector<Action> actions) const;
    /// A label just above the dock.
    Text& AddReadout(std::string name, std::string text = {}) const;
    /// A line under the title that tells what to try.
    void AddHint(std::string text) const;
    /// Runs a piece of the sample's own staging in every frame.
    static void EveryFrame(std::function<void()> step);

private:
    PlayScene m_Scene;
    SceneObject& m_Screen;
    SceneObject& m_Dock;
};

/// The value after `value` in an enumeration whose last is `last`; then the first again.
template <typename Enum>
Enum NextOf(Enum value, Enum last) {
    return value == last ? Enum{} : static_cast<Enum>(static_cast<int>(value) + 1);
}

} // namespace Orvanel
