/*
 * Checks the camera, the confetti and the GPU workaround by running real components inside a
 * TestGame. Time moves only through Frames and Wait, so each expectation holds for a known moment.
 * Effects that leave the game, such as flushes and haptics, are caught by recording replacements
 * of the device or service.
 */
#include "core/CameraManager.h"
#include "core/GpuFixer.h"
#include "core/feedback/ConfettiManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsDevice.h"
#include "support/Recorders.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using testing::ElementsAre;

// Reports a chosen chip name and counts the flushes, which is all that the fixer's behaviour shows
// to the outside. It draws nothing and returns empty bitmaps.
class NamedChip final : public GraphicsDevice {
public:
    explicit NamedChip(std::string name) : m_Name(std::move(name)) {}
    std::string Name() const override { return m_Name; }
    void Flush() override { ++Flushes; }
    Bitmap RenderToBitmap(const CameraView&) override { return {}; }

    int Flushes = 0;

private:
    std::string m_Name;
};

TEST(GpuFixer, FlushesEveryFrameOnTheFaultyChipsOnly) {
    // The five flushes are one for each of the five frames run below. The name is matched with its
    // case, so "ge8322" is left alone, and a remote 0 keeps the fixer off.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Rogue GE8320", "{}", 5}, {"ge8322", "{}", 0}, {"GE8322", R"({"v1.7_useGpuFixer": 0})", 0}};
    for (const auto& [name, config, flushes] : cases) {
        TestGame game({.RemoteConfig = config});
        // Nothing hands the chip to the fixer, which finds it as the current device, so it has to
        // exist before the fixer is added.
        const NamedChip chip(name);
        const Handle<GpuFixer> fixer = SceneObject::Create("fixer").Add<GpuFixer>();
        game.Frames(5);
        EXPECT_EQ(chip.Flushes, flushes) << name;
        // A fixer with nothing to do removes itself, and its Handle then compares equal to null.
        EXPECT_EQ(fixer != nullptr, flushes > 0) << name;
    }
}

TEST(Confetti, BurstsOneAfterAnotherAndIsFeltOnlyWithHapticsOn) {
    for (const int switchedOn : {0, 1}) {
        // Declared before the game because the recorder writes into it for as long as the game
        // lives.
        std::vector<HapticPreset> played;
        TestGame game({.Saved = {{"VibrationPrefKey", switchedOn}}, .Prepare = [&](Services& services) {
                           services.Haptics = std::make_unique<RecordingHaptics>(played);
                       }});
        ConfettiManager& confetti = *ConfettiManager::Instance();
        confetti.StartConfetti();
        // At 0.8 seconds the second burst has begun and the third has not.
        game.Wait(0.8);
        EXPECT_TRUE(confetti.Confettis[1]->IsShown());
        EXPECT_FALSE(confetti.Confettis[2]->IsShown());
        confetti.ResetConfettis();
        // The wait goes past the time when the third burst was due, so this also proves that the
        // reset cancels what is still to come.
        game.Wait(1);
        EXPECT_EQ(std::ranges::count_if(confetti.Confettis, [](const auto& each) { return each->IsShown(); }), 0);
        // Two bursts were fired, each with one Success preset, so the count is 2 with vibration on
        // and 0 with it off.
        EXPECT_EQ(std::ranges::count(played, HapticPreset::Success), 2 * switchedOn);
    }
}

TEST(CameraManager, TheLastChangeWinsWhateverThePriorities) {
    TestGame game;
    CameraManager& director = *CameraManager::Instance();
    // The brain settles on a camera during a frame, so one has to pass before it is asked.
    const auto shown = [&] {
        game.Frames(1);
        return director.MainCamera->Object().Get<CameraBrain>()->ActiveCamera();
    };
    auto& extra = SceneObject::Create("extra").Add<VirtualCamera>();
    // Going back and forth repeatedly shows that a change wins even over a camera that was raised
    // earlier.
    for (int visit = 0; visit < 10; ++visit) {
        director.ChangeCameraWithBlend(extra, 0);
        EXPECT_EQ(shown(), &extra);
        director.ChangeCamera(1);
        EXPECT_EQ(shown(), director.VirtualCameras[1]);
    }
    std::vector<int> priorities;
    for (const auto& camera : director.VirtualCameras) {
        priorities.push_back(camera->Priority);
    }
    // Ten rounds leave the chosen camera at 7 and the others at low, distinct values, so
    // priorities do not climb with every change.
    EXPECT_THAT(priorities, ElementsAre(6, 7, 4, 3, 2, 1));

    using enum CameraManager::CameraType;
    // This form shows the first camera at once and goes on to the second by itself after the given
    // half second.
    EXPECT_EQ(director.ChangeCamera(GameOverCam, MainCam, 0.5f), 1);
    EXPECT_EQ(shown(), director.VirtualCameras[2]);
    game.Wait(0.5);
    EXPECT_EQ(shown(), director.VirtualCameras[0]);
}

} // namespace
} // namespace Orvanel
