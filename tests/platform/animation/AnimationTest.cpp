/*
 * Animates the scale of one object and checks values part way, at the end and after an early stop.
 * The callback counts completions, which separates an animation that finished from one that was
 * killed or lost its object. The easing curves are checked on their own, without an engine.
 */
#include "platform/animation/Animate.h"
#include "support/EngineFixture.h"

namespace Orvanel {
namespace {

class Animations : public EngineFixture {
protected:
    float Scale() const { return m_Object.LocalScale().x; }

    SceneObject& m_Object = SceneObject::Create("object");
    int m_Completed = 0;
    std::function<void()> m_Count = [this] { ++m_Completed; };
};

TEST_F(Animations, StartFromTheValueAfterTheDelayAndEaseOutByDefault) {
    Animate::Scale(m_Object, 4, 1).SetDelay(0.5f).OnComplete(m_Count);
    Wait(0.25);
    m_Object.SetLocalScale(0);
    m_Object.Hide();
    Wait(0.75);
    // Half a second into the motion the default curve has covered 1 - 0.5 * 0.5 = 0.75 of the way
    // from 0 to 4. The start is the value set during the delay, and hiding the object does not
    // stop it.
    EXPECT_NEAR(Scale(), 3, 1e-3f);
    Wait(1);
    EXPECT_EQ(Scale(), 4);
    EXPECT_EQ(m_Completed, 1);
}

TEST_F(Animations, LoopsTurnBackOrStartOver) {
    for (const auto& [loop, expected] : {std::pair(Loop::Yoyo, 1.75f), std::pair(Loop::Restart, 1.25f)}) {
        m_Object.SetLocalScale(1);
        Animate::Scale(m_Object, 2, 1).SetEase(Ease::Linear).SetLoop(loop);
        Wait(1.25);
        Animate::Complete(m_Object);
        // Completing a loop stops it where it is. After 1.25 seconds Yoyo is a quarter of the way
        // back, at 1.75, and Restart a quarter into its second run, at 1.25.
        EXPECT_NEAR(Scale(), expected, 1e-3f);
        EXPECT_FALSE(Animate::IsRunning(m_Object));
    }
}

TEST_F(Animations, OnlyCompletingRunsTheCallback) {
    Animate::Scale(m_Object, 2, 1).OnComplete(m_Count).Complete();
    EXPECT_EQ(Scale(), 2);
    Animate::Scale(m_Object, 3, 1).OnComplete(m_Count).Kill();
    Animate::Scale(m_Object, 4, 1).OnComplete(m_Count);
    m_Object.Destroy();
    // Outlasts the one second of the animation whose object is gone; m_Object must not be used
    // from here on.
    Wait(2);
    EXPECT_EQ(m_Completed, 1);
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndOnlyOutBackOvershoots) {
    for (const Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InQuart, Ease::InOutSine, Ease::InOutCubic,
                            Ease::OutCirc, Ease::OutBack}) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-6f);
        // Comparing the two truth values checks both sides: OutBack must pass 1 here and the other
        // curves must not.
        EXPECT_EQ(Eased(ease, 0.6f) > 1, ease == Ease::OutBack);
    }
}

} // namespace
} // namespace Orvanel
