/*
 * Builds the play screen's top bar out of kit pieces and stores the parts that change later in the
 * GUI manager, its play panel or its upgrade panel. The builders don't depend on one another, but
 * `gui.PlayPanel` must be set before all but `BuildSettingsButton`, and its `UpgradePanel` before
 * `BuildDisplays` and `BuildScreenButtons`. The countdowns, the art house button and its alert
 * start hidden. The empty groups only mark where the counter and the earnings go in each layout.
 */
#include "scenes/hud/TopBar.h"

#include "economy/TimerBehaviour.h"
#include "economy/UpgradePanel.h"
#include "scenes/kit/Kit.h"
#include "screens/GuiManager.h"
#include "screens/PlayPanel.h"

namespace Orvanel {

namespace {

constexpr float Edge = 24;
constexpr float FirstRowY = -86;
constexpr float SecondRowY = -218;
constexpr float RoundSize = 128;
constexpr float RoundStep = RoundSize + 22;
// The centre of a round button at the screen's edge: 24 + 64 = 88, which leaves `Edge` free beside
// it. The right side uses it negated.
constexpr float RoundX = Edge + RoundSize / 2;

constexpr float CounterHeight = 104;
constexpr float UsualCounterWidth = 400;
constexpr float LeaderboardCounterWidth = 370;
constexpr float CoinSize = 116;
constexpr float EarningsY = -192;
constexpr Vec2 EarningsSize{310, 84};
constexpr Color HeldEarnings = Color::Hex(0xb6f58a);

constexpr int CountdownCount = 3;
constexpr float CountdownSize = 92;
constexpr float CountdownStep = 112;

TimerBehaviour& BuildCountdown(SceneObject& parent, int index) {
    // Counts leftwards from the right edge: indices 0, 1 and 2 are centred at x = -80, -192 and
    // -304. Discs of 92 in steps of 112 stay 20 apart.
    const Vec2 offset(-Edge - CountdownStep / 2 - static_cast<float>(index) * CountdownStep, SecondRowY + 8);
    const std::string name = "countdown-" + std::to_string(index);
    SceneObject& display = Kit::Group(parent, name + "-display", Place::TopRight(offset, Vec2(CountdownSize)));
    display.Hide();

    auto& timer = display.Add<TimerBehaviour>();
    Kit::Picture(display, "disc", Place::Fill(), Surfaces::Disc());
    // The negative insets let the rays reach 14 beyond the disc on each side, 120 across in all.
    timer.Glow =
        Kit::Picture(display, "glow", Place::Fill(Insets::All(-14)), Icons::GlowRays(), Theme::CoinGold).Object();
    const auto icon = [&](Sprite sprite) {
        return &Kit::Icon(display, Place::Fill(Insets::All(10)), std::move(sprite));
    };
    // All three icons share one place, and nothing here hides any of them. An index into
    // `RewardImages` follows this order: income, speed, rainbow pen.
    timer.RewardImages = {icon(Icons::IncomeBoost()), icon(Icons::SpeedBoost()), icon(Icons::RainbowPen())};
    // The band runs from 36 below the disc's bottom edge to 8 above it. Its side margin of -6
    // widens it to 104, still less than the step of 112, so neighbouring texts keep apart.
    timer.Text = Kit::Label(display, name, Place::BottomBand(-36, 44, -6), "", Theme::Outlined.Sized(Theme::SmallFont));
    return timer;
}

} // namespace

void BuildDisplays(SceneObject& parent, GuiManager& gui) {
    UpgradePanel& panel = *gui.PlayPanel->UpgradePanel;
    const RectTransform place = Place::Top({0, EarningsY}, EarningsSize);
    Image& earnings = Kit::Picture(parent, "earnings-display", place, Surfaces::Card());
    panel.EarningTextBg = earnings;
    panel.EarningBGColor = HeldEarnings;
    // Its margins leave room for the text to swell while the screen is held.
    panel.EarningPerSecondText =
        Kit::Label(earnings.Object(), "earnings", Place::Fill({36, 18, 36, 2}), "0.00/秒", Theme::Heading.Sized(42));
    // The group takes the same rectangle as the earnings card, so the earnings have the same place
    // in both layouts until one of the two is changed.
    gui.CoinLayout.EarningPerSecond = earnings.Object();
    gui.CoinLayout.LBEarningPerSecondPos = Kit::Group(parent, "earnings-beside-leaderboard", place);

    // Spans x = -329 to -163 from the right edge; the settings button begins at -152, which leaves
    // 11 between them.
    SceneObject& level = Kit::Pill(parent, "level-display", Place::TopRight({-246, FirstRowY}, {166, 60})).Object();
    gui.PlayPanel->LevelText = Kit::Label(level, "level", Place::Fill({16, 4, 16, 4}), "", Theme::Light.Sized(30));

    for (int index = 0; index < CountdownCount; ++index) {
        // Each call appends, so building the displays twice for one panel would leave six
        // countdowns in the list.
        panel.TimerBehaviours.emplace_back(BuildCountdown(parent, index));
    }
}

void BuildCoinCounter(SceneObject& parent, GuiManager& gui) {
    // Both layouts share a centre and a height, so going from 400 to 370 draws each end in by 15.
    const auto place = [](float width) { return Place::Top({0, FirstRowY}, {width, CounterHeight}); };
    gui.CoinLayout.OrgCoinContainerRect = Kit::Group(parent, "counter-as-usual", place(UsualCounterWidth));
    gui.CoinLayout.LBCoinContainerPos =
        Kit::Group(parent, "counter-beside-leaderboard", place(LeaderboardCounterWidth));

    SceneObject& counter = Kit::Group(parent, "coin-counter", place(UsualCounterWidth));
    gui.CoinContainer = counter;
    SceneObject& pill = Kit::Pill(counter, "pill", Place::Fill(), Theme::Ink).Object();
    gui.CoinLayout.CoinContainerBG = pill;
    // A radius of half the counter's height, 52, makes the rim follow the pill's round ends.
    Kit::Picture(pill, "rim", Place::Fill(), Surfaces::Frame(CounterHeight / 2, 6), Theme::CoinGold);

    // Centred 48 from the counter's left end, the coin spans -10 to 106: it juts out 10 to the
    // left and 6 above and below. The text below starts at 116 and so clears it.
    SceneObject& coin =
        Kit::Icon(counter, Place::Left({CounterHeight / 2 - 4, 0}, Vec2(CoinSize)), Icons::Coin()).Object();
    gui.MoneyTargetTransform = coin;
    gui.PlayPanel->MoneyIcon = coin;
    gui.PlayPanel->MoneyText =
        Kit::Label(counter, "coins", Place::Fill({CoinSize, 8, 34, 8}), "0", Theme::Light.Sized(66));
}

void BuildScreenButtons(SceneObject& parent, GuiManager& gui) {
    constexpr Vec2 LeaderboardSize{264, 124};
    const auto leaderboard =
        Kit::ChunkyButton(parent, "leaderboard",
                          Place::TopLeft({Edge + LeaderboardSize.x / 2, FirstRowY - 4}, LeaderboardSize),
                          {.Tone = Tone::Blue, .Icon = Icons::Trophy(), .Label = "#100", .FontSize = 52})
            .OnClick(gui, &GuiManager::OpenLeaderBoard);
    // `Label` is set only because the look above has a non-empty label; with an empty one this
    // would dereference null. The kit had named the object "leaderboard-label".
    leaderboard.Label->Object().SetName("rank");
    gui.LeaderBoardButton = leaderboard.Object;
    gui.PlayPanel->UpgradePanel->LeaderboardRankText = leaderboard.Label;

    const auto place = [](float column) {
        return Place::TopLeft({RoundX + column * RoundStep, SecondRowY}, Vec2(RoundSize));
    };
    Kit::IconButton(parent, "shop", place(0), Icons::Shop(), Tone::White, "Shop")
        .OnClick(gui, &GuiManager::ShopOpenClick);

    const auto artHouse = Kit::IconButton(parent, "art-house", place(1), Icons::Gallery(), Tone::White, "Art house")
                              .OnClick(gui, &GuiManager::ArtHouseOpenClick);
    // The alert is a child of this button but is hidden on its own as well, so showing the button
    // doesn't bring up the alert.
    artHouse.Object.Hide();
    gui.PlayPanel->ArtButton = artHouse.Object;
    gui.ArtHouseButtonAlert =
        Kit::Picture(artHouse.Object, "art-house-alert", Place::TopRight({-12, -22}, Vec2(54)), Icons::Alert())
            .Object();
    gui.ArtHouseButtonAlert->Hide();
}

void BuildSettingsButton(SceneObject& parent, GuiManager& gui) {
    gui.SettingsButton = Kit::IconButton(parent, "settings", Place::TopRight({-RoundX, FirstRowY - 4}, Vec2(RoundSize)),
                                         Icons::Settings())
                             .OnClick(gui, &GuiManager::OnSettingsPressed)
                             .Object;
}

} // namespace Orvanel
