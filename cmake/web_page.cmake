# Copies the page next to the browser build with the game's version written into it, writes the
# build's byte counts into the loader and names the service worker's cache after every file it
# keeps, then puts a gzip and a brotli copy beside each file:
# cmake -DPAGE=<page folder> -DOUT=<build folder> -DBELTSCAN_VERSION=<version> -P web_page.cmake
file(GLOB _files ${PAGE}/*)
foreach(_file ${_files})
  get_filename_component(_name ${_file} NAME)
  if(_name STREQUAL "index.html")
    configure_file(${_file} ${OUT}/${_name} @ONLY)
  elseif(NOT _name MATCHES "^(sw|boot)\\.js$")
    file(COPY_FILE ${_file} ${OUT}/${_name} ONLY_IF_DIFFERENT)
  endif()
endforeach()
# The loader's bar counts every byte it fetches against these.
foreach(_built beltscan.js beltscan.wasm beltscan.data)
  file(SIZE ${OUT}/${_built} _size)
  string(MAKE_C_IDENTIFIER ${_built} _id)
  set(SIZE_${_id} ${_size})
endforeach()
configure_file(${PAGE}/boot.js ${OUT}/boot.js @ONLY)
# Every file the worker keeps: a change to any of them is a new build.
set(_kept index.html boot.js beltscan.js beltscan.wasm beltscan.data manifest.webmanifest
  icon-192.png icon-512.png icon-maskable-512.png)
set(_stamp "")
foreach(_built ${_kept})
  file(SHA256 ${OUT}/${_built} _hash)
  string(APPEND _stamp ${_hash})
endforeach()
string(SHA256 _version "${_stamp}")
string(SUBSTRING ${_version} 0 16 BUILD_VERSION)
configure_file(${PAGE}/sw.js ${OUT}/sw.js @ONLY)
# A server that can send them precompressed sends these (./web serve does).
find_program(_gzip gzip REQUIRED)
find_program(_brotli brotli REQUIRED)
foreach(_built ${_kept} sw.js)
  if(NOT EXISTS ${OUT}/${_built}.gz OR ${OUT}/${_built} IS_NEWER_THAN ${OUT}/${_built}.gz)
    execute_process(COMMAND ${_gzip} -9 -n -k -f ${OUT}/${_built} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT EXISTS ${OUT}/${_built}.br OR ${OUT}/${_built} IS_NEWER_THAN ${OUT}/${_built}.br)
    execute_process(COMMAND ${_brotli} -q 11 -k -f ${OUT}/${_built} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
