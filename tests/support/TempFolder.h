#pragma once

#include <string>
#include <string_view>

namespace Orvanel {

/// A new, empty folder that is removed with all it holds.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string PathOf(std::string_view name) const { return m_Path + '/' + std::string(name); }

    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;
    /// Returns the file's path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::string m_Path;
};

} // namespace Orvanel
