/*
 * Forwards run-time ranges to the console's option list and reads them back, keeping no copy here.
 */
#include "core/debug/DebugOptionsCustomization.h"

#include "platform/services/Services.h"

namespace Orvanel::DebugOptionsCustomization {

void AddOptionRange(const std::string& name, double min, double max) {
    Services::Get().DebugOptions->SetRange(name, min, max);
}

std::optional<DebugOptionRange> GetOptionRange(const std::string& name) {
    // The lookup takes a whole option, so one with just its name is built.
    const auto range = Services::Get().DebugOptions->RangeOf({.Name = name});
    return range ? std::optional<DebugOptionRange>({range->Min, range->Max}) : std::nullopt;
}

} // namespace Orvanel::DebugOptionsCustomization
