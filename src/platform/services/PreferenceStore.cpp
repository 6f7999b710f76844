/*
 * Holds the saved game twice: m_Values is what callers read and write, m_Saved what the storage
 * last accepted. Setters touch memory only; Flush marks a commit as due, and EndFrame or CommitNow
 * carries it out. A commit sends just the difference between the two maps, then makes them equal
 * and runs the waiting actions. After a failure both the difference and the actions remain, so the
 * next attempt covers them together with any later changes.
 */
#include "platform/services/PreferenceStore.h"

#include "platform/base/Log.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Orvanel {
namespace {

// Counted in EndFrame calls, not in time: after a failure 60 calls count down and the next one
// commits.
constexpr int FramesBetweenRetries = 60;

float NarrowToFloat(double value) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Converting a double beyond float's range is undefined, so 1e39 becomes infinity and -1e39
    // minus infinity. NaN fails this comparison and is converted as it is.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        return value > 0 ? Infinity : -Infinity;
    }
    return static_cast<float>(value);
}

} // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceStorage> storage) : m_Storage(std::move(storage)) {
    if (m_Storage) {
        // Both maps start equal, so loaded values do not count as changes.
        m_Values = m_Saved = m_Storage->Load();
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::optional<int> PreferenceStore::FindInt(std::string_view key) const {
    // get_if returns null for a null pointer too, so an absent key and another type take the same
    // path.
    const auto* value = std::get_if<std::int64_t>(Find(key));
    // A stored 3000000000 gives none instead of wrapping to a negative number.
    if (!value || !std::in_range<int>(*value)) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key) const {
    const PreferenceValue* value = Find(key);
    if (const auto* real = std::get_if<double>(value)) {
        return NarrowToFloat(*real);
    }
    if (const auto* integer = std::get_if<std::int64_t>(value)) {
        // Integers beyond 2^24 may be rounded: 16777217 reads as 16777216.
        return static_cast<float>(*integer);
    }
    return std::nullopt;
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    if (const auto* text = std::get_if<std::string>(Find(key))) {
        return *text;
    }
    return std::nullopt;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // Every float fits a double exactly, so reading it back gives the same number.
    Set(key, double{value});
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::DeleteAll() {
    // m_Saved is left alone, so the next commit sees its keys as deleted. Nothing is saved until a
    // flush or a commit.
    m_Values.clear();
}

void PreferenceStore::Flush() {
    m_FlushDue = true;
    // A new request ends the wait after a failure, so the next EndFrame tries at once.
    m_FramesUntilRetry = 0;
}

void PreferenceStore::AfterCommit(std::function<void()> action) {
    m_AfterCommit.push_back(std::move(action));
    Flush();
}

void PreferenceStore::EndFrame() {
    if (m_FramesUntilRetry > 0) {
        --m_FramesUntilRetry;
    } else if (m_FlushDue) {
        CommitNow();
    }
}

bool PreferenceStore::CommitNow() {
    const PreferenceChanges changes = UnsavedChanges();
    // With nothing to save the commit counts as successful and the actions still run.
    if (!changes.empty()) {
        if (!TrySave(changes)) {
            m_FlushDue = true;
            m_FramesUntilRetry = FramesBetweenRetries;
            return false;
        }
        m_Saved = m_Values;
    }
    // Cleared before the actions run, so a flush requested by one of them stays due. An action
    // added meanwhile goes into the new list and waits for the next commit.
    m_FlushDue = false;
    for (const auto& action : std::exchange(m_AfterCommit, {})) {
        action();
    }
    return true;
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (const auto found = m_Values.find(key); found != m_Values.end()) {
        found->second = std::move(value);
    } else {
        m_Values.emplace(key, std::move(value));
    }
}

PreferenceChanges PreferenceStore::UnsavedChanges() const {
    PreferenceChanges changes;
    for (const auto& [key, value] : m_Values) {
        const auto saved = m_Saved.find(key);
        // The stored type counts as well: integer 1 and real 1.0 differ. A key changed from 3 to 4
        // and back before a commit is not sent.
        if (saved == m_Saved.end() || saved->second != value) {
            changes.emplace(key, value);
        }
    }
    // Keys that were saved but are gone from memory are sent as deletions.
    for (const auto& [key, value] : m_Saved) {
        if (!m_Values.contains(key)) {
            changes.emplace(key, std::nullopt);
        }
    }
    return changes;
}

bool PreferenceStore::TrySave(const PreferenceChanges& changes) {
    try {
        if (m_Storage) {
            m_Storage->Commit(changes);
        }
    } catch (const std::exception& failure) {
        // m_Failing limits the log to one error for a run of failures and one message when saving
        // works again.
        if (!std::exchange(m_Failing, true)) {
            Log::Error("The game could not be saved and will be saved as soon as it can: {}", failure.what());
        }
        return false;
    }
    if (std::exchange(m_Failing, false)) {
        Log::Info("The game is being saved again.");
    }
    return true;
}

} // namespace Orvanel
