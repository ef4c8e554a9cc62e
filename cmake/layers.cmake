# The layers, lowest first: one static library each, linking only the layers below it. The
# desktop build (CMakeLists.txt), the browser build (cmake/web.cmake) and the fuzz build
# (fuzz/CMakeLists.txt) include this file; where the desktop and the browser differ is said here.
# The browser build defines its header-only dependencies (glm, nlohmann, stb) before including.

get_filename_component(BELTSCAN_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# beltscan_layer(NAME FOLDER [EXCLUDE REGEX] LIBS...): every source under src/FOLDER but those
# matching REGEX, linking LIBS.
function(beltscan_layer name dir)
  cmake_parse_arguments(PARSE_ARGV 2 _layer "" "EXCLUDE" "")
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${BELTSCAN_ROOT}/src/${dir}/*.cpp)
  if(_layer_EXCLUDE)
    list(FILTER _sources EXCLUDE REGEX "${_layer_EXCLUDE}")
  endif()
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${BELTSCAN_ROOT}/src)
    target_link_libraries(${name} PUBLIC ${_layer_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${BELTSCAN_ROOT}/src)
    target_link_libraries(${name} INTERFACE ${_layer_UNPARSED_ARGUMENTS})
  endif()
endfunction()

if(NOT EMSCRIPTEN)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(glm REQUIRED)
  find_package(SDL2 REQUIRED)
  find_package(Threads REQUIRED)
  find_package(OpenAL REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
endif()

beltscan_layer(beltscan_engine engine glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(beltscan_engine PUBLIC GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
# Scene content is read on a worker thread; the browser build has no threads and reads it in a
# step of the main thread.
if(NOT EMSCRIPTEN)
  target_link_libraries(beltscan_engine PUBLIC Threads::Threads)
endif()
beltscan_layer(beltscan_tween tween beltscan_engine)
beltscan_layer(beltscan_uikit uikit beltscan_engine beltscan_tween)
beltscan_layer(beltscan_plugins plugins beltscan_engine)
beltscan_layer(beltscan_game game beltscan_engine beltscan_tween beltscan_uikit beltscan_plugins)
beltscan_layer(beltscan_content content beltscan_game nlohmann_json::nlohmann_json)
beltscan_layer(beltscan_headless platform/headless beltscan_engine)

if(EMSCRIPTEN)
  # The OpenGL renderer over WebGL 2; the browser backend in place of SDL. WebGL has no program
  # binaries, so no program cache.
  beltscan_layer(beltscan_gl platform/gl EXCLUDE "/program_(cache|binary_file)\\.cpp$"
    beltscan_engine beltscan_uikit beltscan_stb)
  beltscan_layer(beltscan_web platform/web beltscan_gl)
  # Emscripten's own OpenAL, over Web Audio.
  beltscan_layer(beltscan_openal platform/openal beltscan_engine)
  target_link_options(beltscan_openal INTERFACE -lopenal)
  # The app's library without the desktop's window run and plugins (the page brings its own).
  beltscan_layer(beltscan_app_lib app/lib EXCLUDE "/(window_run|desktop_plugins)\\.cpp$"
    beltscan_content beltscan_headless beltscan_gl beltscan_openal nlohmann_json::nlohmann_json)
  # The packed assets' place in the page's file system.
  target_compile_definitions(beltscan_app_lib PRIVATE BELTSCAN_DEFAULT_ASSETS="/assets"
    BELTSCAN_VERSION="${PROJECT_VERSION}")
else()
  # The OpenGL renderer of the render data and the overlay, shared by the desktop and the browser.
  beltscan_layer(beltscan_gl platform/gl beltscan_engine beltscan_uikit PkgConfig::EPOXY)
  beltscan_layer(beltscan_sdl platform/sdl beltscan_gl SDL2::SDL2)
  # Sound for every backend (the web build links the browser's OpenAL); no SDL in it.
  beltscan_layer(beltscan_openal platform/openal beltscan_engine OpenAL::OpenAL)
  beltscan_layer(beltscan_app_lib app/lib beltscan_content beltscan_headless beltscan_sdl
    beltscan_openal nlohmann_json::nlohmann_json)
  # The shipped assets: the game's default.
  target_compile_definitions(beltscan_app_lib PRIVATE
    BELTSCAN_DEFAULT_ASSETS="${BELTSCAN_ROOT}/assets" BELTSCAN_VERSION="${PROJECT_VERSION}")
  # The designer's balancing report, on top of the game's sessions.
  beltscan_layer(beltscan_balance app/balance beltscan_app_lib Threads::Threads)
  target_compile_definitions(beltscan_balance PRIVATE
    BELTSCAN_REPORT_SCRIPT="${BELTSCAN_ROOT}/scripts/balance_report.py")
endif()
