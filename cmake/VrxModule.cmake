# Shared helpers for the module CMake files.

# vrx_export_map(target mapfile): export only the names listed in a
# version script; everything else in the library stays hidden.
function(vrx_export_map target mapfile)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${mapfile})
  target_link_options(${target} PRIVATE "-Wl,--version-script=${mapfile}")
endfunction()

# vrx_add_tests(name LABEL label SOURCES ... LIBS ...): one gtest program for
# a module's tests, registered with ctest under the module's label.
function(vrx_add_tests name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT VRX_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# Link feature "vrx_as_needed": the library becomes a load-time dependency
# only of the binaries that call into it (a static library's member that
# needs it may or may not be pulled in).
set(CMAKE_LINK_LIBRARY_USING_vrx_as_needed
  "LINKER:--push-state,--as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_vrx_as_needed_SUPPORTED TRUE)
