/*
 * Runs a map whose drawing is a list of particle systems: one that the scene provides, and copies
 * of it. Purchases go to the registry first and then to the list, where size, material and speed
 * are written to a system together with its first child. Draw-type changes stack extra systems in
 * the same list, and a second list remembers them so that a sale can take them out again. Speed
 * changes glide through a tween.
 */
#include "machines/particles/Rotation2DManager.h"

#include "collections/ArtManager.h"
#include "core/EventManager.h"
#include "core/Registry.h"
#include "platform/animation/Animate.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/Time.h"

namespace Orvanel {
namespace {

constexpr float SpeedBoostFactor = 3;
constexpr float HoldSpeedFactor = 5;
/// Seconds that the simulation speed takes to change by 1.
constexpr float SpeedChangeSeconds = 0.05f;

constexpr int HighestIncomeLevel = 10;
/// What one income level earns in a second with one system, at the reference speed.
constexpr float RatePerLevel = 0.2f;
constexpr float ReferenceSpeed = 10;

/// The camera rises with the scale from here on.
constexpr float CameraRisesFrom = 1.8f;
constexpr float CameraRisePerScale = 1.5f;
constexpr float CameraRiseSeconds = 1;

constexpr float SalePauseSeconds = 0.5f;
constexpr float ReturnSeconds = 1;

int IncomeLevel() {
    return Registry::Map2IncomeCount.Within(1, HighestIncomeLevel);
}

} // namespace

Rotation2DManager::Rotation2DManager() : Machine(Maps::Rotating2D, SpeedBoostFactor) {}

void Rotation2DManager::OnCreate() {
    m_Particles = {FirstParticle};
}

void Rotation2DManager::OnEnable() {
    Machine::OnEnable();
    Listen(EventManager::Hub().MapChangedEvent, &Rotation2DManager::OnMapChanged);
}

void Rotation2DManager::OnStart() {
    m_Vcam = MapCamera();
    // The resting height must be read before SetScale, which may start to move the camera and
    // measures its rise from this value.
    m_CamInitialYPos = m_Vcam->Object().Position().y;
    m_IncomeTimer.Begin(StandartIncomeInterval);
    SetScale();
    for (int count = 1; count < OwnedSystems(); ++count) {
        AddParticle(true);
    }
    // Comes after the loop, which starts at 1 because OnCreate has listed the first system, so
    // that the copies get the stored draw type too.
    ChangeTexture(StoredDrawType(ShapeCount), true);
    ChangeGroundColor(StoredBackGround(Count(BackGroundColors)));
    RefreshMaxedButtons();
    RefreshEarnings();
}

void Rotation2DManager::OnPhysicsStep() {
    if (const std::optional<int> point = m_IncomeTimer.Advance(Time::PhysicsStep, IsHolding(), IncomePointCount)) {
        const float amount =
            RewardedIncomeMultiplier() * static_cast<float>(IncomeLevel()) + static_cast<float>(OwnedSystems());
        RaiseIncome(*point, amount, amount);
    }
}

void Rotation2DManager::OnMapChanged() {
    for (ParticleSystem* system : m_Particles) {
        system->Object().Show();
    }
    RefreshEarnings();
}

int Rotation2DManager::OwnedSystems() {
    return Registry::ParticleCount.Within(1, MostSystems);
}

// The list does not run empty: OnCreate fills it, and a sale removes only stacked extras, so
// back() is valid from then on.
ParticleSystem& Rotation2DManager::ParentParticle() const {
    return *m_Particles.back();
}

float Rotation2DManager::SimulationSpeed() const {
    return ParentParticle().SimulationSpeed;
}

float Rotation2DManager::CurrentRate() const {
    // Income level 3 with 2 systems at speed 10 and a multiplier of 1 gives 3 * 2 * 0.2 = 1.2 a
    // second.
    const float restingRate = static_cast<float>(IncomeLevel() * OwnedSystems()) * RatePerLevel;
    return RewardedIncomeMultiplier() * (restingRate * (SimulationSpeed() / ReferenceSpeed));
}

// Each scale step allows one more system. At the smallest scale, 0 < 0 lets the second be bought,
// and with two owned, 0 < 1 holds back the third until the scale grows.
bool Rotation2DManager::IsParticleMaxed() const {
    return ParticleScale::ExactSteps() < static_cast<float>(OwnedSystems() - 1);
}

bool Rotation2DManager::IsScaleMaxed() const {
    return ParticleScale::Stored() >= ParticleScale::Maxed;
}

bool Rotation2DManager::IsIncomeMaxed() const {
    return IncomeLevel() >= HighestIncomeLevel;
}

void Rotation2DManager::ApplyPurchase(ButtonType type) {
    switch (type) {
    case ButtonType::SellArt: SellArt(); break;
    case ButtonType::AddPencil:
    case ButtonType::AddParticle: AddParticle(false); break;
    case ButtonType::AddScale: ScaleUp(); break;
    case ButtonType::AddIncome: AddIncome(); break;
    default: break;
    }
}

void Rotation2DManager::AddParticle(bool isInitial) {
    if (!isInitial) {
        if (OwnedSystems() == MostSystems) {
            return;
        }
        Registry::ParticleCount.Set(OwnedSystems() + 1);
        Registry::Save();
    }
    ParticleSystem& added = CopyFirstSystem();
    // The new system is already in the list, so the first purchase gets figure 2, after the first
    // system and its child. Stacked extras are subtracted because they must not shift the
    // numbering.
    added.FigureIndex = Count(m_Particles) - Count(m_ExtraParticles);
    added.FirstChild().Object().Hide();
}

ParticleSystem& Rotation2DManager::CopyFirstSystem() {
    SceneObject& copy = FirstParticle->Object().Copy(FirstParticle->Object().Parent());
    // Just after a sale the first system is hidden, and that sale would never show its copy.
    copy.Show();
    return *m_Particles.emplace_back(copy.Get<ParticleSystem>());
}

void Rotation2DManager::AddIncome() {
    Registry::Map2IncomeCount.Set(std::min(IncomeLevel() + 1, HighestIncomeLevel));
    Registry::Save();
}

void Rotation2DManager::ScaleUp() {
    ParticleScale::StepUp();
    Registry::Save();
    SetScale();
}

void Rotation2DManager::SetScale() {
    SizeCurve size = ParentParticle().StartSize;
    size.Multiplier = ParticleScale::Stored();
    for (ParticleSystem* system : m_Particles) {
        system->StartSize = system->FirstChild().StartSize = size;
    }
    SetCameraOffset();
}

void Rotation2DManager::SetCameraOffset() {
    // The rise is measured from the starting height, so repeated calls do not add up: scale 2.4
    // gives 0.6 * 1.5 = 0.9 above it.
    if (const float beyond = ParticleScale::Stored() - CameraRisesFrom; beyond >= 0) {
        Animate::PositionY(m_Vcam->Object(), m_CamInitialYPos + beyond * CameraRisePerScale, CameraRiseSeconds);
    }
    ArtManager::Instance()->SetParticleCamera(ParticleScale::Steps());
}

void Rotation2DManager::SellArt() {
    StartRoutine(SellCoroutine());
    // Systems that ChangeTexture paused run again, in the draw type last chosen.
    for (ParticleSystem* system : m_Particles) {
        system->Play();
        GiveCurrentShape(*system);
    }
}

Routine Rotation2DManager::SellCoroutine() {
    for (ParticleSystem* system : m_Particles) {
        system->Object().Hide();
    }
    // The exchange empties the list of extras at once, and each one leaves m_Particles before its
    // object is destroyed, so that no later loop meets a dead system.
    for (ParticleSystem* extra : std::exchange(m_ExtraParticles, {})) {
        std::erase(m_Particles, extra);
        extra->Object().Destroy();
    }

    // The loop below sleeps between systems, and a purchase or draw-type change may meanwhile
    // append to m_Particles, which could invalidate its iterators. The copy holds owned systems
    // only. Three of them reappear about 0.5, 1.5 and 2.5 seconds after the wipe.
    const std::vector<Handle<ParticleSystem>> returning = m_Particles;
    co_await WaitForSeconds{SalePauseSeconds};
    for (const Handle<ParticleSystem>& system : returning) {
        system->Object().Show();
        co_await WaitForSeconds{ReturnSeconds};
    }
}

void Rotation2DManager::ChangeTexture(int id, bool initial) {
    // Choosing the current draw type again changes nothing. The field starts as Torus, so a stored
    // Torus also stops here and leaves the materials as they are.
    if (std::exchange(m_CurrentShape, Shape{id}) == Shape{id}) {
        return;
    }
    if (initial) {
        for (ParticleSystem* system : m_Particles) {
            GiveCurrentShape(*system);
        }
        return;
    }
    for (ParticleSystem* system : m_Particles) {
        system->Pause();
    }
    // The extra is in both lists, as CopyFirstSystem adds it to m_Particles: size and speed
    // changes reach it, but OwnedSystems does not count it.
    GiveCurrentShape(*m_ExtraParticles.emplace_back(CopyFirstSystem()));
}

void Rotation2DManager::GiveCurrentShape(ParticleSystem& system) const {
    system.Material = system.FirstChild().Material =
        ParticleMaterials[static_cast<std::size_t>(m_CurrentShape) % ParticleMaterials.size()];
}

void Rotation2DManager::ChangeGroundColor(int id) {
    GroundMaterial->Color = GetBackGroundColor(id);
}

void Rotation2DManager::ChangeSpeed(bool faster) {
    // Two glides would both write the speed, so the old one ends first; the new one starts from
    // the speed reached so far.
    m_SpeedTween.Kill();
    const float target = (faster ? HoldSpeedFactor : 1) * SimulationBaseSpeed * RewardedSpeedMultiplier();
    // The time follows the distance: from speed 10 to 50 it takes 40 * 0.05 = 2 seconds.
    m_SpeedTween = Animate::Value(
        *this, [this] { return SimulationSpeed(); }, [this](float speed) { SetSimulationSpeed(speed); }, target,
        std::abs(target - SimulationSpeed()) * SpeedChangeSeconds);
    m_SpeedTween.SetEase(Ease::Linear);
}

void Rotation2DManager::SetSimulationSpeed(float speed) {
    for (ParticleSystem* system : m_Particles) {
        system->SimulationSpeed = system->FirstChild().SimulationSpeed = speed;
    }
    // The glide goes on after the map is left, when the display belongs to another machine.
    if (IsEnabled()) {
        RefreshEarnings();
    }
}

} // namespace Orvanel
