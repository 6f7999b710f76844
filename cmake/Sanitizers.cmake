# orvanel_sanitizer_options(): in a sanitized build, compiles the sanitizers' run-time options into every program, so
# that each run has them however it is started: by ctest, by hand or by another program. ASAN_OPTIONS adds to them.
# Call it once every program is defined.
function(orvanel_sanitizer_options)
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    return()
  endif()
  set(source "${CMAKE_BINARY_DIR}/generated/SanitizerOptions.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT [[
// Made by CMake for the sanitized programs. Leak checking and every other check stay on.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    // ASan before LLVM 17 (GCC 12's too) parses a dynamic TLS block 16 bytes into a page as old glibc's: drop then.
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
