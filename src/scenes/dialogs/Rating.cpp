/*
 * Builds the hidden card that asks for a star rating and gives its parts to a RateusPanel. The
 * panel is added to the root early, as the texts, stars and buttons below are stored in its fields
 * or subscribed to its methods. The cross and the later button call the same method.
 */
#include "scenes/dialogs/Dialogs.h"

#include "scenes/kit/Kit.h"
#include "screens/GuiManager.h"
#include "screens/rating/RateusPanel.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

constexpr int StarCount = 5;

} // namespace

void BuildRating(GuiManager& gui, SceneObject& parent) {
    const auto modal =
        Kit::Modal(parent, "rating-screen", {.Title = "Rate us", .Size = {860, 940}, .Tone = Tone::Gold});
    modal.Root.Hide();
    auto& panel = modal.Root.Add<RateusPanel>();
    modal.Close->Clicked.Subscribe(&panel, &RateusPanel::OnCancelButtonPressed);

    Kit::Icon(modal.Body, Place::Top({0, -120}, {220, 220}), Icons::App());
    panel.EnjoyingText =
        Kit::Label(modal.Body, "rate-question", Place::TopBand(250, 80), "Enjoying Orvanel?", Theme::Heading);
    panel.RateText = Kit::Label(modal.Body, "rate-hint", Place::TopBand(325, 60), "Tap a star to rate it");
    // It takes the room of the question and the hint together: they run from 250 to 325 + 60 =
    // 385, and 250 + 135 is 385 too.
    panel.ThankyouText = Kit::Label(modal.Body, "rate-thanks", Place::TopBand(250, 135), "Thank you!",
                                    Theme::Heading.Sized(Theme::TitleFont));

    panel.PressedSprite = Icons::StarOn();
    panel.UnpressedSprite = Icons::StarOff();
    SceneObject& stars = Kit::Group(modal.Body, "stars", Place::BottomBand(185, 140, 20));
    for (int i = 0; i < StarCount; ++i) {
        const Image& star =
            Kit::Picture(stars, fmt::format("star-{}", i + 1), Place::Column(i, StarCount, 12), Icons::StarOff());
        // Added in the order of their numbers, so index 0 is star-1; a star's index is one less
        // than the rating it stands for.
        panel.StarButtons.emplace_back(star.Object().Add<Button>());
    }

    SceneObject& buttons = Kit::Group(modal.Body, "rate-buttons", Place::BottomBand(0, 145));
    Kit::ChunkyButton(buttons, "rate-later", Place::Column(0, 2, Theme::Gap), {.Tone = Tone::White, .Label = "Later"})
        .OnClick(panel, &RateusPanel::OnCancelButtonPressed);
    panel.SubmitButton = Kit::ChunkyButton(buttons, "rate-submit", Place::Column(1, 2, Theme::Gap),
                                           {.Tone = Tone::White, .Icon = Icons::Check(), .Label = "Submit"})
                             .OnClick(panel, &RateusPanel::OnSubmitButtonPressed)
                             .Button;
    gui.RateusPanel = panel;
}

} // namespace Orvanel
