#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanel {

/// Differs once a file has been written again.
struct FileStamp {
    std::uintmax_t Size = 0;
    std::int64_t WrittenAt = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The files that the game keeps for the player. Names are relative to the data folder: "Saved/Trochel_0.png".
/// No operation throws; one that fails logs why and says so in its result.
class DataFolder final {
public:
    explicit DataFolder(std::string root) : m_Root(std::move(root)) {}

    std::string PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    /// None when there is no such regular file or it cannot be read.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;
    /// None when there is no such regular file.
    std::optional<FileStamp> Stamp(std::string_view name) const;
    /// The names of the files in a folder, without the folder, sorted. None when the folder is there but cannot be
    /// read whole (its permissions, an I/O error, something else in its place); none of its files when it is missing.
    std::optional<std::vector<std::string>> TryList(std::string_view folder) const;
    /// As `TryList`, with nothing for a folder that cannot be read.
    std::vector<std::string> List(std::string_view folder) const;

    bool CreateFolder(std::string_view folder) const;
    /// Durable and atomic: after a crash the file is whole, old or new. Creates the file's folder.
    [[nodiscard]] bool Write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    /// True when the file is gone, also when it was never there.
    bool Delete(std::string_view name) const;

private:
    std::string m_Root;
};

} // namespace Orvanel
