# SPDX-License-Identifier: GPL-3.0-or-later
#
# Puts the translations of the window's translation files into a desktop
# entry, an AppStream metainfo or a shared-mime-info file, run as a script:
#   cmake -DIN=<English file> -DOUT=<file> -DTS_DIR=<translations folder>
#         "-DLANGUAGES=de;fr;es" -P DesktopTranslations.cmake
# The texts are those of the context "DesktopEntry" (listed in
# app/TDesktopIdentity.cpp, so that lupdate keeps them and the build's check
# of the translations covers them). In IN, after each line
#   Key=Text              (Key one of GenericName, Comment, Keywords)
#   <tag>Text</tag>       (tag one of summary, p, li, caption, comment)
# one line per language follows: Key[de]=... or <tag xml:lang="de">...</tag>.
# A text of such a line with no translation fails, naming it.
cmake_policy(VERSION 3.25)
foreach(var IN ITEMS IN OUT TS_DIR LANGUAGES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "DesktopTranslations.cmake needs -D${var}=...")
  endif()
endforeach()

function(xml_unescape text out)
  # The entities end in the semicolons kept as marks.
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# tr_<language>_<hash of the English text> = the translation
foreach(language IN LISTS LANGUAGES)
  file(READ ${TS_DIR}/emitrax_${language}.ts ts)
  # Semicolons (of Keywords) would split CMake's lists: kept as a mark until
  # the file is written.
  string(REPLACE ";" "@SEMICOLON@" ts "${ts}")
  string(REGEX MATCH "<name>DesktopEntry</name>.*" block "${ts}")
  string(FIND "${block}" "</context>" end)
  if(end LESS 0)
    message(FATAL_ERROR "${TS_DIR}/emitrax_${language}.ts has no context DesktopEntry")
  endif()
  string(SUBSTRING "${block}" 0 ${end} block)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation>[^<]*</translation>"
    messages "${block}")
  foreach(message IN LISTS messages)
    string(REGEX MATCH "<source>([^<]*)</source>" _ "${message}")
    xml_unescape("${CMAKE_MATCH_1}" source)
    string(REGEX MATCH "<translation>([^<]*)</translation>" _ "${message}")
    xml_unescape("${CMAKE_MATCH_1}" translation)
    string(MD5 key "${source}")
    set(tr_${language}_${key} "${translation}")
  endforeach()
endforeach()

file(READ ${IN} text)
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(result "")
set(missing "")
foreach(line IN LISTS lines)
  string(APPEND result "${line}\n")
  set(kind "")
  if(line MATCHES "^(GenericName|Comment|Keywords)=(.*)$")
    set(kind desktop)
    set(key ${CMAKE_MATCH_1})
    set(english "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^([ ]*)<(summary|p|li|caption|comment)>([^<]*)</(summary|p|li|caption|comment)>$")
    set(kind xml)
    set(indent "${CMAKE_MATCH_1}")
    set(tag ${CMAKE_MATCH_2})
    xml_unescape("${CMAKE_MATCH_3}" english)
  endif()
  if(NOT kind)
    continue()
  endif()
  string(MD5 hash "${english}")
  foreach(language IN LISTS LANGUAGES)
    if(NOT DEFINED tr_${language}_${hash} OR "${tr_${language}_${hash}}" STREQUAL "")
      list(APPEND missing "${language}: ${english}")
      continue()
    endif()
    set(translation "${tr_${language}_${hash}}")
    if(kind STREQUAL desktop)
      string(APPEND result "${key}[${language}]=${translation}\n")
    else()
      xml_escape("${translation}" translation)
      string(APPEND result "${indent}<${tag} xml:lang=\"${language}\">${translation}</${tag}>\n")
    endif()
  endforeach()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  string(REPLACE "@SEMICOLON@" ";" missing "${missing}")
  message(FATAL_ERROR "${IN}: texts without a translation in the context DesktopEntry of "
    "translations/emitrax_<language>.ts (add them to app/TDesktopIdentity.cpp and run the "
    "target update_translations):\n  ${missing}")
endif()
string(REPLACE "@SEMICOLON@" ";" result "${result}")
file(WRITE ${OUT} "${result}")
