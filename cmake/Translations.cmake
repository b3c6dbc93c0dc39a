# SPDX-License-Identifier: GPL-3.0-or-later
#
# The translations of the window, run as a script (cmake -P):
#
#   MODE=update  LUPDATE=<lupdate> ROOT=<source folder>
#       rewrites translations/emitrax_<language>.ts from the sources: new
#       texts come in unfinished, texts no longer in the sources go.
#   MODE=check   LUPDATE=<lupdate> LRELEASE=<lrelease> ROOT=<source folder>
#                LANGUAGE=<xx> WORK=<folder> QM=<file.qm>
#       brings a copy of emitrax_<xx>.ts in WORK up to date with the sources
#       (the checked-in file is left alone), fails naming every text without a
#       finished, non-empty translation, and else compiles the copy into QM.
#
# The window's texts are in app/ and dialogs/, the page's own few in
# web/PageTexts.h; locations are left out of the .ts files so that moving a
# line of code changes no translation file.

set(source_dirs ${ROOT}/app ${ROOT}/dialogs ${ROOT}/web/PageTexts.h)
set(lupdate_options -silent -locations none -no-obsolete -extensions cpp,h)

function(run_lupdate ts)
  execute_process(COMMAND ${LUPDATE} ${lupdate_options} ${source_dirs} -ts ${ts}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${ts}:\n${output}")
  endif()
endfunction()

if(MODE STREQUAL "update")
  file(GLOB ts_files ${ROOT}/translations/emitrax_*.ts)
  foreach(ts IN LISTS ts_files)
    run_lupdate(${ts})
    message(STATUS "Updated ${ts}")
  endforeach()
  return()
endif()

if(NOT MODE STREQUAL "check")
  message(FATAL_ERROR "MODE must be update or check")
endif()

set(checked_in ${ROOT}/translations/emitrax_${LANGUAGE}.ts)
set(copy ${WORK}/emitrax_${LANGUAGE}.ts)
file(MAKE_DIRECTORY ${WORK})
configure_file(${checked_in} ${copy} COPYONLY)
run_lupdate(${copy})

file(READ ${copy} ts_text)
# Semicolons would split the lists below; the texts are only named in the
# report, where a comma reads as well.
string(REPLACE ";" "," ts_text "${ts_text}")
# XML escapes every "<" inside a text, so a text runs up to the next "<".
set(message_pattern
  "<source>[^<]*</source>[ \n]*(<[a-z]*comment>[^<]*</[a-z]*comment>[ \n]*)*<translation[^>]*>[^<]*</translation>")
string(REGEX MATCHALL "<message[ >]" opened "${ts_text}")
string(REGEX MATCHALL "${message_pattern}" messages "${ts_text}")
list(LENGTH opened opened_count)
list(LENGTH messages message_count)
if(NOT opened_count EQUAL message_count)
  message(FATAL_ERROR "${copy}: ${opened_count} messages, of which only ${message_count} have "
    "the form <source>, <translation> this check reads (plural forms are not used)")
endif()

set(missing "")
foreach(entry IN LISTS messages)
  string(REGEX MATCH "<source>([^<]*)</source>" unused "${entry}")
  set(source "${CMAKE_MATCH_1}")
  # The text as written in the code (the escapes' semicolons are commas now).
  string(REPLACE "&lt," "<" source "${source}")
  string(REPLACE "&gt," ">" source "${source}")
  string(REPLACE "&quot," "\"" source "${source}")
  string(REPLACE "&apos," "'" source "${source}")
  string(REPLACE "&amp," "&" source "${source}")
  string(REGEX MATCH "<translation([^>]*)>([^<]*)</translation>" unused "${entry}")
  set(attributes "${CMAKE_MATCH_1}")
  set(translation "${CMAKE_MATCH_2}")
  if(attributes MATCHES "vanished|obsolete")
    continue()
  endif()
  string(STRIP "${translation}" stripped)
  if(attributes MATCHES "unfinished" OR stripped STREQUAL "")
    string(APPEND missing "\n  \"${source}\"")
  endif()
endforeach()
if(NOT missing STREQUAL "")
  message(FATAL_ERROR "translations/emitrax_${LANGUAGE}.ts has no finished translation of:"
    "${missing}\nRun scripts/update-translations.sh (or the target update_translations), "
    "translate these texts in the .ts file (Qt Linguist, or by hand: remove "
    "type=\"unfinished\") and build again.")
endif()

execute_process(COMMAND ${LRELEASE} -silent ${copy} -qm ${QM}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${copy}:\n${output}")
endif()
