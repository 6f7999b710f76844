/*
 * Swipes, taps and turns the wheel on a view of three pages and checks which page it settles on.
 * CurrentPage changes as soon as a turn is decided, while the content takes some frames to slide
 * there. ExpectAtRestOn therefore runs 90 frames first, then compares the page number, the
 * position of the page and the dots, which have to agree.
 */
#include "platform/ui/ScrollSnapView.h"

#include "platform/ui/Pagination.h"
#include "platform/ui/UiFixture.h"

namespace Orvanel {
namespace {

constexpr float PageWidth = 1000;

/// Three pages with their dots.
class ScrollSnapViewTest : public UiFixture {
protected:
    ScrollSnapViewTest() {
        SceneObject& content = Window.AddChild("content");
        for (int page = 0; page < 3; ++page) {
            content.AddChild("page");
            Dots.AddChild("dot").AddChild("current");
        }
        View = Window.Add<ScrollSnapView>();
        View->Pagination = Dots.Add<Pagination>();
        View->UpdateLayout();
    }

    void ExpectAtRestOn(int page) {
        Frames(90);
        EXPECT_EQ(View->CurrentPage(), page);
        EXPECT_NEAR(View->Content().Child(page).Position().x, 0, 0.01f);
        for (int dot = 0; dot < 3; ++dot) {
            // Each dot has a child that marks it as current, and exactly one of the three may
            // show.
            EXPECT_EQ(Dots.Child(dot).Child(0).IsShown(), dot == page);
        }
    }

    SceneObject& Window = Box(Root, "view", {0, 0}, {PageWidth, 400});
    SceneObject& Dots = Box(Root, "dots", {0, -300}, {PageWidth, 40});
    Handle<ScrollSnapView> View;
};

TEST_F(ScrollSnapViewTest, ALongOrQuickSwipeTurnsOnePageAndAnyOtherSpringsBack) {
    struct Case {
        int From;
        float Distance;
        int FramesHeldStill;
        int To;
    };
    // Distances are measured against a page of 1000, and a negative one leads to the next page.
    // 300 turns the page even after a rest, 100 only when released in motion, and 480 in motion
    // still turns just one. The last two pull past the first and last page.
    for (const Case& swipe : {Case{1, -300, 30, 2},
                              {1, 300, 30, 0},
                              {1, -100, 30, 1},
                              {1, -100, 0, 2},
                              {0, -480, 0, 1},
                              {0, 400, 0, 0},
                              {2, -400, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << "from " << swipe.From << " by " << swipe.Distance);
        View->SetStartingPage(swipe.From);
        Press({0, 0});
        Move({swipe.Distance / 2, 0});
        Move({swipe.Distance, 0});
        // Holding still for 30 frames, half a second, takes the speed out of the swipe, so only
        // its length counts.
        Frames(swipe.FramesHeldStill);
        Release();
        ExpectAtRestOn(swipe.To);
    }
}

TEST_F(ScrollSnapViewTest, APageIsCurrentAtOnceAndATapOnTheWayDoesNotStopTheView) {
    View->GoToPage(2);
    EXPECT_EQ(View->Pagination->CurrentPage(), 2);
    // Leaves the view between pages, so that the tap falls on it while it moves.
    Frames(2);
    Press({0, 0});
    Release();
    ExpectAtRestOn(2);
}

TEST_F(ScrollSnapViewTest, TheWheelTurnsPages) {
    // Puts the pointer over the view, since the wheel acts on what lies under it.
    Move({0, 0});
    InputQueue::TurnWheel({0, -1});
    ExpectAtRestOn(1);
}

} // namespace
} // namespace Orvanel
