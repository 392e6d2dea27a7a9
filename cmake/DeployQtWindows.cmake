# The Windows program with Qt: the Qt libraries it runs with, beside pelloro.exe,
# in the build tree and in the installation:
#   Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll (and the compiler's runtime DLLs where
#   the Qt build needs them), platforms\qwindows.dll, styles\ (the native style),
#   translations\qtbase_*.qm, and a qt.conf that points Qt at these folders.
# Where windeployqt exists (a Qt installed on Windows), it is used instead.

find_package(Qt6 REQUIRED COMPONENTS Widgets)
if(CMAKE_HOST_WIN32)
  find_program(PELLORO_WINDEPLOYQT windeployqt windeployqt6)
endif()

set(_qt_runtime_targets Qt6::Core Qt6::Gui Qt6::Widgets)
set(_qt_platform_plugin Qt6::QWindowsIntegrationPlugin)
set(_qt_style_plugins)
foreach(_style Qt6::QWindowsVistaStylePlugin Qt6::QModernWindowsStylePlugin)
  if(TARGET ${_style})
    list(APPEND _qt_style_plugins ${_style})
  endif()
endforeach()

# The compiler runtime DLLs that the Qt build put beside its own DLLs, if any.
get_target_property(_qt_core_location Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qt_core_location)
  get_target_property(_qt_core_location Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(_qt_bin_dir "${_qt_core_location}" DIRECTORY)
file(GLOB _qt_compiler_runtime "${_qt_bin_dir}/libstdc++-6.dll" "${_qt_bin_dir}/libgcc_s_seh-1.dll"
  "${_qt_bin_dir}/libwinpthread-1.dll")

# Qt's own translations are the same files on every platform: Debian's, or the
# ones of the Qt installation.
find_path(PELLORO_QT_TRANSLATIONS_DIR qtbase_de.qm
  PATHS "${_qt_bin_dir}/../translations" /usr/share/qt6/translations
  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
set(_qt_translations)
if(PELLORO_QT_TRANSLATIONS_DIR)
  file(GLOB _qt_translations "${PELLORO_QT_TRANSLATIONS_DIR}/qtbase_*.qm")
endif()

set(_qt_conf "${CMAKE_CURRENT_BINARY_DIR}/qt.conf")
file(WRITE "${_qt_conf}" "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")

# The build tree: the program runs from ${PELLORO_RUNTIME_OUTPUT_DIR} as installed.
set(_deploy_commands
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${PELLORO_RUNTIME_OUTPUT_DIR}/platforms"
    "${PELLORO_RUNTIME_OUTPUT_DIR}/styles" "${PELLORO_RUNTIME_OUTPUT_DIR}/translations"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${_qt_conf}" "${PELLORO_RUNTIME_OUTPUT_DIR}")
foreach(_target ${_qt_runtime_targets})
  list(APPEND _deploy_commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different "$<TARGET_FILE:${_target}>"
    "${PELLORO_RUNTIME_OUTPUT_DIR}")
endforeach()
foreach(_file ${_qt_compiler_runtime})
  list(APPEND _deploy_commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${_file}" "${PELLORO_RUNTIME_OUTPUT_DIR}")
endforeach()
list(APPEND _deploy_commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different "$<TARGET_FILE:${_qt_platform_plugin}>"
  "${PELLORO_RUNTIME_OUTPUT_DIR}/platforms")
foreach(_target ${_qt_style_plugins})
  list(APPEND _deploy_commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different "$<TARGET_FILE:${_target}>"
    "${PELLORO_RUNTIME_OUTPUT_DIR}/styles")
endforeach()
if(_qt_translations)
  list(APPEND _deploy_commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${_qt_translations}
    "${PELLORO_RUNTIME_OUTPUT_DIR}/translations")
endif()
add_custom_target(pelloro_qt_runtime ALL ${_deploy_commands} COMMENT "Placing the Qt libraries beside the program")

# The installation.
if(PELLORO_WINDEPLOYQT)
  install(CODE "execute_process(COMMAND \"${PELLORO_WINDEPLOYQT}\" --release --no-compiler-runtime
    --dir \"\${CMAKE_INSTALL_PREFIX}\" \"\${CMAKE_INSTALL_PREFIX}/pelloro_engine.dll\" COMMAND_ERROR_IS_FATAL ANY)")
else()
  foreach(_target ${_qt_runtime_targets})
    install(FILES "$<TARGET_FILE:${_target}>" DESTINATION .)
  endforeach()
  install(FILES ${_qt_compiler_runtime} DESTINATION .)
  install(FILES "$<TARGET_FILE:${_qt_platform_plugin}>" DESTINATION platforms)
  foreach(_target ${_qt_style_plugins})
    install(FILES "$<TARGET_FILE:${_target}>" DESTINATION styles)
  endforeach()
  install(FILES ${_qt_translations} DESTINATION translations)
endif()
install(FILES "${_qt_conf}" DESTINATION .)
