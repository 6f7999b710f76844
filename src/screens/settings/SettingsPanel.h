#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace Orvanel {

class Image;
class Text;

/// The settings screen: the sound and vibration switches, the version and the privacy link. The switches are written
/// without a flush, so they are saved with the next action, pause or quit.
class SettingsPanel final : public Component {
public:
    // Set by the scene.
    Handle<Image> SoundButton;
    Handle<Image> VibrationButton;
    /// The body, which scales in.
    Handle<SceneObject> SettingsContainer;
    Sprite OnSprite;
    Sprite OffSprite;
    Handle<Text> SoundText;
    Handle<Text> VibrationText;
    Handle<Text> VersionText;

    void InitPanel();
    void Show();
    void Close();

    bool SoundOn() const { return m_SoundOn; }
    bool VibrationOn() const { return m_VibrationOn; }
    void SetSoundOn(bool on);
    void SetVibrationOn(bool on);
    void OnSoundClicked() { SetSoundOn(!m_SoundOn); }
    void OnVibrationClicked() { SetVibrationOn(!m_VibrationOn); }
    void ReadSoundPrefs();
    void ReadVibrationPrefs();

    void PrivacyUrl();

private:
    void OnCreate() override;
    void ShowSwitch(Image& button, Text& label, bool on) const;

    bool m_SoundOn = true;
    bool m_VibrationOn = true;
};

} // namespace Orvanel
