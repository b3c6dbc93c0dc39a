# SPDX-License-Identifier: GPL-3.0-or-later
#
# Helpers shared by every folder of the build.

# Warnings for our own code only; third-party headers come in as SYSTEM includes.
# With EMITRAX_WERROR (scripts/test.sh and CI) any new warning fails the build.
function(emitrax_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(EMITRAX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Fails the configure step when one of the given libraries links Qt, directly
# or through another library of ours. The simulation, the paths and the stroke
# builder are meant to be usable (and testable) without any window toolkit.
function(emitrax_check_qt_free)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      continue()
    endif()
    set(pending ${target})
    set(seen "")
    while(pending)
      list(POP_FRONT pending current)
      if(current IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${current})
      if(current MATCHES "^Qt[0-9]*::|QCustomPlot")
        message(FATAL_ERROR "${target} must not link Qt, but reaches ${current}")
      endif()
      if(TARGET ${current})
        get_target_property(deps ${current} LINK_LIBRARIES)
        if(deps)
          foreach(dep IN LISTS deps)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
            list(APPEND pending ${dep})
          endforeach()
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()

# Qt targets get moc and rcc; the plain C++ ones do not need them.
function(emitrax_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

# Debian's hardening flags for every target of this folder and below. Flags
# given by the builder (CXXFLAGS, as dpkg-buildflags exports them) stay; these
# only fill in what is missing.
macro(emitrax_hardening)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # Checked string and memory functions need the optimiser; a Debug build
  # would only get glibc's warning that it cannot check.
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endmacro()
