/*
 * Makes the folder's path absolute, creates the folder and locks a file in it, turning system
 * errors along the way into a StartupError that names the folder.
 */
#include "app/DataFolderLock.h"

#include "platform/base/StartupError.h"

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace Orvanel {

DataFolderLock::DataFolderLock(std::string folder) : m_Folder(std::move(folder)) {
    try {
        m_Folder = std::filesystem::absolute(m_Folder);
        std::filesystem::create_directories(m_Folder);
        // Making the lock file also proves that files can be made here.
        m_Handle.emplace(m_Folder + "/lock", O_RDWR | O_CREAT);
        // A lock file left from before can open even where no new file may be made, so the
        // folder's own permission is checked as well.
        if (::access(m_Folder.c_str(), W_OK) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (!m_Handle->TryLock()) {
            throw StartupError("another game is already running on the data folder " + m_Folder);
        }
    } catch (const std::system_error& failure) {
        throw StartupError("cannot use the data folder " + m_Folder + ": " + failure.code().message());
    }
}

} // namespace Orvanel
