#pragma once

#include "platform/base/Handle.h"

namespace Orvanel {

class Image;
class LocalAdMediation;
class SceneObject;
class Text;

/// The screen that stands in for a rewarded video. It covers everything and holds the game still while the local ad
/// mediation plays one. Not a component, since those stand still with the game.
class VideoStandIn final {
public:
    /// Call it before every frame.
    void Refresh();

private:
    void Build(SceneObject& screen, LocalAdMediation& ads);

    Handle<SceneObject> m_Screen;
    Handle<Text> m_Countdown;
    Handle<Image> m_Progress;
};

} // namespace Orvanel
