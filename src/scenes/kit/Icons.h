#pragma once

#include "platform/ui/Sprite.h"

/// The shared icons of assets/art/icons. All are square, and all but the rays read on any ground.

namespace Orvanel::Icons {

// Money.
inline Sprite Coin() {
    return Sprite::Load("icons/coin");
}
inline Sprite Video() {
    return Sprite::Load("icons/video");
}
inline Sprite Sell() {
    return Sprite::Load("icons/sell");
}

// Upgrades and boosts.
inline Sprite Pen() {
    return Sprite::Load("icons/pen");
}
inline Sprite Scale() {
    return Sprite::Load("icons/scale");
}
inline Sprite Income() {
    return Sprite::Load("icons/income");
}
inline Sprite Merge() {
    return Sprite::Load("icons/merge");
}
inline Sprite Arm() {
    return Sprite::Load("icons/arm");
}
inline Sprite Particle() {
    return Sprite::Load("icons/particle");
}
inline Sprite SpeedBoost() {
    return Sprite::Load("icons/speed-boost");
}
inline Sprite IncomeBoost() {
    return Sprite::Load("icons/income-boost");
}
inline Sprite RainbowPen() {
    return Sprite::Load("icons/rainbow-pen");
}

// Menus and screens.
inline Sprite DrawTypes() {
    return Sprite::Load("icons/draw-types");
}
inline Sprite Backgrounds() {
    return Sprite::Load("icons/backgrounds");
}
inline Sprite Settings() {
    return Sprite::Load("icons/settings");
}
inline Sprite Gallery() {
    return Sprite::Load("icons/gallery");
}
inline Sprite Trophy() {
    return Sprite::Load("icons/trophy");
}
inline Sprite Shop() {
    return Sprite::Load("icons/shop");
}
inline Sprite Sound() {
    return Sprite::Load("icons/sound");
}
inline Sprite Vibration() {
    return Sprite::Load("icons/vibration");
}

// Signs.
inline Sprite ArrowRight() {
    return Sprite::Load("icons/arrow-right");
}
inline Sprite ArrowLeft() {
    return Sprite::Load("icons/arrow-left");
}
inline Sprite Close() {
    return Sprite::Load("icons/close");
}
inline Sprite Lock() {
    return Sprite::Load("icons/lock");
}
inline Sprite Check() {
    return Sprite::Load("icons/check");
}
inline Sprite Plus() {
    return Sprite::Load("icons/plus");
}
inline Sprite Question() {
    return Sprite::Load("icons/question");
}
inline Sprite Eye() {
    return Sprite::Load("icons/eye");
}
inline Sprite StarOn() {
    return Sprite::Load("icons/star-on");
}
inline Sprite StarOff() {
    return Sprite::Load("icons/star-off");
}
inline Sprite Alert() {
    return Sprite::Load("icons/alert");
}
/// Points up; the fingertip is at the top, a little left of the middle.
inline Sprite Finger() {
    return Sprite::Load("icons/finger");
}
/// White, to be tinted and turned behind a reward.
inline Sprite GlowRays() {
    return Sprite::Load("icons/glow-rays");
}
inline Sprite App() {
    return Sprite::Load("icons/app");
}

} // namespace Orvanel::Icons
