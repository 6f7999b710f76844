/*
 * Lays the common ground of a sample scene. The constructor begins the play scene, builds a bare
 * HUD on it and then puts the dock on that HUD's screen, so the order of the members in the class
 * matters. Drawings go through AddTable, which lays the ground and lets Fit size the canvas; Fit
 * in turn calls Aim to set the map camera. AddButtons later resizes the dock to the rows it really
 * needs, and EveryFrame hands a sample's own step to a small component.
 */
#include "scenes/samples/SampleStage.h"

#include "platform/base/Numbers.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/PaintCanvas.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/maps/MapParts.h"

#include <array>

namespace Orvanel {
namespace {

constexpr float TitleTop = 250;
constexpr float TitleHeight = 80;
constexpr float ReadoutHeight = 400;
constexpr int MostRows = 2;
constexpr float ButtonHeight = 150;
constexpr int ButtonsPerRow = 3;
constexpr std::array ButtonTones{Tone::Green, Tone::Blue, Tone::Pink, Tone::Teal, Tone::Orange, Tone::Purple};

// In multiples of the drawing's radius.
const Vec3 TableView{0, 3.2f, -1.7f};
constexpr float TableSize = 30;
constexpr float TableMargin = 1.08f;

class Staging final : public Component {
public:
    explicit Staging(std::function<void()> step) : m_Step(std::move(step)) {}

private:
    void OnFrame() override { m_Step(); }

    std::function<void()> m_Step;
};

// Each row brings its height and one gap, and a last gap closes the stack: two rows take 300 units
// plus three gaps.
RectTransform DockPlace(int rows) {
    return Place::BottomBand(Theme::Gap, static_cast<float>(rows) * (ButtonHeight + Theme::Gap) + Theme::Gap,
                             Theme::Gap);
}

SceneObject& BuildDock(SceneObject& screen) {
    SceneObject& dock = Kit::Panel(screen, "dock", DockPlace(MostRows), Theme::Shade).Object();
    // This returns the group inside the panel, which is why AddButtons reaches the panel itself
    // through Parent().
    return Kit::Group(dock, "buttons", Place::Fill(Insets::All(Theme::Gap)));
}

} // namespace

SampleStage::SampleStage(std::string title)
    : m_Scene(PlayScene::Begin()), m_Screen(BuildBareHud().Controls), m_Dock(BuildDock(m_Screen)) {
    m_Scene.Cameras.MainCamera->ClearColor = DarkGround;
    Kit::Label(m_Screen, "title", Place::TopBand(TitleTop, TitleHeight, Theme::Margin), std::move(title),
               Theme::Outlined.Sized(Theme::LargeFont));
}

void SampleStage::Aim(Vec3 target, Vec3 offset, float radius) const {
    // The offset must not be zero, since the lens angle divides by its length. A radius equal to
    // the distance gives a half angle of 45 degrees and so a lens of 90.
    const float distance = glm::length(offset);
    VirtualCamera& camera = m_Scene.MapCamera(Maps::Trochel);
    camera.Lens = MapParts::PlayLens(2 * Degrees(std::atan(radius / distance)));
    // Both planes scale with the distance, so the target stays between them for a drawing of any
    // size.
    camera.Lens.Near = distance / 10;
    camera.Lens.Far = distance * 10;
    camera.Object().SetPosition(target + offset);
    camera.Object().LookAt(target);
}

PaintCanvas& SampleStage::AddTable(Vec3 middle, float radius, Color ground) const {
    SceneObject& table = SceneObject::Create("table");
    table.SetPosition(middle);
    MapParts::AddGround(table, radius * TableSize, ground);
    auto& canvas = table.Add<PaintCanvas>();
    // The table must be in its place by now, because Fit aims at the position of the canvas's
    // object.
    Fit(canvas, radius);
    return canvas;
}

void SampleStage::Fit(PaintCanvas& canvas, float radius) const {
    // A radius of 3 gives a size of 6.48, which leaves a rim of 0.24 around the drawing.
    canvas.Size = 2 * radius * TableMargin;
    Aim(canvas.Object().Position(), TableView * radius, radius * TableMargin);
}

void SampleStage::AddButtons(std::vector<Action> actions) const {
    const int rows = Count(actions) > ButtonsPerRow ? MostRows : 1;
    // Rounds up, so the first row is the fuller one: five actions make three columns, then a row
    // of two. Seven still share two rows, with four columns.
    const int columns = (Count(actions) + rows - 1) / rows;

    m_Dock.Parent()->Rect() = DockPlace(rows);
    for (int row = 0; row < rows; ++row) {
        const float fromTop = static_cast<float>(row) * (ButtonHeight + Theme::Gap);
        SceneObject& band = Kit::Group(m_Dock, "row", Place::TopBand(fromTop, ButtonHeight));
        const int inRow = std::min(columns, Count(actions) - row * columns);
        for (int column = 0; column < inRow; ++column) {
            const int index = row * columns + column;
            Action& action = actions[index];
            // The tone follows the index over both rows and starts again after the sixth; "sell"
            // is gold wherever it stands.
            const Tone tone = action.Name == "sell" ? Tone::Gold : ButtonTones[index % Count(ButtonTones)];
            Kit::ChunkyButton(band, action.Name, Place::Column(column, inRow, Theme::Gap),
                              {.Tone = tone, .Label = action.Label})
                .Button.Clicked.Subscribe(std::move(action.Run));
        }
    }
}

Text& SampleStage::AddReadout(std::string name, std::string text) const {
    return Kit::Label(m_Screen, std::move(name), Place::BottomBand(ReadoutHeight, 90, Theme::Margin), std::move(text),
                      Theme::Title.Colored(Theme::CoinGold));
}

void SampleStage::AddHint(std::string text) const {
    Kit::Label(m_Screen, "hint", Place::TopBand(TitleTop + TitleHeight, 50, Theme::Margin), std::move(text),
               Theme::Outlined.Sized(Theme::SmallFont));
}

void SampleStage::EveryFrame(std::function<void()> step) {
    // Every call makes an object of its own, so several steps can run side by side.
    SceneObject::Create("staging").Add<Staging>(std::move(step));
}

} // namespace Orvanel
