/*
 * Drives the scene through whole frames and compares what a probe component has written with the
 * order and timing that components may rely on. The probe appends each callback to a text owned by
 * the fixture, and a test takes that text in pieces, so every comparison covers just what happened
 * since the last one. Calls, routines and destruction take effect as frames run, not when they are
 * asked for.
 */
#include "platform/scene/Input.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "support/EngineFixture.h"

namespace Orvanel {
namespace {

/// Writes its callbacks into a shared text.
class Probe final : public Component {
public:
    Probe(std::string& trace, std::string name) : m_Trace(trace), m_Name(std::move(name)) {}

    using Component::CallLater;
    using Component::CancelCall;
    using Component::StartRoutine;

    void Ring() { Note("ring"); }
    Routine Inner() {
        co_await WaitForSeconds{0.5f};
        Note("inner");
    }
    Routine Outer() {
        // The outer routine goes on once the inner one has ended. It still finishes its step after
        // hiding its own object, but is not resumed from the next wait.
        co_await Inner();
        Object().Hide();
        Note("hid");
        co_await NextFrame{};
        Note("never");
    }

    std::function<void()> WhenStarted;
    int PhysicsSteps = 0;
    std::string Pointer;

private:
    void Note(const char* what) { m_Trace += m_Name + what + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPhysicsStep() override { ++PhysicsSteps; }
    // One mark for each frame. A press hides a release in the same frame, so "v^" proves two
    // frames.
    void OnFrame() override { Pointer += Input::PointerPressed() ? 'v' : Input::PointerReleased() ? '^' : '.'; }
    void OnStart() override {
        Note("start");
        if (WhenStarted) {
            WhenStarted();
        }
    }

    std::string& m_Trace;
    std::string m_Name;
};

struct Lasting final : LastingSingleton<Lasting> {
    static constexpr const char* ObjectName = "Lasting";
};

class Scene : public EngineFixture {
protected:
    std::string Take() { return std::exchange(m_Trace, {}); }
    // Lets the first frame pass and forgets its trace, so that tests see only what they cause
    // themselves. PhysicsSteps is not reset.
    Probe& StartedProbe() {
        auto& probe = SceneObject::Create("probe").Add<Probe>(m_Trace, "");
        Frames(1);
        Take();
        probe.Pointer.clear();
        return probe;
    }

    std::string m_Trace;
};

TEST_F(Scene, ComponentsLiveInTheOrderOfTheContract) {
    const auto build = [this](SceneObject& root) {
        // Shows the child from within the parent's start, in the middle of the first frame.
        root.Add<Probe>(m_Trace, "a.").WhenStarted = [&root] { root.Child(0).Show(); };
        root.AddChild("child").Add<Probe>(m_Trace, "b.").Object().Hide();
    };
    const Handle<SceneObject> root = Template{"root", build}.Instantiate();
    // A hidden component is created with the rest but not enabled.
    EXPECT_EQ(Take(), "a.create b.create a.enable ");

    Frames(1);
    EXPECT_EQ(Take(), "a.start b.enable b.start ");
    // The child was shown only during this frame, yet takes part in both of its physics steps, as
    // starts come before them.
    EXPECT_EQ(root->Child(0).Get<Probe>()->PhysicsSteps, 2);

    root->Hide();
    root->Show();
    root->Destroy();
    // The destruction is still pending here; it happens in the next frame, parent first.
    EXPECT_EQ(Take(), "a.disable b.disable a.enable b.enable ");
    Frames(1);
    EXPECT_EQ(Take(), "a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(root);
}

TEST_F(Scene, RoutinesStopWithTheirObjectWhileDelayedCallsGoOn) {
    Probe& probe = StartedProbe();
    probe.CallLater(0.1f, &Probe::Ring);
    // Without this a ring at 0.1 seconds would show up in the first 29 frames.
    probe.CancelCall(&Probe::Ring);
    probe.CallLater(1, &Probe::Ring);
    probe.CallLater(2, &Probe::Ring);
    probe.StartRoutine(probe.Outer());
    // Half a second is 30 frames, so the inner wait must not end in the 29th.
    Frames(29);
    EXPECT_EQ(Take(), "");
    Frames(1);
    EXPECT_EQ(Take(), "inner disable hid ");
    Wait(0.5);
    // The call due after one second comes although the object has been hidden since 0.5. The one
    // due after two is dropped with the destroyed object.
    EXPECT_EQ(Take(), "ring ");
    probe.Object().Destroy();
    Wait(2);
    EXPECT_EQ(Take(), "destroy ");
}

TEST_F(Scene, AComponentShownAgainWhileItIsBeingHiddenStillListens) {
    struct Stubborn final : Component {
        void OnEnable() override { Listen(Bell, &Stubborn::Hear); }
        // Enables the component again before the hiding is over. Its new subscription must survive
        // while the old one goes: hearing 0 would mean both were dropped, 2 that both were kept.
        void OnDisable() override { Object().Show(); }
        void Hear() { ++Heard; }

        Event<> Bell;
        int Heard = 0;
    };
    auto& stubborn = SceneObject::Create("stubborn").Add<Stubborn>();
    stubborn.Object().Hide();
    stubborn.Bell.Raise();
    EXPECT_EQ(stubborn.Heard, 1);
}

TEST_F(Scene, EveryPressGetsItsReleaseInALaterFrame) {
    Probe& probe = StartedProbe();
    // Queued in one go, but handed out one change per frame.
    InputQueue::PressPointer({});
    InputQueue::ReleasePointer({});
    InputQueue::PressPointer({});
    Frames(4);
    EXPECT_EQ(probe.Pointer, "v^v.");

    // The last press was never released, so freezing has to release it. Ten frozen frames add that
    // one mark and no more.
    m_Engine.SetFrozen(true);
    Frames(10);
    EXPECT_EQ(probe.Pointer, "v^v.^");
}

TEST_F(Scene, AStallIsNotCaughtUpWithoutEnd) {
    const Probe& probe = StartedProbe();
    // Catching up on an hour in full would take thousands of steps.
    m_Engine.Step(3600);
    EXPECT_LT(probe.PhysicsSteps, 30);
}

TEST_F(Scene, ADuplicateSingletonLeavesTheLiveOneRegisteredAcrossScenes) {
    const Lasting* first = Lasting::Instance();
    Handle<Lasting> second;
    Scenes::Register("next", [&second] { second = SceneObject::Create("duplicate").Add<Lasting>(); });
    Scenes::LoadAsync("next");
    Frames(1);
    // The duplicate is already destroyed when the frame that loads the scene ends.
    EXPECT_FALSE(second);
    EXPECT_EQ(Lasting::Instance(), first);
}

TEST_F(Scene, TransformsFollowTheSpaceAndSurviveReparenting) {
    const auto expectNear = [](Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f); };
    expectNear(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right);
    // Angles come back between 0 and 360, so -30 reads 330.
    expectNear(ToEuler(FromEuler({20, -30, 40})), {20, 330, 40});

    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is 4 units from the parent along x. A parent turned by 90 degrees has its own z
    // there, and its scale of 2 halves the distance, so the local position is (0, 0, 2).
    expectNear(child.LocalPosition(), {0, 0, 2});
    // The child keeps its world rotation and size as well: one unit along its x is still one unit
    // along the world's, from 5 to 6.
    expectNear(Vec3(child.WorldMatrix() * Vec4(1, 0, 0, 1)), {6, 2, 3});
}

} // namespace
} // namespace Orvanel
