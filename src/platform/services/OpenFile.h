#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace Orvanel {

/// An open file of the operating system, for what streams cannot do: syncing, locking, telling why a write failed.
/// Every operation throws `std::system_error`.
class OpenFile final {
public:
    /// The flags are those of open(2).
    OpenFile(const std::string& path, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::size_t Size() const;
    /// Everything up to the end of the file, which must come within the limit.
    std::string ReadAll(std::size_t limit);
    /// Adds all of the bytes to the end of the file, or none.
    void Append(std::span<const std::byte> bytes);
    void Sync();
    /// False when the lock is held already. It goes with the file, or with the process, however that ends.
    bool TryLock();

private:
    int m_Descriptor;
};

/// Renames a file over another in the same folder, and returns once that would outlast a power cut.
void RenameDurably(const std::string& from, const std::string& to);

} // namespace Orvanel
