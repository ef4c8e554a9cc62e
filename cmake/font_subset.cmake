# The font cut to what the game draws (scripts/subset-font, fontTools): the browser build ships it
# in place of the whole font, and the desktop's tests check that every table's character is in
# it. Defines the target beltscan_font_subset and BELTSCAN_FONT_SUBSET, the file it makes.
find_program(BELTSCAN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(BELTSCAN_PYTHON python3 REQUIRED)
file(GLOB _font_tables CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/Resources/Localization/*.csv)
set(BELTSCAN_FONT_SUBSET ${CMAKE_BINARY_DIR}/font-subset/DejaVuSans.ttf)
add_custom_command(OUTPUT ${BELTSCAN_FONT_SUBSET}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/font-subset
  COMMAND ${BELTSCAN_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/subset-font
    ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf ${BELTSCAN_FONT_SUBSET} ${_font_tables}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/subset-font ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf
    ${_font_tables}
  VERBATIM)
add_custom_target(beltscan_font_subset DEPENDS ${BELTSCAN_FONT_SUBSET})
