# Writes the manual page from the game's own --help and `balance --help`, so it never drifts
# from them: cmake -DBINARY=<beltscan> -DOUT=<beltscan.6.gz> -DWORK=<folder> -P man_page.cmake
execute_process(COMMAND ${BINARY} balance --help OUTPUT_VARIABLE _balance RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${BINARY} balance --help failed (${_rc})")
endif()
# Shown as it prints, in roff: backslashes doubled, no line read as a request.
string(REPLACE "\\" "\\e" _balance "${_balance}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" _balance "${_balance}")
file(WRITE ${WORK}/man_include.h2m
  "[NAME]\nbeltscan \\- swipe the suitcases through the X-ray scanner\n"
  "[BALANCING THE LEVELS]\n"
  "\\fBbeltscan balance\\fR plays the levels many times headless and writes a report:\n"
  ".PP\n.nf\n${_balance}.fi\n"
  "[FILES]\n"
  ".TP\n\\fI$XDG_DATA_HOME/beltscan/prefs.json\\fR\nstored progress and settings\n"
  ".TP\n\\fI/usr/share/beltscan/assets/\\fR\nthe levels, models, tables and font\n")
execute_process(
  COMMAND help2man --no-info --section=6 --include=${WORK}/man_include.h2m
    --output=${WORK}/beltscan.6 ${BINARY}
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "help2man failed (${_rc})")
endif()
execute_process(COMMAND gzip -9nc ${WORK}/beltscan.6 OUTPUT_FILE ${OUT} RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "gzip failed (${_rc})")
endif()
