/*
 * Builds the two leaderboard screens, a scrolling list of ranks and an overlay for watching one
 * player, and leaves both hidden. Each builder puts a panel component on the root of its screen,
 * hands it the pieces it works with and subscribes it to the screen's close button. The texts that
 * carry a player's data start empty. Rows are not made here: the list's panel receives BuildRow as
 * a template, and a row finds its own rank when it is built.
 */
#include "scenes/leaderboard/Leaderboard.h"

#include "collections/leaderboard/LeaderBoardHolder.h"
#include "collections/leaderboard/LeaderBoardPanel.h"
#include "collections/leaderboard/SpectatorPanel.h"
#include "platform/base/Numbers.h"
#include "scenes/kit/Kit.h"
#include "screens/GuiManager.h"

#include <array>

namespace Orvanel {
namespace {

constexpr Vec2 RowSize{1016, 148};
constexpr float RowGap = 8;
constexpr float CardHeight = 220;
constexpr std::array Medals = {"leaderboard/medal-gold", "leaderboard/medal-silver", "leaderboard/medal-bronze"};

/// The rank stands on a medal for the first three, and on a plain disc below them.
Text& AddRankBadge(SceneObject& face, const std::string& name, int index) {
    // The index counts from 0, so ranks 1 to 3 find a medal, while rank 4 has index 3 and goes on
    // to the plain disc.
    if (HasIndex(Medals, index)) {
        Kit::Icon(face, Place::Left({84, 0}, {124, 124}), Sprite::Load(Medals[index]));
        // The number sits 13 units off the medal's centre, whereas on the disc below it shares the
        // centre.
        return Kit::Label(face, name, Place::Left({84, -13}, {64, 64}), "", Theme::Outlined.Sized(48));
    }
    Kit::Picture(face, "disc", Place::Left({84, 0}, {96, 96}), Surfaces::Disc(), Theme::Well);
    return Kit::Label(face, name, Place::Left({84, 0}, {82, 64}), "", Theme::Heading.Sized(Theme::BodyFont));
}

/// The rows are made in rank order, so a row's place among its siblings is its rank.
void BuildRow(SceneObject& row) {
    // The row is already a child of its parent here, so the count includes it and the first row
    // gets rank 1. This holds only while the parent contains nothing but rows and each is built
    // before the next is added.
    const int rank = row.Parent()->ChildCount();
    const std::string name = "rank-" + std::to_string(rank);
    row.SetName(name);

    auto& holder = row.Add<LeaderBoardHolder>();
    const auto button = Kit::MakeChunkyButton(row, {.Tone = Tone::White});
    button.OnClick(holder, &LeaderBoardHolder::ButtonClicked);
    holder.HolderImage = button.Background;
    // White repeats the tone the button was made in above, so the two have to change together.
    holder.NormalHolderSprite = Surfaces::Button(Tone::White);
    holder.PlayerHolderSprite = Surfaces::Button(Tone::Gold);

    holder.RankText = AddRankBadge(button.Face, name + "-place", rank - 1);
    // The insets keep the name clear of the badge on the left and of the money and the eye on the
    // right. Widening one of those means widening the matching inset.
    holder.NameText = Kit::Label(button.Face, name + "-name", Place::Fill({164, 16, 440, 16}), "",
                                 Theme::Heading.Sized(48).Aligned(TextAlign::Left));
    holder.MoneyText = Kit::PriceTag(button.Face, name + "-money", Place::Right({-282, 0}, {300, 80}), "",
                                     Theme::Heading.Sized(Theme::BodyFont).Aligned(TextAlign::Right));
    holder.EyeIcon = Kit::Icon(button.Face, Place::Right({-72, 0}, {80, 80}), Icons::Eye());
    button.Button.MainLabel = holder.MoneyText;
}

LeaderBoardPanel& BuildList(SceneObject& layer) {
    const auto screen = Kit::SideScreen(layer, "leaderboard-screen",
                                        {.Title = "Leaderboard", .Icon = Icons::Trophy(), .Tone = Tone::Blue});
    screen.Root.Hide();
    ScrollView& list = Kit::List(screen.Body, "leaderboard-list", Place::Fill(), RowSize, RowGap);

    auto& panel = screen.Root.Add<LeaderBoardPanel>();
    // BuildRow takes a rank from the number of children in its parent, so anything else added to
    // this content would shift the ranks.
    panel.Content = list.Content();
    panel.PlayerHolderPrefab = {"row", BuildRow};
    // The panel only announces the row, and the list scrolls to it, so the panel needs no link to
    // the scroll view.
    panel.PlayerRowShown.Subscribe(&list, &ScrollView::CenterOn);
    screen.Close.Clicked.Subscribe(&panel, &LeaderBoardPanel::CloseLeaderBoard);
    return panel;
}

/// A side screen without a ground: the replica shows through it, and nothing of the play screen can be tapped.
SpectatorPanel& BuildSpectatorOverlay(SceneObject& layer) {
    const auto screen =
        Kit::SideScreen(layer, "spectator", {.Title = "Watching", .Tone = Tone::Blue, .Ground = Colors::Transparent});
    screen.Root.Hide();
    auto& panel = screen.Root.Add<SpectatorPanel>();
    screen.Close.Clicked.Subscribe(&panel, &SpectatorPanel::CloseSpectator);

    // The offset and the height add up to SpectatorCardRoom less one gap: 300 - 220 leaves 80, of
    // which the gap is taken off to give the offset. The cameras use the same 300 as their bottom
    // inset, so a taller card needs a larger SpectatorCardRoom too.
    const RectTransform place = Place::BottomBand(SpectatorCardRoom - CardHeight - Theme::Gap, CardHeight, 90);
    SceneObject& card = Kit::Card(screen.Body, "spectator-card", place).Object();
    SceneObject& badge = Kit::Pill(card, "badge", Place::Left({150, 8}, {220, 120})).Object();
    panel.RankText = Kit::Label(badge, "spectator-rank", Place::Fill(Insets::All(20)), "",
                                Theme::Light.Sized(Theme::TitleFont).Colored(Theme::CoinGold));
    panel.NameText =
        Kit::Label(card, "spectator-name", Place::Fill({284, 46, 184, 30}), "", Theme::Heading.Sized(Theme::TitleFont));
    panel.EyeIcon = Kit::Icon(card, Place::Right({-104, 8}, {120, 120}), Icons::Eye());
    return panel;
}

} // namespace

void BuildLeaderboardScreens(SceneObject& layer, GuiManager& gui) {
    gui.LeaderBoardPanel = BuildList(layer);
    gui.SpectatorPanel = BuildSpectatorOverlay(layer);
}

} // namespace Orvanel
