/*
 * Spins and pulses a sprite and makes a drawing of it, by stamping decals or by leaving copies.
 * OnPhysicsStep drives it all: it transforms the sprite, paints or copies, adds to the value and
 * then checks whether the pulse must turn round. m_Count paces the stamps and m_InstantiateTimer
 * the copies.
 */
#include "machines/prototypes/PolygonRotator.h"

#include "machines/prototypes/Recolor.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/graphics/PaintDecal.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace Orvanel {
namespace {

constexpr float SmallestScale = 0.5f;
constexpr float LargestScale = 10;
/// A tap brings the next copy nearer by this many physics steps.
constexpr float TapSteps = 3;

} // namespace

void PolygonRotator::SwitchObject() {
    for (const auto& object : Objects) {
        object->Hide();
    }
    Objects.at(static_cast<std::size_t>(ShownType))->Show();
}

void PolygonRotator::OnPhysicsStep() {
    m_InstantiateTimer += Time::PhysicsStep;
    // Counts from 0 to Interval - 1, so with 10 a stamp falls on each tenth step. The lower bound
    // of 1 prevents a division by zero.
    m_Count = (m_Count + 1) % std::max(Interval, 1);
    Sprite->RotateLocal(Axis::Up, RotationAmount);
    Sprite->SetLocalScale(Sprite->LocalScale() + (ScaleDown ? -ScaleAmount : ScaleAmount));

    if (IsPainting) {
        Paint();
    } else if (m_InstantiateTimer > DelayForCreate) {
        LeaveCopy();
    }
    // Comes after LeaveCopy, whose reset of the timer would otherwise wipe out a tap taken in this
    // step.
    Earn();

    // With a ScaleAmount of 0.1, 0.55 shrinks to 0.45 and then grows again. The scale must start
    // no more than a step outside the range, or the direction would flip every time.
    if (const float scale = Sprite->LocalScale().x; scale <= SmallestScale || scale > LargestScale) {
        ScaleDown = !ScaleDown;
    }
}

void PolygonRotator::Paint() const {
    for (const auto& decal : PaintDecals) {
        decal->Radius = Sprite->LocalScale().x / 2;
        if (m_Count == 0) {
            decal->Stamp();
        }
    }
}

void PolygonRotator::LeaveCopy() {
    SceneObject& copy = Sprite->Copy(nullptr);
    if (ShownType == ObjectsType::Torus && !Colors.empty()) {
        Recolor(copy.Child(TorusChild), Colors[m_ColorIndex % Count(Colors)]);
        m_ColorIndex = (m_ColorIndex + 1) % Count(Colors);
    }
    m_InstantiateTimer = 0;
}

void PolygonRotator::Earn() {
    if (Input::PointerPressed()) {
        m_InstantiateTimer += TapSteps * Time::PhysicsStep;
    }
    m_SellTextValue += m_Earning.Advance() + TapEarning::Resting * Time::PhysicsStep;
    SellArtText->SetText(FormatFixed(m_SellTextValue, 2));
}

} // namespace Orvanel
