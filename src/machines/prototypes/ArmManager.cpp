/*
 * Drives three arms and the pens on them. Each physics step moves the arms first and then carries
 * out the key requests gathered by OnFrame, so new pens and arms join after the movement.
 * Meanwhile the value of the drawing builds up frame by frame until SellButton turns it into
 * coins. Two separate counters place the pens: m_ArmIdx fills the arms in order, and ArmIdx deals
 * round them.
 */
#include "machines/prototypes/ArmManager.h"

#include "core/GameManager.h"
#include "core/analytics/Analytics.h"
#include "machines/PenScript.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "screens/GuiManager.h"

#include <utility>

namespace Orvanel {
namespace {

constexpr float PensPerBarScale = 10;
constexpr float PenDrop = -0.5f;
constexpr float PenOffset = 0.12f;

} // namespace

void ArmManager::ArmSetup::AddPen(SceneObject& pen, Color color) {
    pen.SetParent(Arm);
    // The slot is the count before this pen is listed, so the third pen sits at x 2.
    pen.SetLocalPosition({static_cast<float>(PenCount()), PenDrop, PenOffset});
    Pens.emplace_back(pen);
    pen.Get<PenScript>()->SetColor(color, false);
}

int ArmManager::ArmSetup::PenCount() const {
    return Count(Pens);
}

void ArmManager::ArmSetup::SetAngle(float radians) const {
    Arm->SetLocalRotation(AngleAxis(Degrees(radians), Axis::Up));
}

void ArmManager::ArmSetup::Initial() const {
    ChangeLineColor();
    ShowLine();
}

void ArmManager::ArmSetup::ShowLine() const {
    Line->Object().SetActive(LineShown);
    Pencil->SetActive(ShowPen && LineShown);
}

void ArmManager::ArmSetup::ChangeLineColor() const {
    Line->Color = LineColor;
}

void ArmManager::OnCreate() {
    for (const ArmSetup& arm : Arms) {
        arm.Initial();
    }
}

void ArmManager::OnFrame() {
    m_SellButtonValue += m_Earning.Advance() * Time::FrameTime();
    SellButtonText->SetText(FormatFixed(m_SellButtonValue, 2));
    m_PenWanted |= Input::KeyPressed(Key::P);
    m_ArmWanted |= Input::KeyReleased(Key::O);
}

void ArmManager::OnPhysicsStep() {
    UpdateArms();
    if (std::exchange(m_PenWanted, false)) {
        AddPen();
    }
    if (std::exchange(m_ArmWanted, false)) {
        AddArm();
    }
}

void ArmManager::UpdateArms() {
    switch (Mode) {
    case RotationMode::Rotate360:
        // Only the first arm is turned in this mode.
        Arms[0].Arm->RotateLocal(Axis::Up, Time::PhysicsStep * Rotate360SpeedMultiplier);
        return;
    case RotationMode::Kinematics:
        m_AngleInRad += Time::PhysicsStep;
        for (std::size_t index = 0; index < Arms.size(); ++index) {
            const ArmSetup& arm = Arms[index];
            const float phase = m_AngleInRad * arm.AngleInRadMultiplier + arm.RadianOffset;
            // The angle is computed anew from the accumulated time, so it does not drift. With a
            // zero offset, arms 0 and 2 start at zero, while the cosine starts arm 1 at its full
            // amplitude.
            arm.SetAngle(arm.AngleMultiplier * (index == 1 ? std::cos(phase) : std::sin(phase)));
        }
        return;
    }
    throw std::out_of_range("The arms have no such rotation mode.");
}

void ArmManager::AddPen() {
    if (m_ArmIdx >= Arms.size()) {
        return;
    }
    SceneObject& pen = Pen.Instantiate();
    if (InsertionStyle == PenInsertionStyle::ArmOrder) {
        Arms[ArmIdx++ % Arms.size()].AddPen(pen, NextColor());
    } else if (InsertionStyle == PenInsertionStyle::LineOrder) {
        ArmSetup& arm = Arms[m_ArmIdx];
        if (arm.Arm->IsShown()) {
            arm.AddPen(pen, NextColor());
        }
        // Checked after the pen is in: a bar of x scale 0.5 holds five, so the fifth pen moves
        // m_ArmIdx on. Once it passes the last arm, the guard at the top turns further pens away.
        if (arm.Cube->LocalScale().x * PensPerBarScale <= static_cast<float>(arm.PenCount())) {
            ++m_ArmIdx;
        }
    }
}

Color ArmManager::NextColor() {
    return Colors.empty() ? Color() : Colors[m_ColorIdx++ % Colors.size()];
}

void ArmManager::AddArm() {
    // The first request shows arm 1, and each later one shows arm 2.
    Arms[std::exchange(m_IsFirstArm, true) ? 2 : 1].Arm->Show();
}

void ArmManager::Reset() {
    m_AngleInRad = 0;
    Texture->Clear();
}

void ArmManager::Scale() {
    const ArmSetup& arm = Arms[0];
    const Vec3 scale = arm.Cube->LocalScale() + Axis::Right * ScaleAmount;
    arm.Cube->SetLocalScale(scale);
    // Half the length keeps the bar's inner end on the pivot while the joint moves to its outer
    // end: x scale 2 puts the centre at 1 and the joint at 2.
    arm.Cube->SetLocalPosition({scale.x / 2, 0, 0});
    arm.Parent->SetLocalPosition({scale.x, 0, 0});
}

void ArmManager::ShowPencils() {
    for (ArmSetup& arm : Arms) {
        arm.ShowPen = !arm.ShowPen;
        arm.ShowLine();
    }
}

void ArmManager::FixArmRotationFor360Mode() {
    for (const ArmSetup& arm : Arms) {
        arm.Arm->SetLocalRotation(NoRotation);
    }
}

void ArmManager::SellButton() {
    PaintableTexture->Clear();
    GuiManager::Instance()->UpdateTotalMoneyAnimation(PaintableTexture->Object().Position());
    // The whole value is cleared, so a fraction is dropped: 12.75 pays 12 coins.
    const int coins = Truncate(std::exchange(m_SellButtonValue, 0.0f));
    Analytics::Instance()->SendCurrencyEarned(EconomyCurrencyEarned::SellArt, coins);
    GameManager::Instance()->UpdateCoinsDiff(coins, true);
}

} // namespace Orvanel
