/*
 * Turns asset names into full paths and contents; Read and CheckShipped both go through Open, and
 * so through Path, and fail alike on a missing file.
 */
#include "platform/base/Assets.h"

#include "platform/base/StartupError.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Orvanel::Assets {
namespace {

std::ifstream Open(std::string_view name) {
    const std::string path = Path(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw StartupError("cannot read asset " + path);
    }
    return file;
}

} // namespace

std::string Path(std::string_view name) {
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    const std::filesystem::path path = folder / name;
    // The error code keeps a failed lookup from throwing an exception of its own, so it too ends
    // as a StartupError.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
        throw StartupError("missing asset " + path.string());
    }
    return path.string();
}

std::string Read(std::string_view name) {
    std::ostringstream content;
    // The temporary stream lives until the end of this statement, long enough for its buffer to be
    // copied.
    content << Open(name).rdbuf();
    return std::move(content).str();
}

void CheckShipped() {
    for (const std::string_view name : Shipped()) {
        Open(name);
    }
}

} // namespace Orvanel::Assets
