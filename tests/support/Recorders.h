#pragma once

#include "platform/services/Services.h"

// Stand-ins for the device that note what the game asks of it.
namespace Orvanel {

class RecordingHaptics final : public Haptics {
public:
    explicit RecordingHaptics(std::vector<HapticPreset>& played) : m_Played(played) {}
    void Play(HapticPreset preset) override { m_Played.push_back(preset); }

private:
    std::vector<HapticPreset>& m_Played;
};

class RecordingLinks final : public Links {
public:
    explicit RecordingLinks(std::vector<std::string>& opened) : m_Opened(opened) {}

private:
    void Launch(const std::string& url) override { m_Opened.push_back(url); }

    std::vector<std::string>& m_Opened;
};

} // namespace Orvanel
