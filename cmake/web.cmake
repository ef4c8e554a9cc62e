# The browser build: the same layers as the desktop under emscripten, the browser backend in
# place of SDL, the assets packed beside the program, and the page around it. ./web configures
# it into build-web/.

# Header-only dependencies through folders that hold only them, never all of /usr/include (its
# other headers are the desktop's C library).
set(_web_include ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${_web_include})
foreach(_dep glm nlohmann stb)
  if(NOT IS_DIRECTORY /usr/include/${_dep})
    message(FATAL_ERROR "/usr/include/${_dep} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK /usr/include/${_dep} ${_web_include}/${_dep} SYMBOLIC)
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${_web_include})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_web_include})
add_library(beltscan_stb INTERFACE)
target_include_directories(beltscan_stb SYSTEM INTERFACE ${_web_include})

# The game reports bad files by exceptions: the browser's own (WebAssembly exception handling),
# smaller and faster than catching them in JS, which costs a call into JS at every call that may
# throw.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Its libc++ has only <experimental/coroutine> (engine/coroutine.hpp), which clang 14 warns about.
add_compile_options(-Wno-deprecated-experimental-coroutine)
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

file(GLOB _web_main CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(beltscan ${_web_main})
target_link_libraries(beltscan PRIVATE beltscan_app_lib beltscan_web)
file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
# The page ships the font cut to what the game draws (about 20 KB of its 760).
include(${CMAKE_SOURCE_DIR}/cmake/font_subset.cmake)
add_dependencies(beltscan beltscan_font_subset)
set_target_properties(beltscan PROPERTIES SUFFIX ".js" LINK_DEPENDS "${_assets};${BELTSCAN_FONT_SUBSET}")
target_link_options(beltscan PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sEXIT_RUNTIME=0
  # The page's own script sets Module up; the program is a plain script, not a module.
  # The page fetches the program and the data itself (one loading bar over every byte).
  -sINCOMING_MODULE_JS_API=[print,printErr,setStatus,monitorRunDependencies,onRuntimeInitialized,locateFile,onAbort,preRun,canvas,instantiateWasm,getPreloadedPackage]
  # SHELL: keeps each option with its value (CMake drops a repeated bare option).
  "SHELL:--exclude-file */assets/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${BELTSCAN_FONT_SUBSET}@/assets/fonts/DejaVuSans.ttf")

# The page, its manifest, icons and service worker, beside the program, each also precompressed;
# the worker's cache is named after every file it keeps, so a new build replaces what a phone
# keeps offline.
file(GLOB _page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/page/*)
add_custom_command(TARGET beltscan POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_SOURCE_DIR}/src/platform/web/page
    -DOUT=${CMAKE_BINARY_DIR} -DBELTSCAN_VERSION=${PROJECT_VERSION}
    -P ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake
  VERBATIM)
set_property(TARGET beltscan APPEND PROPERTY LINK_DEPENDS "${_page}")
