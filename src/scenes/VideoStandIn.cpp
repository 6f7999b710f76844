/*
 * Shows a full screen with a countdown while the local ad mediation plays a video, and freezes the
 * engine meanwhile. Refresh compares the mediation's state with whether the screen exists, and
 * builds or destroys the screen when the two differ, so each freeze is matched by one release.
 */
#include "scenes/VideoStandIn.h"

#include "platform/base/Numbers.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Template.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalAdMediation.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {

void VideoStandIn::Refresh() {
    // The cast gives null when there is no ad service or it is of another type; that counts as not
    // playing.
    auto* ads = dynamic_cast<LocalAdMediation*>(Services::Get().Ads.get());
    const bool playing = ads && ads->IsPlaying();
    if (playing && !m_Screen) {
        // Build must have run by the time this returns, since it sets the countdown and the
        // progress that are used further down in the same call.
        m_Screen = Template{"video-stand-in", [&](SceneObject& screen) { Build(screen, *ads); }}.Instantiate();
        Engine::Current().SetFrozen(true);
    } else if (!playing && m_Screen) {
        m_Screen->Hide();
        m_Screen->Destroy();
        Engine::Current().SetFrozen(false);
    }
    if (playing) {
        // Rounded up, so 4.2 seconds show as 5 and 0 appears only when no time is left.
        m_Countdown->SetText(std::to_string(Truncate(std::ceil(ads->SecondsLeft()))));
        // The share that is left, so the dial empties as time runs.
        m_Progress->SetFillAmount(ads->SecondsLeft() / LocalAdMediation::VideoSeconds);
    }
}

void VideoStandIn::Build(SceneObject& screen, LocalAdMediation& ads) {
    screen.KeepAcrossScenes();
    Canvas::AddTo(screen, MaxInt);
    Kit::Blocker(screen, "video-ground", Theme::Ink);

    Kit::Icon(screen, Place::Center({0, 540}, {200, 200}), Icons::Video());
    Kit::Label(screen, "video-title", Place::Center({0, 380}, {900, 110}), "Rewarded video", Theme::Title);
    Kit::Label(screen, "video-note", Place::Center({0, 250}, {860, 130}),
               "This screen stands in for an advert.\nWait to the end for your reward.",
               Theme::Body.Colored(Theme::Backdrop));

    // Three discs lie on each other. The face is 350 wide on a dial of 420, so the progress shows
    // as a ring (420 - 350) / 2 = 35 wide.
    SceneObject& dial = Kit::Group(screen, "video-dial", Place::Center({0, -90}, {420, 420}));
    Kit::Picture(dial, "track", Place::Fill(), Surfaces::Disc(), Theme::SoftInk);
    m_Progress = Kit::Picture(dial, "progress", Place::Fill(), Surfaces::Disc(), Theme::CoinGold);
    m_Progress->Fill = Image::FillMode::Radial;
    Kit::Picture(dial, "face", Place::Center({0, 0}, {350, 350}), Surfaces::Disc(), Theme::Ink);
    m_Countdown = Kit::Label(dial, "video-countdown", Place::Center({0, 0}, {260, 260}), "", Theme::Light.Sized(190));

    // The click goes to the mediation alone; the screen comes down in the Refresh that finds
    // nothing playing.
    Kit::ChunkyButton(screen, "video-skip", Place::Center({0, -470}, {420, 150}),
                      {.Tone = Tone::Red, .Icon = Icons::ArrowRight(), .Label = "Skip"})
        .OnClick(ads, &LocalAdMediation::Skip);
    Kit::Label(screen, "video-skip-note", Place::Center({0, -590}, {800, 60}), "Skipping gives no reward",
               Theme::Caption.Colored(Theme::Backdrop));
}

} // namespace Orvanel
