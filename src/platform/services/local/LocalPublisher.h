#pragma once

#include "platform/services/local/JsonRemoteConfiguration.h"

#include <memory>

namespace Orvanel {

class AnalyticsJournal;
class DataFolder;

/// The publisher's service on this machine: it is up from the start, with its configuration loaded. Every event
/// carries the level as its first parameter.
class LocalPublisher final : public PublisherService {
public:
    LocalPublisher(std::shared_ptr<AnalyticsJournal> journal, JsonRemoteConfiguration configuration,
                   std::string userId);

    /// The id kept in the data folder, made up on the first run.
    static std::string StoredUserId(const DataFolder& files);

    bool IsAlive() const override { return true; }
    const RemoteConfiguration* Configuration() const override { return &m_Configuration; }
    std::string UserId() const override { return m_UserId; }

    void SendEvent(std::string_view name, int level, const AnalyticsParameters& parameters) override;
    void SendTransaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalBalance,
                         std::string_view source) override;
    void LevelStarted(int level, const AnalyticsParameters& parameters) override;
    void LevelCompleted(int level, const AnalyticsParameters& parameters) override;
    void LevelFailed(int level, const AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<AnalyticsJournal> m_Journal;
    JsonRemoteConfiguration m_Configuration;
    std::string m_UserId;
};

} // namespace Orvanel
