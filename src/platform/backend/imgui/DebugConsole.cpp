/*
 * Runs a Dear ImGui window that lists the debug options as buttons and number fields. Update feeds
 * the queued input, builds the window and acts on it at once; Draw then paints the lists that the
 * last Update left behind.
 */
#include "platform/backend/imgui/DebugConsole.h"

#include "platform/backend/imgui/ImGuiPass.h"
#include "platform/scene/Screen.h"
#include "platform/services/DebugOptionList.h"

#include <imgui.h>

#include <algorithm>

namespace Orvanel {
namespace {

constexpr float WindowWidth = 330;
constexpr float FieldWidth = 150;
/// Below the game's top bar.
constexpr float TopShare = 0.2f;
// ImGui needs time to move forward between frames, even when `seconds` is 0.
constexpr float ShortestFrame = 1e-4f;

} // namespace

// The context is declared before the input and the pass, which both need it, and so is destroyed
// after them. The options must outlive the console.
DebugConsole::DebugConsole(const DebugOptionList& options)
    : m_Options(options), m_Context(ImGui::CreateContext(), ImGui::DestroyContext),
      m_Pass(std::make_unique<ImGuiPass>(*ImGui::GetIO().Fonts)) {
    // Keeps ImGui from saving window positions to a file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 8;
    style.FrameRounding = 4;
    style.FramePadding = {8, 7};
}

// Defined here because ImGuiPass is only declared in the header.
DebugConsole::~DebugConsole() = default;

void DebugConsole::Update(float seconds) {
    const Vec2 screen = Screen::Current().Size();
    ImGui::GetIO().DisplaySize = {screen.x, screen.y};
    ImGui::GetIO().DeltaTime = std::max(seconds, ShortestFrame);
    // Input has to be in place before NewFrame, which reads it.
    m_Input.Feed();

    ImGui::NewFrame();
    // On a screen of 1280 by 720 this is 475, 144. Set only once, so that the window stays where
    // it is dragged.
    ImGui::SetNextWindowPos({(screen.x - WindowWidth) / 2, screen.y * TopShare}, ImGuiCond_Once);
    // A height of 0 fits the window to its contents.
    ImGui::SetNextWindowSize({WindowWidth, 0});
    ImGui::SetNextWindowCollapsed(true, ImGuiCond_Once);
    if (ImGui::Begin("Debug options", nullptr, ImGuiWindowFlags_NoResize)) {
        ShowOptions();
    }
    // Needed even when Begin returned false for a folded window.
    ImGui::End();
    ImGui::Render();
}

void DebugConsole::Draw(const Viewport& viewport) {
    // Null until the first Update has rendered.
    if (const ImDrawData* lists = ImGui::GetDrawData()) {
        m_Pass->Draw(*lists, viewport);
    }
}

void DebugConsole::ShowOptions() const {
    // A copy, since running an option may register others.
    std::vector<DebugOption> options = m_Options.All();
    for (auto first = options.begin(); first != options.end();) {
        // Copied, since the partition moves options about while comparing with it.
        const std::string category = first->Category;
        // Brings the rest of the category forward in its order: categories A, B, A become A, A, B.
        // The next round starts at B.
        const auto last = std::stable_partition(first, options.end(),
                                                [&](const DebugOption& option) { return option.Category == category; });
        ImGui::TextDisabled("%s", category.c_str());
        for (; first != last; ++first) {
            Show(*first);
        }
        ImGui::Separator();
    }
}

void DebugConsole::Show(const DebugOption& option) const {
    if (option.Run) {
        if (ImGui::Button(option.Name.c_str(), {FieldWidth, 0})) {
            option.Run();
        }
        return;
    }
    // Read afresh each frame, so a change made elsewhere shows up.
    int value = option.Read();
    ImGui::SetNextItemWidth(FieldWidth);
    // Typing takes effect on Enter, the step buttons at once.
    if (ImGui::InputInt(option.Name.c_str(), &value, 1, 1, ImGuiInputTextFlags_EnterReturnsTrue)) {
        m_Options.Write(option, value);
    }
    if (const auto range = m_Options.RangeOf(option)) {
        ImGui::SameLine();
        ImGui::TextDisabled("%g to %g", range->Min, range->Max);
    }
}

} // namespace Orvanel
