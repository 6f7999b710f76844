/*
 * Carries a rating from the pressed star to the callback and the analytics. Pressing a star stores
 * its index and enables the submit button; submitting shows the thanks and delays the hand-over,
 * which closing the panel cancels.
 */
#include "screens/rating/RateusPanel.h"

#include "core/analytics/Analytics.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvanel {
namespace {

constexpr float ThanksSeconds = 1;
constexpr Color ActiveLabel = Color::Hex(0x007afb);
constexpr Color InactiveLabel = Color::Hex(0x646464);

} // namespace

void RateusPanel::Open() {
    // A submission that is still waiting out its thanks stands: the player did rate.
    for (const Handle<Button>& star : StarButtons) {
        // The buttons outlive one opening, so without this each reopening would add another
        // handler per star.
        star->Clicked.Clear();
        star->Clicked.Subscribe([this, star] { OnStarPressed(*star); });
    }
    LightStars(0);
    ActiveSubmitButton(false);
    ActivateSubmitTexts(false);
    Object().Show();
    OnRatingGiven = nullptr;
    m_ActionSubmitted = false;
}

void RateusPanel::Close() {
    CancelCall(&RateusPanel::Submit);
    OnRatingGiven = nullptr;
    Object().Hide();
}

void RateusPanel::OnStarPressed(const Button& button) {
    // Finds the star by address. The third one gives index 2, lights three stars and later becomes
    // rating 3.
    const auto star = std::ranges::find(StarButtons, &button, &Handle<Button>::Get);
    m_PressedIndex = static_cast<int>(star - StarButtons.begin());
    LightStars(m_PressedIndex + 1);
    ActiveSubmitButton(true);
}

void RateusPanel::OnSubmitButtonPressed() {
    ActivateSubmitTexts(true);
    // The first press finds false and starts the wait. A second one submits at once, and the Close
    // inside Submit cancels the waiting call, so the rating is not sent twice.
    if (std::exchange(m_ActionSubmitted, true)) {
        Submit();
    } else {
        CallLater(ThanksSeconds, &RateusPanel::Submit);
    }
}

void RateusPanel::OnCancelButtonPressed() {
    Close();
    Analytics::Instance()->SendRateCancel();
}

void RateusPanel::ActiveSubmitButton(bool active) {
    SubmitButton->SetInteractable(active);
    SubmitButton->Object().GetInChildren<Text>()->SetColor(active ? ActiveLabel : InactiveLabel);
}

void RateusPanel::ActivateSubmitTexts(bool active) {
    ThankyouText->Object().SetActive(active);
    EnjoyingText->Object().SetActive(!active);
    RateText->Object().SetActive(!active);
}

void RateusPanel::LightStars(int count) {
    for (int i = 0; i < Count(StarButtons); ++i) {
        StarButtons[i]->Object().Get<Image>()->SetSprite(i < count ? PressedSprite : UnpressedSprite);
    }
}

void RateusPanel::Submit() {
    const int rating = m_PressedIndex + 1;
    // Copied first, because Close clears the member. The panel is thus already hidden when the
    // callback runs.
    const std::function<void(int)> given = OnRatingGiven;
    Close();
    if (given) {
        given(rating);
    }
    Analytics::Instance()->SendRateSubmit(rating);
}

} // namespace Orvanel
