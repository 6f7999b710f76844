#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Theme.h"

#include <functional>

namespace Orvanel::Kit {

/// What a chunky button shows. With both an icon and a label, they stand side by side, centred together.
struct ButtonLook {
    Orvanel::Tone Tone = Tone::Green;
    Sprite Icon;
    std::string Label;
    float FontSize = Theme::LargeFont;
    /// The icon stands above the label instead.
    bool Stacked = false;
};

struct ButtonParts {
    SceneObject& Object;
    Orvanel::Button& Button;
    /// On the button's own object.
    Image& Background;
    /// The top of the button, without its lip: put further pieces here.
    SceneObject& Face;
    /// None without an icon, or when it stands beside the label (whose LeadingIcon it then is).
    Image* Icon = nullptr;
    Text* Label = nullptr;

    /// Subscribes a component's operation to the click.
    template <typename Receiver, typename Handler>
    ButtonParts OnClick(Receiver& receiver, Handler handler) const {
        Button.Clicked.Subscribe(&receiver, handler);
        return *this;
    }
};

ButtonParts ChunkyButton(SceneObject& parent, std::string name, const RectTransform& place, const ButtonLook& look);
/// Furnishes an object that already exists, as a Template must.
ButtonParts MakeChunkyButton(SceneObject& object, const ButtonLook& look);

/// Round, in a square place. A caption hangs over its lower edge.
ButtonParts IconButton(SceneObject& parent, std::string name, const RectTransform& place, Sprite icon,
                       Tone tone = Tone::White, std::string caption = {});
ButtonParts CloseButton(SceneObject& parent, const RectTransform& place, std::string name = "close");

/// A chunky button in its resting colour with a `Selected` face, hidden at first, that covers it while it is chosen.
struct TabParts : ButtonParts {
    SceneObject& Selected;
};

TabParts Tab(SceneObject& parent, std::string name, const RectTransform& place, Sprite icon, std::string label,
             Tone selectedTone = Tone::Gold);

} // namespace Orvanel::Kit
