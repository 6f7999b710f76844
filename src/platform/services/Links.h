#pragma once

#include <string>

namespace Orvanel {

/// Opens web pages. The base class has no browser and only logs them.
class Links {
public:
    virtual ~Links() = default;

    /// An empty address is a link that this build leaves unset: it is logged, not opened.
    void Open(const std::string& url);

protected:
    virtual void Launch(const std::string& url);
};

} // namespace Orvanel
