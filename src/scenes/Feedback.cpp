/*
 * Puts the success sound and the confetti manager on one object, and hangs three particle bursts
 * under the main camera so that they move with the view. The scene's cameras must therefore exist
 * first.
 */
#include "scenes/Feedback.h"

#include "core/feedback/AudioManager.h"
#include "core/feedback/ConfettiManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "scenes/PlayScene.h"
#include "scenes/maps/Palette.h"

namespace Orvanel {
namespace {

SceneObject& AddConfetti(SceneObject& camera, Vec3 place) {
    SceneObject& object = camera.AddChild("confetti");
    object.SetLocalPosition(place);
    // Hidden from the start, so that no burst shows when the scene opens.
    object.Hide();
    auto& burst = object.Add<ParticleSystem>();
    burst.Material = ParticleMaterial::Confetti(Palette::PenColors());
    burst.Looping = false;
    // No steady stream: the 60 particles of the burst are the whole effect.
    burst.EmissionRate = 0;
    burst.Burst = 60;
    burst.Lifetime = 1.6f;
    burst.StartSpeed = 0.9f;
    burst.Drag = 2.5f;
    burst.Gravity = {0, -0.1f, -0.3f};
    burst.StartSize.Multiplier = 0.018f;
    return object;
}

} // namespace

void BuildFeedback(const PlayScene& scene) {
    SceneObject& feedback = SceneObject::Create("Feedback");
    feedback.Add<AudioManager>().SuccessSound = "sounds/success.wav";

    auto& confetti = feedback.Add<ConfettiManager>();
    // Places in the camera's frame: left, right and higher up between them, each 1.5 units ahead.
    for (const Vec3 place : {Vec3(-0.15f, 0, 1.5f), Vec3(0.15f, 0.05f, 1.5f), Vec3(0, 0.2f, 1.5f)}) {
        confetti.Confettis.emplace_back(AddConfetti(scene.Cameras.MainCamera->Object(), place));
    }
}

} // namespace Orvanel
