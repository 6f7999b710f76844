#pragma once

#include "machines/Machine.h"
#include "machines/particles/ParticleScale.h"
#include "machines/shared/IncomeTimer.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/particles/ParticleMaterial.h"

#include <vector>

namespace Orvanel {

class ParticleSystem;
class VirtualCamera;

/// The third map's draw types.
enum class Shape { Torus, Triangle, Hexagon1, Hexagon2, Hexagon3 };

/// The third map's machine. It has no pens: particle systems leave the pattern, and each one bought adds a figure to
/// it. A change of draw type freezes the pattern and starts another on top; a sale wipes them all.
class Rotation2DManager final : public Machine {
public:
    static constexpr int ShapeCount = 5;
    static constexpr int IncomePointCount = 4;
    /// Two at the smallest scale, and one more with every step.
    static constexpr int MostSystems = ParticleScale::LastStep + 2;
    /// The first system draws figure 0, its child figure 1, and each bought system the next.
    static constexpr int FigureCount = MostSystems + 1;

    // Set by the scene.
    /// The system that all others are copies of. Its first child is a particle system too.
    Handle<ParticleSystem> FirstParticle;
    /// By Shape.
    std::vector<ParticleMaterialPtr> ParticleMaterials;
    MaterialPtr GroundMaterial;
    /// By background id.
    std::vector<Color> BackGroundColors;
    /// The systems' simulation speed at rest.
    float SimulationBaseSpeed = 0;
    /// Seconds between income ticks.
    float StandartIncomeInterval = 0;

    Rotation2DManager();

    /// The systems that the player owns, without those that draw-type changes have stacked.
    static int OwnedSystems();
    /// Every system on the map, oldest first.
    const std::vector<Handle<ParticleSystem>>& Particles() const { return m_Particles; }
    /// The newest system. The others take their size and their speed from it.
    ParticleSystem& ParentParticle() const;
    /// With holding and the speed boost in it.
    float SimulationSpeed() const;

    bool IsParticleMaxed() const;
    bool IsPenMaxed() const override { return IsParticleMaxed(); }
    bool IsScaleMaxed() const override;
    bool IsIncomeMaxed() const override;

    /// Adds a copy of the first system, without its child. Unless `isInitial`, it is counted and saved.
    void AddParticle(bool isInitial);
    void ScaleUp();
    void AddIncome();
    /// Wipes the pattern; the owned systems come back one by one, in the current draw type.
    void SellArt();

    /// Applies the saved scale to every system and to the cameras.
    void SetScale();
    void SetCameraOffset();
    /// Shows a draw type: on every system when `initial`, otherwise on a new one over the frozen pattern.
    void ChangeTexture(int id, bool initial);
    Color GetBackGroundColor(int index) const override { return BackGroundColors.at(index); }
    void ChangeGroundColor(int id);
    /// Lets the simulation speed glide to that of holding, or to that of rest.
    void ChangeSpeed(bool faster);
    /// Shows the systems that an interrupted sale left hidden, and this map's rate in place of the last one's.
    void OnMapChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    float CurrentRate() const override;
    void ApplyPurchase(ButtonType type) override;
    void ApplyDrawType(int id) override { ChangeTexture(id, false); }
    void ApplyBackGround(int id) override { ChangeGroundColor(id); }
    void OnHoldChanged() override { ChangeSpeed(IsHolding()); }
    void OnSpeedBoostChanged() override { ChangeSpeed(IsHolding()); }

    ParticleSystem& CopyFirstSystem();
    void GiveCurrentShape(ParticleSystem& system) const;
    void SetSimulationSpeed(float speed);
    Routine SellCoroutine();

    std::vector<Handle<ParticleSystem>> m_Particles;
    /// Those of m_Particles that draw-type changes have stacked since the last sale.
    std::vector<Handle<ParticleSystem>> m_ExtraParticles;
    Shape m_CurrentShape = Shape::Torus;
    Animation m_SpeedTween;
    IncomeTimer m_IncomeTimer;
    Handle<VirtualCamera> m_Vcam;
    float m_CamInitialYPos = 0;
};

} // namespace Orvanel
