/*
 * Drives buttons, drag areas, grids and scrolling lists with a simulated pointer, and checks which
 * object answers and where things are placed. Press, Move and Release of the fixture queue input
 * and run a frame, in which the controls raise their signals. Record appends those signals to the
 * shared Events string, so one comparison checks both their number and their order. NameAt and
 * ShownNames ask UiQuery directly, without input. Points are canvas units from the centre of the
 * screen, two to the pixel unless a test changes the screen.
 */
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiQuery.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using testing::ElementsAre;

class PointerTest : public UiFixture {
protected:
    Button& Record(SceneObject& object) {
        Button& button = object.Add<Button>();
        button.Pressed.Subscribe([this] { Events += "press "; });
        button.Released.Subscribe([this] { Events += "release "; });
        button.Clicked.Subscribe([this, &object] { Events += "click:" + object.Name(); });
        return button;
    }

    /// Twenty buttons, 100 high, in a window that shows four.
    ScrollView& MakeList() {
        SceneObject& view = Box(Root, "list", {0, 0}, {400, 400});
        GridLayout& grid = view.AddChild("content").Add<GridLayout>();
        grid.CellSize = {400, 100};
        grid.FitHeight = true;
        // The content is 20 * 100 = 2000 high and the window 400, so the offset runs from 0 to
        // 1600.
        for (int row = 0; row < 20; ++row) {
            Record(grid.Object().AddChild(std::to_string(row)));
        }
        return view.Add<ScrollView>();
    }

    static std::string NameAt(Vec2 canvasPoint) {
        const SceneObject* hit = UiQuery::HitAt(PixelOf(canvasPoint));
        return hit ? hit->Name() : "";
    }

    static std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (const UiItem& item : UiQuery::ShownItems()) {
            names.push_back(item.Name);
        }
        return names;
    }

    std::string Events;
};

TEST_F(PointerTest, EveryPressGetsItsReleaseButOnlyAnUndisturbedOneClicks) {
    struct Case {
        const char* What;
        std::function<void(Button&)> WhileDown;
        const char* Expected;
    };
    const Case cases[] = {
        {"tap", [](Button&) {}, "press release click:ok"},
        {"slide within",
         [&](Button&) {
             // The button reaches 100 to each side: 90 is still on it, and 110 in the next case is
             // off.
             Move({90, 0});
         },
         "press release click:ok"},
        {"slide off",
         [&](Button&) {
             Move({110, 0});
         },
         "press release "},
        {"hidden", [](Button& button) { button.Object().Hide(); }, "press release "},
        {"switched off", [](Button& button) { button.SetInteractable(false); }, "press release "},
        {"cancelled", [](Button&) { InputQueue::Cancel(); }, "press release "},
        {"covered",
         [](Button& button) {
             // A later sibling is drawn on top, so the release lands on this image and not on the
             // button.
             Box(*button.Object().Parent(), "", {0, 0}, {50, 50}).Add<Image>().TakesHits = true;
         },
         "press release "},
        {"destroyed",
         [&](Button& button) {
             button.Object().Destroy();
             Frames(1);
         },
         "press "},
    };
    for (const Case& each : cases) {
        SceneObject& screen = Root.AddChild("screen");
        Button& button = Record(Box(screen, "ok", {0, 0}, {200, 100}));
        Events.clear();
        Press({0, 0});
        each.WhileDown(button);
        Release();
        EXPECT_EQ(Events, each.Expected) << each.What;
        screen.Hide();
    }
}

TEST_F(PointerTest, AButtonThatIsNotInteractableSwallowsThePress) {
    Record(Box(Root, "behind", {0, 0}, {200, 200}));
    Button& front = Record(Box(Root, "front", {0, 0}, {200, 200}));
    front.SetInteractable(false);
    Press({0, 0});
    // Switching the button on between press and release must not turn the pair into a click, and
    // the button behind must stay silent as well.
    front.SetInteractable(true);
    Release();
    EXPECT_EQ(Events, "");
}

