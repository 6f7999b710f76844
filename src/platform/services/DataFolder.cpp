/*
 * Joins names to the root folder and does the file work there: queries go through error codes,
 * contents through OpenFile. Failures end here as an empty optional or false, and nothing is
 * cached, so each call sees the disk as it is. Write is the one operation with several steps that
 * depend on their order: it fills a draft beside the target, syncs it and only then renames it
 * into place.
 */
#include "platform/services/DataFolder.h"

#include "platform/base/Log.h"
#include "platform/services/OpenFile.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>

namespace Orvanel {
namespace {

namespace fs = std::filesystem;

// 64 << 20 is 67,108,864 bytes. ReadAll throws for a larger file, so Read logs it and returns
// none.
constexpr std::size_t LargestFile = 64 << 20;

} // namespace

std::string DataFolder::PathOf(std::string_view name) const {
    return fs::path(m_Root) / name;
}

bool DataFolder::Exists(std::string_view name) const {
    std::error_code error;
    return fs::exists(PathOf(name), error);
}

std::optional<std::vector<std::uint8_t>> DataFolder::Read(std::string_view name) const {
    const std::string path = PathOf(name);
    try {
        // A missing file or a folder is an ordinary answer and is not logged. Other errors throw a
        // filesystem_error, which derives from system_error and is caught below.
        if (!fs::is_regular_file(path)) {
            return std::nullopt;
        }
        const std::string content = OpenFile(path, O_RDONLY).ReadAll(LargestFile);
        return std::vector<std::uint8_t>(content.begin(), content.end());
    } catch (const std::system_error& failure) {
        Log::Error("Cannot read {}: {}", path, failure.code().message());
        return std::nullopt;
    }
}

std::optional<FileStamp> DataFolder::Stamp(std::string_view name) const {
    const fs::path path = PathOf(name);
    std::error_code error;
    // The size query doubles as the test for existence, so there is no gap between a check and its
    // use.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    // The time is a tick count of the file clock, fit for comparing stamps but not for showing as
    // a date.
    return FileStamp{size, fs::last_write_time(path, error).time_since_epoch().count()};
}

std::optional<std::vector<std::string>> DataFolder::TryList(std::string_view folder) const {
    const fs::path path = PathOf(folder);
    std::error_code error;
    // Links are not followed here, so a dangling link is not taken for a missing folder; opening
    // it below fails and gives none.
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) {
        return std::vector<std::string>();
    }
    std::vector<std::string> names;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            names.push_back(entry->path().filename());
        }
        // A file that vanishes as it is listed is simply not there.
        if (error == std::errc::no_such_file_or_directory) {
            error.clear();
        }
    }
    // When an error has ended the walk, the names gathered before it are discarded rather than
    // returned as a full list.
    if (error) {
        Log::Error("Cannot read the folder {}: {}", path.string(), error.message());
        return std::nullopt;
    }
    // The system lists a folder in no particular order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
    return TryList(folder).value_or(std::vector<std::string>());
}

bool DataFolder::CreateFolder(std::string_view folder) const {
    std::error_code error;
    // The return value would be false for a folder that already exists, so success is judged by
    // the error code.
    fs::create_directories(PathOf(folder), error);
    if (error) {
        Log::Error("Cannot create {}: {}", PathOf(folder), error.message());
    }
    return !error;
}

bool DataFolder::Write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    const std::string path = PathOf(name);
    // The draft shares the target's folder, because a rename replaces a file in one step only
    // within a file system.
    const std::string draft = path + ".part";
    try {
        fs::create_directories(fs::path(path).parent_path());
        OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Append(std::as_bytes(bytes));
        // The content must reach the disk before the rename, or a crash could leave the final name
        // on an incomplete file. Until the rename the old file is untouched.
        file.Sync();
        RenameDurably(draft, path);
        return true;
    } catch (const std::system_error& failure) {
        Log::Error("Cannot write {}: {}", path, failure.code().message());
        std::error_code ignored;
        // The failure may have come before the draft existed, so an error here says nothing new.
        fs::remove(draft, ignored);
        return false;
    }
}

bool DataFolder::Delete(std::string_view name) const {
    std::error_code error;
    // Removing a missing file sets no error, which is why it counts as deleted.
    fs::remove(PathOf(name), error);
    if (error) {
        Log::Error("Cannot delete {}: {}", PathOf(name), error.message());
    }
    return !error;
}

} // namespace Orvanel
