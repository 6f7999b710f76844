#pragma once

#include "platform/services/PreferenceStorage.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orvanel {

/// The saved game: integers, floats and texts by key, read from memory. `Flush` asks for the store to be saved as it
/// stands at the end of the frame, so whatever one player action writes is saved together or not at all.
class PreferenceStore final {
public:
    /// Without a storage the values last for the process only.
    explicit PreferenceStore(std::unique_ptr<PreferenceStorage> storage = nullptr);

    bool HasKey(std::string_view key) const;
    /// Every key as it stands, saved or not.
    const PreferenceValues& Values() const { return m_Values; }

    /// None when the key is absent or holds something else (another type, an integer beyond 32 bits); `HasKey` tells
    /// the two apart. An integer also reads as a float.
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteAll();

    void Flush();
    /// Flushes, and runs the action once the store is safely saved: never after a failed commit.
    void AfterCommit(std::function<void()> action);

    /// Commits when a flush is due. A failed commit is logged and stays due; it is tried again about a second later.
    void EndFrame();
    /// Commits at once, for a pause or a quit. False when the store could not be saved.
    bool CommitNow();

private:
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    PreferenceChanges UnsavedChanges() const;
    bool TrySave(const PreferenceChanges& changes);

    std::unique_ptr<PreferenceStorage> m_Storage;
    PreferenceValues m_Values;
    PreferenceValues m_Saved;
    std::vector<std::function<void()>> m_AfterCommit;
    bool m_FlushDue = false;
    bool m_Failing = false;
    int m_FramesUntilRetry = 0;
};

} // namespace Orvanel
