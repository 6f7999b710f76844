/*
 * Records the game's publisher events in the journal and supplies the player's id. Transactions
 * and level events all go through SendEvent, which puts the level in front. StoredUserId is
 * static, so the id can be fetched before the publisher that takes it is constructed.
 */
#include "platform/services/local/LocalPublisher.h"

#include "platform/services/DataFolder.h"
#include "platform/services/local/AnalyticsJournal.h"

#include <fmt/core.h>

#include <random>
#include <tuple>

namespace Orvanel {
namespace {

constexpr std::string_view UserIdFile = "player-id";
constexpr std::size_t UserIdLength = 16;

} // namespace

LocalPublisher::LocalPublisher(std::shared_ptr<AnalyticsJournal> journal, JsonRemoteConfiguration configuration,
                               std::string userId)
    : m_Journal(std::move(journal)), m_Configuration(std::move(configuration)), m_UserId(std::move(userId)) {}

std::string LocalPublisher::StoredUserId(const DataFolder& files) {
    // A stored id of any other length counts as missing and is replaced by a new one.
    if (const auto stored = files.Read(UserIdFile); stored && stored->size() == UserIdLength) {
        return {stored->begin(), stored->end()};
    }

    // Not the game's random source: a seed must play the same on the first run as on the second.
    std::random_device device;
    // Each number is padded to 8 hex digits, so the two always make 16, as UserIdLength demands.
    // Unpadded, 0x1f would give just `1f`, and the next run would reject the id.
    std::string id = fmt::format("{:08x}{:08x}", device(), device());
    // The outcome is ignored: if the id cannot be stored it still serves this run, and the next
    // run makes another.
    std::ignore = files.Write(UserIdFile, std::vector<std::uint8_t>(id.begin(), id.end()));
    return id;
}

void LocalPublisher::SendEvent(std::string_view name, int level, const AnalyticsParameters& parameters) {
    AnalyticsParameters all{{"level", level}};
    all.insert(all.end(), parameters.begin(), parameters.end());
    m_Journal->Record("publisher", name, all);
}

void LocalPublisher::SendTransaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalBalance,
                                     std::string_view source) {
    // The type of the transaction becomes the event's name.
    SendEvent(type, level, {{"amount", amount}, {"balance", finalBalance}, {"source", std::string(source)}});
}

void LocalPublisher::LevelStarted(int level, const AnalyticsParameters& parameters) {
    SendEvent("level_started", level, parameters);
}

void LocalPublisher::LevelCompleted(int level, const AnalyticsParameters& parameters) {
    SendEvent("level_completed", level, parameters);
}

void LocalPublisher::LevelFailed(int level, const AnalyticsParameters& parameters) {
    SendEvent("level_failed", level, parameters);
}

} // namespace Orvanel
