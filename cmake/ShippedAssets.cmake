# orvanel_shipped_assets(<target>): compiles into the target the names of every file below assets/, which the start
# checks, so that a file added there is checked without being listed by hand. Adding or removing one re-runs CMake.
function(orvanel_shipped_assets target)
  set(folder "${PROJECT_SOURCE_DIR}/assets")
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*")
  list(SORT names)
  set(entries "")
  foreach(name IN LISTS names)
    if(NOT name MATCHES "^[A-Za-z0-9/._-]+$")
      message(FATAL_ERROR "assets/${name}: a shipped file's name needs only letters, digits and /._-")
    endif()
    string(APPEND entries "    \"${name}\",\n")
  endforeach()
  set(source "${CMAKE_BINARY_DIR}/generated/ShippedAssets.cpp")
  file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
// Made by CMake from the files below assets/.
#include "platform/base/Assets.h"

namespace Orvanel::Assets {

std::span<const std::string_view> Shipped() {
    static constexpr std::string_view Names[] = {
@entries@    };
    return Names;
}

} // namespace Orvanel::Assets
]])
  target_sources(${target} PRIVATE "${source}")
endfunction()
