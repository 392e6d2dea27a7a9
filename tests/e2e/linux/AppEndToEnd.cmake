# End-to-end tests of the real program (runner with the app library) under Xvfb,
# read through the accessibility tree. Included by runner/linux/CMakeLists.txt when
# the app library is built; each case is its own test.

# pyatspi ships for the system's Python (Debian's python3-pyatspi); the Python found
# first on PATH (a version manager's, say) may lack it.
if(NOT PELLORO_E2E_PYTHON)
  set(_candidates "${Python3_EXECUTABLE}" /usr/bin/python3)
  foreach(_candidate IN LISTS _candidates)
    execute_process(
      COMMAND "${_candidate}" -c "import importlib.util, sys; sys.exit(importlib.util.find_spec('pyatspi') is None)"
      RESULT_VARIABLE _has_pyatspi OUTPUT_QUIET ERROR_QUIET)
    if(_has_pyatspi EQUAL 0)
      set(PELLORO_E2E_PYTHON "${_candidate}" CACHE FILEPATH "Python with pyatspi, for the end-to-end tests of the app")
      break()
    endif()
  endforeach()
  if(NOT PELLORO_E2E_PYTHON)
    # The tests then fail and say what is missing.
    message(WARNING "No Python with pyatspi found (install python3-pyatspi)")
  endif()
endif()
if(PELLORO_E2E_PYTHON)
  set(_python "${PELLORO_E2E_PYTHON}")
else()
  set(_python "${Python3_EXECUTABLE}")
endif()

set(_app_e2e "${CMAKE_CURRENT_LIST_DIR}/run_app_e2e.py")
set(_app_e2e_files
  --program "$<TARGET_FILE:pelloro>"
  --library "$<TARGET_FILE:pelloro_engine>"
  --library "$<TARGET_FILE:pelloro_window_management>"
  --library "$<TARGET_FILE:pelloro_screen_info>"
  --app "$<TARGET_FILE:pelloro_app>")
foreach(_case window presses threshold_keyboard locale_environment locale_system
              settings_garbage settings_unreadable settings_uncreatable app_library)
  add_test(NAME e2e_app_${_case} COMMAND "${_python}" "${_app_e2e}" ${_app_e2e_files} --case ${_case})
  set_tests_properties(e2e_app_${_case} PROPERTIES TIMEOUT 90 LABELS e2e)
endforeach()

add_test(NAME e2e_app_switch_diagnostics
  COMMAND "${_python}" "${CMAKE_CURRENT_LIST_DIR}/run_diagnostics_e2e.py" ${_app_e2e_files})
set_tests_properties(e2e_app_switch_diagnostics PROPERTIES TIMEOUT 90 LABELS e2e)

add_test(NAME e2e_app_sensor_check
  COMMAND "${_python}" "${CMAKE_CURRENT_LIST_DIR}/run_sensor_e2e.py" ${_app_e2e_files}
          --motion "$<TARGET_FILE:pelloro_xtest_motion>")
set_tests_properties(e2e_app_sensor_check PROPERTIES TIMEOUT 90 LABELS e2e SKIP_RETURN_CODE 77)

# `pelloro --analyse FILE`, installed with `cmake --install` and run without a display.
add_test(NAME e2e_app_analyse
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/run_analyse_e2e.py"
    --build-dir "${CMAKE_BINARY_DIR}" --cmake "${CMAKE_COMMAND}"
    --recordings "${PROJECT_SOURCE_DIR}/pelloro/tests/data/evemu")
set_tests_properties(e2e_app_analyse PROPERTIES TIMEOUT 300 LABELS e2e)
