#pragma once

#include "platform/services/OpenFile.h"

#include <optional>

namespace Orvanel {

/// Claims a data folder for one game, creating it if need be: two games would overwrite each other's progress.
class DataFolderLock final {
public:
    /// A folder that cannot be used, or that another game is using, is a StartupError.
    explicit DataFolderLock(std::string folder);

    const std::string& Folder() const { return m_Folder; }

private:
    std::string m_Folder;
    std::optional<OpenFile> m_Handle;
};

} // namespace Orvanel
