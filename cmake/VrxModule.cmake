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

# vrx_draw_pictures(target TOOL tool OUTPUT folder [TESTS test_target]):
# pictures drawn by one of our own tools into a folder of the program
# folder, redrawn when the tool changes or the folder was removed (the stamp
# lives beside the pictures); the tests that read them wait.
function(vrx_draw_pictures target)
  cmake_parse_arguments(P "" "TOOL;OUTPUT;TESTS" "" ${ARGN})
  set(stamp ${P_OUTPUT}/.${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${P_TOOL} ${P_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${P_TOOL}
    COMMENT "Drawing the pictures of ${target} into ${P_OUTPUT}")
  add_custom_target(${target} ALL DEPENDS ${stamp})
  if(P_TESTS AND TARGET ${P_TESTS})
    add_dependencies(${P_TESTS} ${target})
  endif()
endfunction()
