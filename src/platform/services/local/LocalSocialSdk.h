#pragma once

#include "platform/services/SocialSdk.h"
#include "platform/services/local/AnalyticsJournal.h"

#include <memory>

namespace Orvanel {

/// The social network's app events on this machine. It starts up at once and never hides the game. An event's value
/// is recorded as its first parameter, "value".
class LocalSocialSdk final : public SocialSdk {
public:
    explicit LocalSocialSdk(std::shared_ptr<AnalyticsJournal> journal) : m_Journal(std::move(journal)) {}

    bool IsInitialized() const override { return m_Initialized; }

    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        m_Initialized = true;
        onInitComplete();
    }

    void ActivateApp() override { m_Journal->Record("social", "activate_app", {}); }

    void LogAppEvent(std::string_view name, std::optional<float> value,
                     const AnalyticsParameters& parameters) override {
        AnalyticsParameters all;
        if (value) {
            all.push_back({"value", *value});
        }
        all.insert(all.end(), parameters.begin(), parameters.end());
        m_Journal->Record("social", name, all);
    }

private:
    std::shared_ptr<AnalyticsJournal> m_Journal;
    bool m_Initialized = false;
};

} // namespace Orvanel
