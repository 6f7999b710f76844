#pragma once

#include "platform/backend/imgui/ImGuiInput.h"

#include <memory>

struct ImGuiContext;

namespace Orvanel {

class DebugOptionList;
class ImGuiPass;
struct DebugOption;
struct Viewport;

/// The on-screen console of `--debug`: a movable window, folded at first, with the debug options by category.
class DebugConsole final {
public:
    explicit DebugConsole(const DebugOptionList& options);
    ~DebugConsole();

    /// True when the event is the console's and must not reach the game.
    bool Take(const WindowEvent& event) { return m_Input.Take(event); }
    /// Lays the console out and carries out what was clicked or typed.
    void Update(float seconds);
    void Draw(const Viewport& viewport);

private:
    void ShowOptions() const;
    void Show(const DebugOption& option) const;

    const DebugOptionList& m_Options;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> m_Context;
    ImGuiInput m_Input;
    std::unique_ptr<ImGuiPass> m_Pass;
};

} // namespace Orvanel
