# nlohmann-json is header-only: Debian's nlohmann-json3-dev on Linux, and a CMake
# package on Windows too (vcpkg and the like install one), found by its config.
add_library(nlohmann_json_headers INTERFACE)
find_package(nlohmann_json 3.2 CONFIG QUIET)
if(nlohmann_json_FOUND)
  target_link_libraries(nlohmann_json_headers INTERFACE nlohmann_json::nlohmann_json)
elseif(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
  # The MinGW-w64 build on Linux uses the host's headers, but the host's
  # /usr/include must not enter the search path (its C library headers would
  # shadow MinGW's): a folder holding only a link to the nlohmann headers is made
  # in the build tree.
  find_path(NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp
    PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(_nlohmann_shim "${CMAKE_BINARY_DIR}/third_party_include")
  if(NOT EXISTS "${_nlohmann_shim}/nlohmann")
    file(MAKE_DIRECTORY "${_nlohmann_shim}")
    file(CREATE_LINK "${NLOHMANN_JSON_INCLUDE_DIR}/nlohmann" "${_nlohmann_shim}/nlohmann" SYMBOLIC)
  endif()
  target_include_directories(nlohmann_json_headers SYSTEM INTERFACE "${_nlohmann_shim}")
else()
  message(FATAL_ERROR "nlohmann-json not found: install its CMake package (nlohmann_jsonConfig.cmake)")
endif()

if(PELLORO_BUILD_TESTS)
  if(CMAKE_CROSSCOMPILING)
    # Debian ships GoogleTest's sources; build them with the cross compiler.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
    # GoogleTest's own CMake defines the GTest:: aliases.
  else()
    find_package(GTest REQUIRED)
  endif()
endif()

# Registers a GoogleTest executable with CTest; under the cross build it runs through
# the emulator (Wine) as one test per executable.
function(harnox_add_gtest target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
  else()
    include(GoogleTest)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
