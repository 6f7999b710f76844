/*
 * Builds the hidden settings card and links it to a SettingsPanel. AddSwitchRow makes one row and
 * returns the button's parts; BuildSettings subscribes the click and stores the background and
 * label in the panel, which gives it access to the look and word of a switch. The cross goes to
 * the GuiManager rather than to the panel.
 */
#include "scenes/dialogs/Dialogs.h"

#include "scenes/kit/Kit.h"
#include "screens/GuiManager.h"
#include "screens/settings/SettingsPanel.h"

namespace Orvanel {
namespace {

constexpr float RowHeight = 170;

Kit::ButtonParts AddSwitchRow(SceneObject& body, int row, const std::string& name, Sprite icon, std::string caption) {
    // Row 0 starts at 10 and row 1 at 10 + 170 + Gap, so rows numbered from 0 stack with a gap
    // between them.
    const RectTransform place = Place::TopBand(10 + static_cast<float>(row) * (RowHeight + Theme::Gap), RowHeight);
    SceneObject& panel = Kit::Panel(body, name + "-row", place).Object();
    Kit::Icon(panel, Place::Left({90, 0}, {110, 110}), std::move(icon));
    // The right inset clears the switch: centred 140 in and 230 wide, it reaches 140 + 115 = 255,
    // and 270 leaves 15 between.
    Kit::Label(panel, name + "-caption", Place::Fill({175, 0, 270, 0}), std::move(caption),
               Theme::Heading.Aligned(TextAlign::Left));
    return Kit::ChunkyButton(panel, name, Place::Right({-140, -4}, {230, 130}), {.Label = "ON"});
}

} // namespace

void BuildSettings(GuiManager& gui, SceneObject& parent) {
    const auto modal =
        Kit::Modal(parent, "settings-screen", {.Title = "Settings", .Size = {860, 820}, .Tone = Tone::Blue});
    modal.Root.Hide();
    modal.Close->Clicked.Subscribe(&gui, &GuiManager::OnSettingsCloseClicked);

    auto& panel = modal.Root.Add<SettingsPanel>();
    panel.SettingsContainer = modal.Card;
    panel.OnSprite = Surfaces::Button(Tone::Green);
    panel.OffSprite = Surfaces::InactiveButton();

    const auto sound =
        AddSwitchRow(modal.Body, 0, "sound", Icons::Sound(), "Sound").OnClick(panel, &SettingsPanel::OnSoundClicked);
    panel.SoundButton = sound.Background;
    panel.SoundText = sound.Label;

    const auto vibration = AddSwitchRow(modal.Body, 1, "vibration", Icons::Vibration(), "Vibration")
                               .OnClick(panel, &SettingsPanel::OnVibrationClicked);
    panel.VibrationButton = vibration.Background;
    panel.VibrationText = vibration.Label;

    Kit::ChunkyButton(
        modal.Body, "privacy", Place::Bottom({0, 140}, {520, 130}),
        {.Tone = Tone::Blue, .Icon = Icons::Lock(), .Label = "Privacy policy", .FontSize = Theme::BodyFont})
        .OnClick(panel, &SettingsPanel::PrivacyUrl);
    panel.VersionText = Kit::Label(modal.Body, "version", Place::BottomBand(0, 56), "", Theme::Caption);
    gui.SettingsPanel = panel;
}

} // namespace Orvanel
