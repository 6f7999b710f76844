#pragma once

#include <string_view>

namespace Orvanel {

/// The attribution service, which knows its events by tokens (see `BuildSettings`).
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackEvent(std::string_view token) = 0;
};

} // namespace Orvanel
