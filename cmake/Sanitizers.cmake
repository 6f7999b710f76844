# In a build with the address sanitizer, ORVANEL_ADDRESS_SANITIZER is set, and the sanitizers' run-time options are
# compiled into every program once the project is read, so that each run has them however it is started: by ctest, by
# hand or by another program. ASAN_OPTIONS can add to them or override them.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
  set(ORVANEL_ADDRESS_SANITIZER ON)
else()
  set(ORVANEL_ADDRESS_SANITIZER OFF)
endif()

function(orvanel_sanitizer_options)
  set(source "${CMAKE_BINARY_DIR}/generated/SanitizerOptions.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT [[
// Made by CMake for the sanitized programs. Leak checking and every other check stay on.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    // ASan's __tls_get_addr hook up to LLVM 16 (GCC 12's runtime too) misreads some glibc TLS blocks: drop when newer.
    return "intercept_tls_get_addr=0";
}
]])
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE "${source}")
      endif()
    endforeach()
    get_property(children DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
  endwhile()
endfunction()

if(ORVANEL_ADDRESS_SANITIZER)
  cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL orvanel_sanitizer_options)
endif()
