#pragma once

#include <map>
#include <memory>
#include <utility>

namespace Orvanel {

/// Keeps the GPU's copy of each shared `Source` for as long as that source lives.
template <class Source, class Copy>
class GpuCache final {
public:
    /// The copy of `source`, constructed from `arguments` when there is none yet.
    template <class... Arguments>
    Copy& Of(const std::shared_ptr<Source>& source, Arguments&&... arguments) {
        return m_Copies.try_emplace(source, std::forward<Arguments>(arguments)...).first->second;
    }

    /// Frees the copies whose source is gone. Call it once a frame.
    void Sweep() {
        std::erase_if(m_Copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<Source>, Copy, std::owner_less<>> m_Copies;
};

} // namespace Orvanel
