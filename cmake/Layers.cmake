# Includes point one way: app -> scenes -> game -> platform. No target has src/ on its include path. Each layer
# publishes an include root that links to its own folders only, so a header of a layer above cannot be found.

# orvanel_layer(<target> <folder under src/>...): a library of every source in those folders.
function(orvanel_layer target)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  set(patterns)
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
    list(APPEND patterns "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# orvanel_without_backend(<target>...): the system's headers are on every include path, so the ones that belong
# to the back end are shadowed by headers that stop the build.
function(orvanel_without_backend)
  set(root "${CMAKE_BINARY_DIR}/include/forbidden")
  foreach(header SDL.h SDL2/SDL.h GLES3/gl3.h GL/gl.h EGL/egl.h sqlite3.h imgui.h imgui/imgui.h)
    file(CONFIGURE OUTPUT "${root}/${header}" CONTENT "#error \"${header} belongs to src/platform/backend\"\n")
  endforeach()
  foreach(target IN LISTS ARGN)
    target_include_directories(${target} BEFORE PRIVATE "${root}")
  endforeach()
endfunction()
