/*
 * Gives callers access to the services, held as process state by `ProcessState`.
 */
#include "platform/services/Services.h"

#include "platform/base/Process.h"

namespace Orvanel {

Services& Services::Get() {
    return ProcessState<Services>();
}

} // namespace Orvanel
