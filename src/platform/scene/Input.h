#pragma once

#include "platform/base/Math.h"

namespace Orvanel {

enum class Key { Space, O, P, S, Left, Right, Up, Down };

/// The pointer (mouse and touch are one) and the keys, as this frame sees them. Positions are pixels of the game's
/// viewport from its lower left corner. A press and its release are never seen in the same frame, and every press gets
/// its release.
namespace Input {

bool PointerPressed();
/// Also true in the frame of the press.
bool PointerHeld();
bool PointerReleased();
/// This frame's release was not the player's: a video started or focus was lost. It clicks nothing.
bool PointerCancelled();
Vec2 PointerPosition();
/// Notches turned this frame; y is positive away from the player, x to the right.
Vec2 Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

} // namespace Input

/// The other side of Input: the window or a driver queues what happened, and the Engine hands it out frame by frame.
namespace InputQueue {

void MovePointer(Vec2 position);
void PressPointer(Vec2 position);
void ReleasePointer(Vec2 position);
void TurnWheel(Vec2 notches);
void SetKey(Key key, bool down);
/// Lets go of the pointer and every key on the player's behalf, and forgets what is still queued.
void Cancel();

void BeginFrame();

} // namespace InputQueue

} // namespace Orvanel
