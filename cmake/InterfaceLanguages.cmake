# The interface languages: the codes in po/LINGUAS, in order, without its comments
# (PELLORO_LANGUAGES), and the header of HarnoxLocale made from them. Included by
# the build with PELLORO_PO_DIR set, or run alone to write the header:
#   cmake -DPELLORO_PO_DIR=po -DTEMPLATE=.../HarnoxLocale.h.in -DOUTPUT=.../HarnoxLocale.h
#         -P cmake/InterfaceLanguages.cmake

file(STRINGS "${PELLORO_PO_DIR}/LINGUAS" _linguas_lines)
set(PELLORO_LANGUAGES "")
foreach(_line IN LISTS _linguas_lines)
  string(REGEX REPLACE "#.*$" "" _line "${_line}")
  string(REGEX MATCHALL "[^ \t]+" _codes "${_line}")
  list(APPEND PELLORO_LANGUAGES ${_codes})
endforeach()

# harnox_locale_header(<template> <output>): the enumeration, the list and the
# codes of the languages set into the template.
function(harnox_locale_header template output)
  list(LENGTH PELLORO_LANGUAGES HARNOX_LOCALE_COUNT)
  list(JOIN PELLORO_LANGUAGES ", " HARNOX_LOCALE_ENUMERATORS)
  list(TRANSFORM PELLORO_LANGUAGES PREPEND "HarnoxLocale::" OUTPUT_VARIABLE _values)
  list(JOIN _values ", " HARNOX_LOCALE_VALUES)
  list(TRANSFORM PELLORO_LANGUAGES REPLACE "^(.+)$" "\"\\1\"" OUTPUT_VARIABLE _codes)
  list(JOIN _codes ", " HARNOX_LOCALE_CODES)
  configure_file("${template}" "${output}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  harnox_locale_header("${TEMPLATE}" "${OUTPUT}")
else()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PELLORO_PO_DIR}/LINGUAS")
endif()
