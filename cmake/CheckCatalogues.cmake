# msgfmt --check on every catalogue in PO_DIR (cmake -DMSGFMT=... -DPO_DIR=... -P):
# fails on any error and on any warning, naming the catalogue.
cmake_minimum_required(VERSION 3.25)

file(GLOB _catalogues "${PO_DIR}/*.po")
list(LENGTH _catalogues _count)
if(_count EQUAL 0)
  message(FATAL_ERROR "No catalogues in ${PO_DIR}")
endif()
set(_failed "")
foreach(_catalogue IN LISTS _catalogues)
  execute_process(COMMAND "${MSGFMT}" --check --output-file=- "${_catalogue}"
    RESULT_VARIABLE _result OUTPUT_QUIET ERROR_VARIABLE _messages)
  if(NOT _result EQUAL 0 OR NOT _messages STREQUAL "")
    message("${_messages}")
    get_filename_component(_name "${_catalogue}" NAME)
    list(APPEND _failed "${_name}")
  endif()
endforeach()
if(_failed)
  message(FATAL_ERROR "msgfmt --check fails for: ${_failed}")
endif()
message(STATUS "msgfmt --check passes for ${_count} catalogues")
