# Where an installation puts Pelloro. The engine finds data/app.so beside the
# program's real path, so the program, the engine and plug-in libraries and the
# data folder always stay together:
#   Linux    <prefix>/lib/pelloro/ holds them; <prefix>/bin/pelloro links to the
#            program; desktop entry, icons, metadata and manual go to <prefix>/share.
#   Windows  the installation folder holds them at its root.
if(WIN32)
  set(PELLORO_INSTALL_PROGRAM_DIR ".")
else()
  set(PELLORO_INSTALL_PROGRAM_DIR "lib/pelloro")
endif()
set(PELLORO_INSTALL_DATA_DIR "${PELLORO_INSTALL_PROGRAM_DIR}/data")

# Installs programs and shared libraries into the program folder. Import
# libraries serve only for building, so a plain install leaves them out.
function(pelloro_install_program_files)
  install(TARGETS ${ARGN}
    RUNTIME DESTINATION "${PELLORO_INSTALL_PROGRAM_DIR}"
    LIBRARY DESTINATION "${PELLORO_INSTALL_PROGRAM_DIR}"
    ARCHIVE DESTINATION lib EXCLUDE_FROM_ALL)
endfunction()

# Installs the app library, whichever target builds it, as data/app.so. Being
# installed as a file, it gets here what CMake does for installed targets: its
# build-tree search path goes (the engine that loads it has already loaded its
# libraries), and it is stripped when the installation strips (as
# `cmake --install --strip` and packages do).
function(pelloro_install_app_library target)
  install(FILES "$<TARGET_FILE:${target}>" DESTINATION "${PELLORO_INSTALL_DATA_DIR}" RENAME app.so)
  set(_installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PELLORO_INSTALL_DATA_DIR}/app.so")
  if(NOT WIN32)
    install(CODE "file(RPATH_REMOVE FILE \"${_installed}\")")
  endif()
  if(CMAKE_STRIP)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"${_installed}\")
      endif()")
  endif()
endfunction()
