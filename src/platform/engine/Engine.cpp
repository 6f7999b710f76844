/*
 * Runs each frame in a fixed order. Step advances real time, raises FrameBegan and opens the input
 * frame, then runs either the whole game step or, while frozen, just the UI pointer events;
 * pending destruction closes both kinds of frame. SetFrozen chooses between the two through a pair
 * of flags.
 */
#include "platform/engine/Engine.h"

#include "platform/animation/Animation.h"
#include "platform/graphics/BoxCollider.h"
#include "platform/scene/Input.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerRouter.h"

#include <utility>

namespace Orvanel {

Engine::Engine(std::uint32_t seed) {
    ProcessState<Engine*>() = this;
    Random::Seed(seed);
}

Engine::~Engine() {
    // The body runs before the members are destroyed, so m_Process still exists while the world is
    // discarded.
    World::Current().Discard();
}

Engine& Engine::Current() {
    return *ProcessState<Engine*>();
}

void Engine::Step(float realSeconds) {
    Time::AdvanceReal(realSeconds);
    FrameBegan.Raise(realSeconds);
    InputQueue::BeginFrame();
    // Evaluated first, the exchange clears the debt whether or not the game is frozen, so one
    // freeze buys one full step at most.
    if (std::exchange(m_OwesRelease, false) || !m_IsFrozen) {
        StepGame();
    } else {
        PointerRouter::SendEvents();
    }
    World::Current().RunDestruction();
}

void Engine::StepGame() {
    World& world = World::Current();
    const int physicsSteps = Time::AdvanceGame();
    Scenes::FinishLoading();
    PointerRouter::SendEvents();
    BoxCollider::SendPointerPress();
    world.RunStarts();
    for (int step = 0; step < physicsSteps; ++step) {
        world.RunPhysicsStep();
    }
    world.RunFrame();
    Animation::AdvanceAll();
    Routines::ResumeDue();
    DelayedCalls::RunDue();
    // Whatever this frame showed starts before it is drawn.
    world.RunStarts();
    world.RunLateFrame();
    world.RunEndOfFrame();
    Routines::ResumeAtEndOfFrame();
}

void Engine::SetPaused(bool paused) {
    if (paused) {
        InputQueue::Cancel();
    }
    World::Current().RunPause(paused);
}

void Engine::SetFrozen(bool frozen) {
    if (frozen != std::exchange(m_IsFrozen, frozen)) {
        m_OwesRelease = frozen && Input::PointerHeld();
        InputQueue::Cancel();
    }
}

} // namespace Orvanel
