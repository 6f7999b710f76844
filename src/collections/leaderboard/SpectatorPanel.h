#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Orvanel {

class Image;
class Text;

/// The overlay of the spectator view: the watched player's rank and name beside a pulsing eye.
class SpectatorPanel final : public Component {
public:
    // Set by the scene.
    Handle<Image> EyeIcon;
    Handle<Text> RankText;
    Handle<Text> NameText;

    void SetPlayerSpecs(int rank, const std::string& playerName);
    void CloseSpectator();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Orvanel
