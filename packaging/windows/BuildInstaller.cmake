# Builds the setup program from a Windows build tree (cmake -P):
#   cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DOUTPUT=...setup.exe -DMAKENSIS=...
#         -DNSIS_SCRIPT=.../pelloro.nsi -DICON=...ico -DVERSION=0.1.0
#         -DFILE_VERSION=0.1.0.1 -DLANGUAGES=...languages.nsh -P BuildInstaller.cmake
# Installs the tree (stripped) into STAGE_DIR, lists its files and folders for the
# installer and the uninstaller, and runs makensis. Whatever the install rules
# put into the tree (the program, its libraries, data\app.so, runtime libraries)
# is packed, and the uninstaller removes exactly that.
cmake_minimum_required(VERSION 3.25)

foreach(_name BUILD_DIR STAGE_DIR OUTPUT MAKENSIS NSIS_SCRIPT ICON VERSION FILE_VERSION LANGUAGES)
  if(NOT DEFINED ${_name})
    message(FATAL_ERROR "BuildInstaller.cmake needs -D${_name}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${STAGE_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE_DIR}/tree" --strip
  RESULT_VARIABLE _installed OUTPUT_QUIET)
if(NOT _installed EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed")
endif()

# NSIS text: a path below $INSTDIR with Windows separators, `$` escaped.
function(_nsis_path relative out)
  string(REPLACE "$" "$$" _escaped "${relative}")
  string(REPLACE "/" "\\" _escaped "${_escaped}")
  set(${out} "${_escaped}" PARENT_SCOPE)
endfunction()

set(_tree "${STAGE_DIR}/tree")
file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE "${_tree}" "${_tree}/*")
file(GLOB_RECURSE _entries LIST_DIRECTORIES true RELATIVE "${_tree}" "${_tree}/*")
set(_folders "")
foreach(_entry IN LISTS _entries)
  if(IS_DIRECTORY "${_tree}/${_entry}")
    list(APPEND _folders "${_entry}")
  endif()
endforeach()
list(SORT _files)
if(NOT _files)
  message(FATAL_ERROR "The installation tree of ${BUILD_DIR} is empty")
endif()

set(_install "")
set(_uninstall "")
set(_size 0)
set(_current_folder "-")
foreach(_file IN LISTS _files)
  get_filename_component(_folder "${_file}" DIRECTORY)
  if(NOT _folder STREQUAL _current_folder)
    _nsis_path("${_folder}" _target)
    if(_folder STREQUAL "")
      string(APPEND _install "SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND _install "SetOutPath \"$INSTDIR\\${_target}\"\n")
    endif()
    set(_current_folder "${_folder}")
  endif()
  string(REPLACE "$" "$$" _source "${_tree}/${_file}")
  string(APPEND _install "File \"${_source}\"\n")
  _nsis_path("${_file}" _target)
  string(APPEND _uninstall "Delete \"$INSTDIR\\${_target}\"\n")
  file(SIZE "${_tree}/${_file}" _bytes)
  math(EXPR _size "${_size} + ${_bytes}")
endforeach()
# Folders deepest first, so that each is empty when its turn comes.
list(SORT _folders ORDER DESCENDING)
foreach(_folder IN LISTS _folders)
  _nsis_path("${_folder}" _target)
  string(APPEND _uninstall "RMDir \"$INSTDIR\\${_target}\"\n")
endforeach()
math(EXPR _size_kb "(${_size} + 1023) / 1024")

file(WRITE "${STAGE_DIR}/install-files.nsh" "${_install}")
file(WRITE "${STAGE_DIR}/uninstall-files.nsh" "${_uninstall}")

get_filename_component(_output "${OUTPUT}" ABSOLUTE)
get_filename_component(_output_folder "${_output}" DIRECTORY)
file(MAKE_DIRECTORY "${_output_folder}")
execute_process(COMMAND "${MAKENSIS}" -V2 -WX -INPUTCHARSET UTF8
    "-DVERSION=${VERSION}" "-DFILE_VERSION=${FILE_VERSION}" "-DOUTPUT=${_output}" "-DICON=${ICON}"
    "-DSIZE_KB=${_size_kb}" "-DINSTALL_LIST=${STAGE_DIR}/install-files.nsh"
    "-DUNINSTALL_LIST=${STAGE_DIR}/uninstall-files.nsh" "-DLANGUAGES=${LANGUAGES}" "${NSIS_SCRIPT}"
  RESULT_VARIABLE _built)
if(NOT _built EQUAL 0)
  message(FATAL_ERROR "makensis failed")
endif()
message(STATUS "Setup program: ${_output}")
