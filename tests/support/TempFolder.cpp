/*
 * Makes a uniquely named folder under the system's temporary directory, and reads and writes whole
 * files in it as raw bytes.
 */
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <stdlib.h>

namespace Orvanel {

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "orvanel-test-XXXXXX") {
    // Replaces the six X's in place, so m_Path holds the real name from here on.
    if (!mkdtemp(m_Path.data())) {
        throw std::runtime_error("cannot create " + m_Path);
    }
}

TempFolder::~TempFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TempFolder::Read(std::string_view name) const {
    std::ostringstream content;
    content << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
    return std::move(content).str();
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    std::ofstream(PathOf(name), std::ios::binary) << content;
    return PathOf(name);
}

} // namespace Orvanel
