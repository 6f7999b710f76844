/*
 * Queues window events and passes them to ImGui's input state frame by frame. Take stores each
 * event, whoever it is for, and tells the caller whether to withhold it from the game. Feed later
 * applies events up to the first that changes a button, a key or text, and leaves the rest for
 * later frames.
 */
#include "platform/backend/imgui/ImGuiInput.h"

#include "platform/scene/Screen.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace Orvanel {
namespace {

using Kind = WindowEvent::Kind;

constexpr std::pair<std::string_view, ImGuiKey> EditingKeys[] = {
    {"Left", ImGuiKey_LeftArrow}, {"Right", ImGuiKey_RightArrow},    {"Home", ImGuiKey_Home},
    {"End", ImGuiKey_End},        {"Backspace", ImGuiKey_Backspace}, {"Delete", ImGuiKey_Delete},
    {"Return", ImGuiKey_Enter},   {"Escape", ImGuiKey_Escape},       {"Keypad Enter", ImGuiKey_KeyPadEnter}};

// Window events measure y from the bottom, ImGui from the top: on a screen 720 high, 700 becomes
// 20.
ImVec2 FromTopLeft(Vec2 position) {
    return {position.x, Screen::Current().Size().y - position.y};
}

/// ImGui's own answer is a frame late, which is too late for a finger: that presses where it has not hovered.
bool IsOverWindow(Vec2 position) {
    return std::ranges::any_of(ImGui::GetCurrentContext()->Windows, [&](const ImGuiWindow* window) {
        return window->Active && !window->Hidden && window->Rect().Contains(FromTopLeft(position));
    });
}

// Keys outside the table are ignored.
void SetKey(std::string_view name, bool down) {
    for (const auto& [keyName, key] : EditingKeys) {
        if (keyName == name) {
            ImGui::GetIO().KeysDown[key] = down;
        }
    }
}

/// True when the event changes a button or a key, which then has to last for a frame.
bool Apply(const WindowEvent& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.What) {
    case Kind::PointerMoved: io.MousePos = FromTopLeft(event.Value); return false;
    // Added up, because several turns can fall into one frame.
    case Kind::WheelTurned: io.MouseWheel += event.Value.y; return false;
    case Kind::TextTyped: io.AddInputCharactersUTF8(event.Text.c_str()); return true;
    case Kind::PointerPressed:
    case Kind::PointerReleased:
        // The position comes with the press, as a finger may send no move before it.
        io.MousePos = FromTopLeft(event.Value);
        io.MouseDown[ImGuiMouseButton_Left] = event.What == Kind::PointerPressed;
        return true;
    case Kind::KeyPressed:
    case Kind::KeyReleased: SetKey(event.Text, event.What == Kind::KeyPressed); return true;
    // Any other event lets go of the button, so that it cannot stay held.
    default: io.MouseDown[ImGuiMouseButton_Left] = false; return true;
    }
}

} // namespace

ImGuiInput::ImGuiInput() {
    for (const auto& [name, key] : EditingKeys) {
        // Maps each key to itself, which lets SetKey index KeysDown by ImGuiKey.
        ImGui::GetIO().KeyMap[key] = key;
    }
}

bool ImGuiInput::Take(const WindowEvent& event) {
    // Queued even if the game gets it too: a release goes to both, so neither is left with a
    // button down.
    m_Queue.push_back(event);
    switch (event.What) {
    case Kind::PointerPressed: return IsOverWindow(event.Value);
    case Kind::WheelTurned: return ImGui::GetIO().WantCaptureMouse;
    case Kind::KeyPressed: return ImGui::GetIO().WantTextInput;
    default: return false;
    }
}

void ImGuiInput::Feed() {
    // The event just applied is removed before the condition is tested. Given a move, a press and
    // a release, one frame gets the move and the press, the next the release.
    for (bool changed = false; !changed && !m_Queue.empty(); m_Queue.pop_front()) {
        changed = Apply(m_Queue.front());
    }
}

} // namespace Orvanel
