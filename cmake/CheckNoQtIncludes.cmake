# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a source of the plain C++ libraries includes a Qt or QCustomPlot
# header. Run as a test: cmake -DROOT=<source dir> -P CheckNoQtIncludes.cmake
file(GLOB_RECURSE sources
  ${ROOT}/core/*.h ${ROOT}/core/*.cpp
  ${ROOT}/paths/*.h ${ROOT}/paths/*.cpp
  ${ROOT}/render/strokes/*.h ${ROOT}/render/strokes/*.cpp
  ${ROOT}/headless/*.h ${ROOT}/headless/*.cpp
  ${ROOT}/web/*.h ${ROOT}/web/*.cpp)
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qcustomplot)")
  if(lines)
    list(APPEND offenders "${source}: ${lines}")
  endif()
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT}")
endif()
if(offenders)
  message(FATAL_ERROR "Qt headers in plain C++ code:\n${offenders}")
endif()
message(STATUS "${count} plain C++ sources, none includes Qt")