TEST_F(PointerTest, HitsFollowDrawingOrderAndTransforms) {
    SceneObject& top = SceneObject::Create("top");
    // Order 1 keeps this canvas in front of the next one, which is created later but has order 0.
    Canvas::AddTo(top, 1);
    Box(top, "overlay", {300, 300}, {100, 100}).Add<Image>().TakesHits = true;
    SceneObject& later = SceneObject::Create("later");
    Canvas::AddTo(later, 0);
    Box(later, "ground", {0, 0}, {800, 800}).Add<Button>();
    SceneObject& bar = Box(later, "bar", {0, 0}, {400, 40});
    bar.Add<Button>();
    Box(later, "decoration", {0, 0}, {1000, 1000}).Add<Image>();

    EXPECT_EQ(NameAt({300, 300}), "overlay");
    // An image can take hits without being a control, so here it blocks the ground button and
    // offers none itself.
    EXPECT_EQ(UiQuery::ControlAt(PixelOf({300, 300})), nullptr);
    // 450 is beyond the ground's edge at 400 but inside the decoration, whose image does not take
    // hits.
    EXPECT_EQ(NameAt({450, 0}), "");
    EXPECT_EQ(NameAt({150, 0}), "bar");

    bar.SetLocalRotation(FromEuler({0, 0, 45}));
    // The turned bar reaches 200 along this diagonal and the point is about 141 out, so it is hit.
    // The next point is as far out across the bar, which is only 20 deep on each side.
    EXPECT_EQ(NameAt({100, 100}), "bar");
    EXPECT_EQ(NameAt({100, -100}), "ground");
    bar.SetLocalScale(0);
    EXPECT_EQ(NameAt({0, 0}), "ground");
}

TEST_F(PointerTest, InspectionReportsWhatIsSeenWhereItIsSeen) {
    SceneObject& buy = Box(Root, "buy", {-100, 100}, {200, 120});
    buy.Rect().AnchorMin = buy.Rect().AnchorMax = {1, 0};
    Box(buy, "title", {0, 0}, {100, 40}).Add<Text>("Pen");
    buy.Add<Button>().MainLabel = Box(buy, "price", {0, 0}, {100, 40}).Add<Text>("12");
    SceneObject& popup = Box(Root, "popup", {0, 0}, {500, 500});
    Box(popup, "accept", {0, 0}, {100, 100}).Add<Button>();
    popup.SetLocalScale(0);
    Box(Root, "beyond", {900, 0}, {100, 100}).Add<Button>();
    // At this size a canvas unit is one pixel, so the right edge is at 540 and the box named
    // beyond, which starts at 850, is off the screen.
    Screen::Current() = {.Width = 1080, .Height = 1440};

    EXPECT_THAT(ShownNames(), ElementsAre("buy", "title", "price"));
    const UiItem item = UiQuery::ShownItems().front();
    // A button reports the text of its MainLabel, not that of the label added first.
    EXPECT_EQ(item.Text, "12");
    // The anchor is the bottom right corner, (1080, 0), so the centre is (980, 100) and half of
    // 200 by 120 is taken off.
    EXPECT_EQ(item.Pixels.Min, Vec2(880, 40));
    EXPECT_EQ(item.Pixels.Max, Vec2(1080, 160));
}

TEST_F(PointerTest, ADragAreaReportsTheWholeMovementInPixels) {
    DragArea& area = Box(Root, "stand", {0, 0}, {200, 200}).Add<DragArea>();
    Vec2 moved(0);
    area.PointerDown.Subscribe([this] { Events += "down "; });
    area.PointerUp.Subscribe([this] { Events += "up"; });
    area.Dragged.Subscribe([&](Vec2 pixels) { moved += pixels; });
    Press({0, 0});
    Move({6, 0});
    // Six units are 3 pixels, too little to count as a drag yet.
    EXPECT_EQ(moved, Vec2(0));
    Move({100, 0});
    Move({180, 20});
    Release();
    // 180 by 20 units are 90 by 10 pixels, so the movement held back at first is included.
    EXPECT_EQ(moved, Vec2(90, 10));
    EXPECT_EQ(Events, "down up");
}

