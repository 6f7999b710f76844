#pragma once

#include "platform/services/BuildSettings.h"

#include <optional>
#include <utility>

namespace Orvanel {

struct WindowSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The running program as the game sees it: its build, and the wishes that its host carries out between frames.
class Application final {
public:
    explicit Application(BuildSettings settings = {}) : m_Settings(std::move(settings)) {}

    const BuildSettings& Settings() const { return m_Settings; }
    const std::string& Version() const { return m_Settings.Version; }

    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

    /// Whether a finger moves the pointer as the mouse does.
    bool SimulateMouseWithTouches() const { return m_SimulateMouseWithTouches; }
    void SetSimulateMouseWithTouches(bool simulate) { m_SimulateMouseWithTouches = simulate; }

    void RequestWindowSize(int width, int height) { m_RequestedSize = WindowSize{width, height}; }
    /// For the host: the size asked for since the last call.
    std::optional<WindowSize> TakeWindowSizeRequest() { return std::exchange(m_RequestedSize, std::nullopt); }

private:
    BuildSettings m_Settings;
    int m_TargetFrameRate = 60;
    bool m_SimulateMouseWithTouches = true;
    std::optional<WindowSize> m_RequestedSize;
};

} // namespace Orvanel
