/*
 * Builds the main menu and the level-passed and game-over screens and stores their panels in the
 * `GuiManager`. Each builder hides its root, adds the panel component to it, hands over the parts
 * that the component works with and routes the click to the manager. The main menu fills its
 * parent, while the other two are modal cards with an icon, a line of text and one button.
 */
#include "scenes/hud/StateScreens.h"

#include "scenes/kit/Kit.h"
#include "screens/GameoverPanel.h"
#include "screens/GuiManager.h"
#include "screens/LevelPassedPanel.h"
#include "screens/MainMenuPanel.h"

namespace Orvanel {

namespace {

constexpr Vec2 CardSize{860, 760};

// Shared by both modal cards. The button is centred 100 above the bottom and is 160 high, so it
// spans 20 to 180.
RectTransform ButtonPlace() {
    return Place::Bottom({0, 100}, {540, 160});
}

MainMenuPanel& BuildMainMenu(SceneObject& parent, GuiManager& gui) {
    SceneObject& root = Kit::Picture(parent, "main-menu", Place::Fill(), {}, Theme::Dim).Object();
    root.Hide();
    // The root itself is the button, so a tap anywhere on the dimmed picture starts the game.
    root.Add<Button>().Clicked.Subscribe(&gui, &GuiManager::OnMainMenuStartClicked);
    auto& menu = root.Add<MainMenuPanel>();
    Kit::Icon(root, Place::Center({0, 300}, Vec2(340)), Icons::App());
    menu.LevelText = Kit::Label(root, "main-menu-level", Place::Center({0, 40}, {700, 100}), "", Theme::Title);
    menu.MoneyText = Kit::PriceTag(root, "main-menu-coins", Place::Center({0, -60}, {700, 80}), "",
                                   Theme::Outlined.Sized(Theme::LargeFont));

    // Both hints stand in this one place and would overlap if shown together; the panel gets hold
    // of each.
    const RectTransform hint = Place::Center({0, -320}, {960, 200});
    menu.TapToStartText = Kit::Label(root, "tap-to-start", hint, "Tap to start", Theme::Title);
    menu.HoldMoveContainer = Kit::Group(root, "hold-and-move", hint);
    Kit::Label(*menu.HoldMoveContainer, "hold-and-move-text", Place::TopBand(0, 90), "Hold and move", Theme::Title);
    menu.HoldMoveHand = Kit::Icon(*menu.HoldMoveContainer, Place::Center({0, 0}, Vec2(150)), Icons::Finger());
    return menu;
}

LevelPassedPanel& BuildLevelPassed(SceneObject& parent, GuiManager& gui) {
    const auto modal = Kit::Modal(parent, "level-passed", {"Well done!", CardSize, Tone::Green, ""});
    modal.Root.Hide();
    auto& panel = modal.Root.Add<LevelPassedPanel>();
    Kit::Icon(modal.Body, Place::Top({0, -130}, Vec2(240)), Icons::Trophy());
    // The trophy ends at 130 + 120 = 250 from the top, which leaves 20 above this band. The text
    // is empty here because the panel holds the label.
    panel.LevelCompletedText = Kit::Label(modal.Body, "level-completed", Place::TopBand(270, 90), "", Theme::Heading);
    // `OnClick` gives back the button's parts, so the chain can end in the object that the panel
    // keeps.
    panel.TapToNextLevelButton =
        Kit::ChunkyButton(modal.Body, "next-level", ButtonPlace(), {.Icon = Icons::ArrowRight(), .Label = "Next level"})
            .OnClick(gui, &GuiManager::OnLevelPassedClicked)
            .Object;
    return panel;
}

GameoverPanel& BuildGameOver(SceneObject& parent, GuiManager& gui) {
    const auto modal = Kit::Modal(parent, "game-over", {"Game over", CardSize, Tone::Red, ""});
    modal.Root.Hide();
    auto& panel = modal.Root.Add<GameoverPanel>();
    Kit::Icon(modal.Body, Place::Top({0, -130}, Vec2(240)), Icons::StarOff());
    // A fixed text, so unlike the level-passed label it isn't handed to the panel.
    Kit::Label(modal.Body, "game-over-text", Place::TopBand(270, 90), "Give it another go", Theme::Heading);
    panel.TapToRestartButton =
        Kit::ChunkyButton(modal.Body, "restart", ButtonPlace(), {.Icon = Icons::Pen(), .Label = "Try again"})
            .OnClick(gui, &GuiManager::OnGameOverRestartClicked)
            .Object;
    return panel;
}

} // namespace

void BuildStateScreens(SceneObject& parent, GuiManager& gui) {
    gui.MainMenuPanel = BuildMainMenu(parent, gui);
    gui.LevelPassedPanel = BuildLevelPassed(parent, gui);
    gui.GameoverPanel = BuildGameOver(parent, gui);
}

} // namespace Orvanel
