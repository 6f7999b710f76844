/*
 * Builds one hidden modal card per offer and hands them to the GUI manager. Offers is the table:
 * BuildPopUps walks it, and BuildPopUp turns a row into a card, with a PopUpPanel on its root that
 * gets the parts it handles and the click subscriptions. The PopUpManager is put on an object of
 * its own, outside the cards' parent.
 */
#include "scenes/dialogs/Dialogs.h"

#include "scenes/kit/Kit.h"
#include "screens/GuiManager.h"
#include "screens/popups/PopUpManager.h"
#include "screens/popups/PopUpPanel.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

struct Offer {
    PopUpType Type;
    // Plain pointers do here because the rows hold string literals, which live as long as the
    // program; text made at run time would need std::string.
    const char* Title;
    const char* Line;
    Sprite Picture;
    // The qualified type is needed: the member takes over the type's name within the struct, and
    // compilers may reject the unqualified form.
    Orvanel::Tone Tone;
};

/// In the order of PopUpType.
std::vector<Offer> Offers() {
    return {
        {PopUpType::Income, "Income boost", "Earn 3X coins\nfor 30 seconds", Icons::IncomeBoost(), Tone::Gold},
        {PopUpType::Speed, "Speed boost", "Draw and earn much faster\nfor 30 seconds", Icons::SpeedBoost(), Tone::Blue},
        {PopUpType::Merge, "Free merge", "Merge three more pens\ninto a stronger one", Icons::Merge(), Tone::Orange},
        {PopUpType::Gradient, "Rainbow pen", "A special pen earns\nextra for a while", Icons::RainbowPen(), Tone::Pink},
        {PopUpType::ExtraMergedPen, "Extra pen", "Get another pen like\nthe one you just merged", Icons::Pen(),
         Tone::Teal},
        {PopUpType::DrawType, "New pattern", "Switch your machine\nto this pattern", Icons::DrawTypes(), Tone::Purple},
    };
}

PopUpPanel& BuildPopUp(SceneObject& parent, const Offer& offer) {
    const auto modal =
        Kit::Modal(parent, fmt::format("popup-{}", ToString(offer.Type)),
                   {.Title = offer.Title, .Size = {860, 1130}, .Tone = offer.Tone, .CloseName = "popup-cross"});
    modal.Root.Hide();
    auto& panel = modal.Root.Add<PopUpPanel>();
    panel.PopUpType = offer.Type;
    panel.InnerPanel = modal.Card;

    // Glow, plate and picture share this centre and shrink from 500 to 330 to 270, so the plate
    // edges the picture and the rays reach past both.
    const Vec2 middle(0, -230);
    panel.Glow = Kit::Picture(modal.Body, "popup-glow", Place::Top(middle, {500, 500}), Icons::GlowRays(),
                              Theme::ColorOf(offer.Tone))
                     .Object();
    Kit::Picture(modal.Body, "popup-plate", Place::Top(middle, {330, 330}), Surfaces::Disc());
    panel.RewardedImage = Kit::Icon(modal.Body, Place::Top(middle, {270, 270}), offer.Picture);
    Kit::Label(modal.Body, "popup-text", Place::BottomBand(330, 140), offer.Line, Theme::Body.Sized(52));

    panel.AcceptButtonObj = Kit::ChunkyButton(modal.Body, "popup-accept", Place::Bottom({0, 220}, {540, 170}),
                                              {.Tone = Tone::Purple, .Icon = Icons::Video(), .Label = "Get it"})
                                .OnClick(panel, &PopUpPanel::Claim)
                                .Object;
    panel.CloseButtonObj = Kit::ChunkyButton(modal.Body, "popup-close", Place::Bottom({0, 60}, {400, Theme::TouchSize}),
                                             {.Tone = Tone::White, .Label = "No thanks", .FontSize = Theme::BodyFont})
                               .OnClick(panel, &PopUpPanel::Close)
                               .Object;
    modal.Close->Clicked.Subscribe(&panel, &PopUpPanel::Close);
    panel.CloseXButtonObj = modal.Close->Object();
    // Both ways to close start hidden, so a card offers just the accept button until they are
    // shown through the panel's handles.
    panel.CloseButtonObj->Hide();
    panel.CloseXButtonObj->Hide();
    return panel;
}

} // namespace

void BuildPopUps(GuiManager& gui, SceneObject& parent) {
    SceneObject::Create("PopUpManager").Add<PopUpManager>();
    for (const Offer& offer : Offers()) {
        gui.PopUpPanels.emplace_back(BuildPopUp(parent, offer));
    }
}

} // namespace Orvanel
