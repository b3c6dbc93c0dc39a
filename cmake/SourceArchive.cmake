# SPDX-License-Identifier: GPL-3.0-or-later
#
# The source release, run as a script by the target dist:
#   cmake -DROOT=<source folder> -DOUT=<folder> -DNAME=emitrax-<version>
#         -DDATE=<YYYY-MM-DD> -P SourceArchive.cmake
# writes OUT/NAME.tar.xz: the files of the source tree (scripts/source-files.sh:
# the tracked files of a git checkout, as they are in the working tree) under
# the folder NAME, and their list as NAME/.source-files, from which the
# unpacked tree knows its files without git. Entries are sorted and dated
# DATE, so the same tree gives the same archive.
cmake_policy(VERSION 3.25)
foreach(var ROOT OUT NAME DATE)
  if(NOT ${var})
    message(FATAL_ERROR "SourceArchive.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(COMMAND ${ROOT}/scripts/source-files.sh
  RESULT_VARIABLE result OUTPUT_VARIABLE listed ERROR_VARIABLE problem)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot list the source files: ${problem}")
endif()
string(REPLACE "\n" ";" files "${listed}")
list(REMOVE_ITEM files "" ".source-files")
list(SORT files)

set(stage ${OUT}/dist-stage)
file(REMOVE_RECURSE ${stage})
set(entries "")
foreach(file IN LISTS files)
  if(NOT EXISTS ${ROOT}/${file})
    continue()  # tracked, but deleted in the working tree
  endif()
  get_filename_component(folder ${file} DIRECTORY)
  file(COPY ${ROOT}/${file} DESTINATION ${stage}/${NAME}/${folder})
  string(APPEND entries "${file}\n")
  list(APPEND archived ${NAME}/${file})
endforeach()
file(WRITE ${stage}/${NAME}/.source-files "${entries}")
list(APPEND archived ${NAME}/.source-files)
list(SORT archived)
string(REPLACE ";" "\n" archived "${archived}")
file(WRITE ${stage}/archived.txt "${archived}\n")

set(archive ${OUT}/${NAME}.tar.xz)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cJf ${archive} --format=gnutar --mtime=${DATE}
    --files-from=archived.txt
  WORKING_DIRECTORY ${stage} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot write ${archive}")
endif()
file(REMOVE_RECURSE ${stage})
message(STATUS "Wrote ${archive}")
