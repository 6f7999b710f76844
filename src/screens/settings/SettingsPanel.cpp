/*
 * Applies the stored switches at creation and animates the settings screen in. Reading a
 * preference and clicking a switch both end in the same setter, which keeps the member, the
 * picture, the label and the registry in step.
 */
#include "screens/settings/SettingsPanel.h"

#include "core/Registry.h"
#include "platform/animation/Animate.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvanel {
namespace {

constexpr float ScaleInSeconds = 0.3f;

} // namespace

// Not left to the start, which waits for the screen to be opened: the switches hold from the first frame.
void SettingsPanel::OnCreate() {
    ReadVibrationPrefs();
    ReadSoundPrefs();
    VersionText->SetText("v" + Services::Get().App->Version());
}

void SettingsPanel::InitPanel() {
    // A scale-in that is still running would overwrite the 0 on its next step, so it is stopped
    // first.
    Animate::Kill(*SettingsContainer);
    SettingsContainer->SetLocalScale(0);
}

void SettingsPanel::Show() {
    Object().Show();
    InitPanel();
    // OutBack overshoots full size a little before settling at 1.
    Animate::Scale(*SettingsContainer, 1, ScaleInSeconds).SetEase(Ease::OutBack);
}

void SettingsPanel::Close() {
    Object().Hide();
    InitPanel();
}

void SettingsPanel::SetSoundOn(bool on) {
    m_SoundOn = on;
    ShowSwitch(*SoundButton, *SoundText, on);
    // Sound is switched through the volume, 1 or 0. The vibration setter calls no service and only
    // records the choice.
    Services::Get().Audio->SetVolume(on ? 1 : 0);
    Registry::SoundEnabled.Set(on);
}

void SettingsPanel::SetVibrationOn(bool on) {
    m_VibrationOn = on;
    ShowSwitch(*VibrationButton, *VibrationText, on);
    Registry::VibrationEnabled.Set(on);
}

void SettingsPanel::ReadSoundPrefs() {
    // The setter writes the value it was just given back to the registry, which leaves the stored
    // choice unchanged.
    SetSoundOn(Registry::SoundEnabled());
}

void SettingsPanel::ReadVibrationPrefs() {
    SetVibrationOn(Registry::VibrationEnabled());
}

void SettingsPanel::PrivacyUrl() {
    Services::Get().Links->Open(Services::Get().App->Settings().PrivacyUrl);
}

void SettingsPanel::ShowSwitch(Image& button, Text& label, bool on) const {
    button.SetSprite(on ? OnSprite : OffSprite);
    label.SetText(on ? "ON" : "OFF");
}

} // namespace Orvanel
