/*
 * Ties a POSIX descriptor to an object's lifetime and turns failing system calls into exceptions
 * that carry errno. Reading and writing loop, since one call may transfer less than asked or be
 * interrupted by a signal. RenameDurably opens a folder through the same class in order to sync
 * it.
 */
#include "platform/services/OpenFile.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvanel {
namespace {

// The process's umask takes bits away from this; it matters only when the flags create a file.
constexpr mode_t NewFileMode = 0666;

// The default argument is evaluated at each call, so Fail() must come before anything else can
// change errno.
[[noreturn]] void Fail(int error = errno) {
    throw std::system_error(error, std::generic_category());
}

} // namespace

OpenFile::OpenFile(const std::string& path, int flags)
    : m_Descriptor(::open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {
    if (m_Descriptor < 0) {
        // Throwing here means the destructor does not run, so no invalid descriptor is closed.
        Fail();
    }
}

OpenFile::~OpenFile() {
    ::close(m_Descriptor);
}

std::size_t OpenFile::Size() const {
    struct stat status {};
    if (::fstat(m_Descriptor, &status) != 0) {
        Fail();
    }
    return static_cast<std::size_t>(status.st_size);
}

std::string OpenFile::ReadAll(std::size_t limit) {
    std::string content;
    std::array<char, 16384> block;
    // Zero means the end of the file. An interrupted read gives -1 with EINTR and is simply
    // repeated.
    while (const ssize_t count = ::read(m_Descriptor, block.data(), block.size())) {
        if (count > 0) {
            content.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail();
        }
        // Checked after every block, so a file of exactly the limit passes and a larger one is
        // given up at most one block beyond it.
        if (content.size() > limit) {
            Fail(EFBIG);
        }
    }
    return content;
}

void OpenFile::Append(std::span<const std::byte> bytes) {
    const off_t start = ::lseek(m_Descriptor, 0, SEEK_END);
    while (!bytes.empty()) {
        const ssize_t count = ::write(m_Descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (const int error = errno; error != EINTR) {
            // Cuts off what was already written: if 40 bytes went in after byte 100 before the
            // disk filled up, the file returns to 100. The error was copied first because this
            // call may overwrite errno.
            std::ignore = ::ftruncate(m_Descriptor, start);
            Fail(error);
        }
    }
}

void OpenFile::Sync() {
    if (::fsync(m_Descriptor) != 0) {
        Fail();
    }
}

bool OpenFile::TryLock() {
    if (::flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    // EWOULDBLOCK means that the lock is held elsewhere; anything else is a real failure.
    if (errno != EWOULDBLOCK) {
        Fail();
    }
    return false;
}

void RenameDurably(const std::string& from, const std::string& to) {
    std::filesystem::rename(from, to);
    // The new name is an entry of the folder, so the folder needs its own sync. A bare file name
    // has no parent path, hence the absolute one.
    OpenFile(std::filesystem::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace Orvanel
