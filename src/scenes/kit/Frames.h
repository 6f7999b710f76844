#pragma once

#include "scenes/kit/Buttons.h"

// What whole screens stand in. Both frames are made shown: hide their `Root` until they are wanted.

namespace Orvanel::Kit {

struct ModalLook {
    std::string Title;
    Vec2 Size{860, 900};
    Orvanel::Tone Tone = Tone::Purple;
    /// The name of the close button in the header; empty for none.
    std::string CloseName = "close";
};

struct ModalParts {
    /// Covers the parent, dims it and stops the pointer.
    SceneObject& Root;
    /// The card with all that is on it: the thing to scale in.
    SceneObject& Card;
    /// The room below the title.
    SceneObject& Body;
    Text& Title;
    Button* Close = nullptr;
};

/// A card under a coloured header, in the middle of the dimmed screen.
ModalParts Modal(SceneObject& parent, const std::string& name, const ModalLook& look);

struct SideScreenLook {
    std::string Title;
    Sprite Icon;
    Orvanel::Tone Tone = Tone::Purple;
    /// Transparent lets the 3D scene show; the pointer is stopped all the same.
    Color Ground = Theme::Backdrop;
};

struct SideScreenParts {
    SceneObject& Root;
    /// The room below the title bar, which is Theme::TitleBarHeight high.
    SceneObject& Body;
    Text& Title;
    /// Named "close", at the bar's right end.
    Button& Close;
};

/// A whole screen under a title bar.
SideScreenParts SideScreen(SceneObject& parent, const std::string& name, const SideScreenLook& look);

} // namespace Orvanel::Kit