TEST_F(PointerTest, AGridCentresAsManyColumnsAsFitAndSkipsHiddenCells) {
    GridLayout& grid = Box(Root, "grid", {0, 0}, {720, 600}).Add<GridLayout>();
    grid.CellSize = {200, 100};
    grid.Spacing = {15, 10};
    grid.Margins = {.Left = 30, .Right = 30, .Top = 20};
    for (int cell = 0; cell < 5; ++cell) {
        grid.Object().AddChild("cell").SetActive(cell != 1);
    }
    Frames(1);
    // The margins leave 660: three cells and two gaps take 630, and a fourth cell would need 845.
    EXPECT_EQ(grid.Columns(), 3);
    // Child 1 is hidden, so child 2 moves up to the middle column, at 300 - 20 - 50 = 230. Child 4
    // starts the second row, 110 lower, at -630 / 2 + 100 = -215.
    EXPECT_EQ(Vec2(grid.Object().Child(2).Position()), Vec2(0, 230));
    EXPECT_EQ(Vec2(grid.Object().Child(4).Position()), Vec2(-215, 120));
}

TEST_F(PointerTest, AListClipsItsRowsAndScrollsToThem) {
    ScrollView& list = MakeList();
    list.JumpTo(50);
    // The window shows the content from 50 to 450, which cuts through rows 0 and 4.
    EXPECT_THAT(ShownNames(), ElementsAre("list", "0", "1", "2", "3", "4"));
    EXPECT_EQ(NameAt({0, 190}), "0");
    // Row 0 reaches up to 250 here, but the window ends at 200 and clips hits as well as drawing.
    EXPECT_EQ(NameAt({0, 210}), "");

    list.CenterOn(list.Content().Child(10));
    // The middle of row 10 is at 1050, less half the window, 200. Row 19 would need 1750 and is
    // held at the end, 1600.
    EXPECT_EQ(list.Offset(), 850);
    list.CenterOn(list.Content().Child(19));
    EXPECT_EQ(list.Offset(), 1600);

    InputQueue::MovePointer(PixelOf({0, 0}));
    InputQueue::TurnWheel({0, 100});
    Frames(90);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(PointerTest, AFlickFromARowCoastsAndTheTapThatStopsItClicksNothing) {
    ScrollView& list = MakeList();
    Press({0, -150});
    for (const float y : {-110.0f, -70.0f, -30.0f}) {
        Move({0, y});
    }
    EXPECT_EQ(list.Offset(), 120);
    Release();
    Frames(10);
    EXPECT_GT(list.Offset(), 300);

    Press({0, 0});
    const float stoppedAt = list.Offset();
    Release();
    Frames(10);
    EXPECT_EQ(list.Offset(), stoppedAt);
    // Neither the drag nor the tap that caught the moving list counts as a click.
    EXPECT_EQ(Events, "press release press release ");

    Events.clear();
    list.JumpTo(500);
    Press({0, 150});
    // Ten units, 5 pixels, are too short for a drag, so the row still gets its click. The press
    // was 50 below the window's top, at 550 in the content, which is row 5.
    Move({0, 160});
    Release();
    EXPECT_EQ(Events, "press release click:5");
}

TEST_F(PointerTest, AListResistsAndSpringsBackAtBothEnds) {
    ScrollView& list = MakeList();
    for (const auto& [end, pull] : {std::pair(0.0f, -300.0f), std::pair(1600.0f, 300.0f)}) {
        list.JumpTo(end);
        Press({0, 0});
        Move({0, pull});
        // Past an end the list follows by less than half the pull: 300 moves it by under 150.
        EXPECT_THAT((list.Offset() - end) / pull, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
        Release();
        Frames(90);
        EXPECT_EQ(list.Offset(), end);
    }
}

} // namespace

} // namespace Orvanel
