# Shared helpers for the module CMake files.

option(VRX_WERROR "Treat compiler warnings as errors" OFF)
set(VRX_SANITIZE "" CACHE STRING
  "Sanitizers for every target, as -fsanitize takes them (e.g. address,undefined); empty for none")
if(VRX_SANITIZE)
  add_compile_options(-fsanitize=${VRX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VRX_SANITIZE})
endif()

# The suite's warnings on every target (libraries, programs, tests, fuzz
# targets, benchmarks, sanitized twins); errors with VRX_WERROR.
add_compile_options(-Wall -Wextra)
if(VRX_WERROR)
  add_compile_options(-Werror)
endif()

# vrx_hidden(target ...): only what an export map or attribute names is visible.
function(vrx_hidden)
  foreach(target ${ARGN})
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endforeach()
endfunction()

# vrx_shared_interface(target): a shared library of the suite loaded once by
# every binary that uses it (the platform's, the frame): its names are its
# interface, and its calls to itself are bound inside it (no lookup at load,
# and inlined across its own files).
function(vrx_shared_interface target)
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
endfunction()

# vrx_suite_library(NAME target SOURCES ... [SUITE lib...] [PUBLIC ...]
#                   [PRIVATE ...] EXPORT_HEADER path MACRO_BASE base
#                   EXPORTS list LABEL label):
# a shared library of the suite loaded once by every binary that uses it
# (the platform's, the frame). Its names are hidden unless the source marks
# them with <base>_EXPORT from the generated EXPORT_HEADER (included as
# "path"); the list of what it exports is checked by ctest against EXPORTS.
# The objects are compiled once, for the shared library and for
# <target>_static, the same library linked into white-box tests over the
# static twins of its SUITE libraries.
function(vrx_suite_library)
  cmake_parse_arguments(L "" "NAME;EXPORT_HEADER;MACRO_BASE;EXPORTS;LABEL" "SOURCES;SUITE;PUBLIC;PRIVATE" ${ARGN})
  set(objects ${L_NAME}_objects)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/exports)
  add_library(${objects} OBJECT ${L_SOURCES})
  vrx_hidden(${objects})
  # Its calls to itself are bound inside it (inlined across its own files).
  target_compile_options(${objects} PRIVATE -fno-semantic-interposition)
  include(GenerateExportHeader)
  generate_export_header(${objects} BASE_NAME ${L_MACRO_BASE} EXPORT_FILE_NAME ${generated}/${L_EXPORT_HEADER})
  target_include_directories(${objects} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${generated})
  set(suite_objects)
  set(suite_static)
  foreach(lib IN LISTS L_SUITE)
    list(APPEND suite_objects ${lib}_objects)
    list(APPEND suite_static ${lib}_static)
  endforeach()
  target_link_libraries(${objects} PUBLIC ${suite_objects} ${L_PUBLIC} PRIVATE ${L_PRIVATE})

  add_library(${L_NAME} SHARED)
  target_link_libraries(${L_NAME} PUBLIC ${objects} ${L_SUITE})
  target_link_options(${L_NAME} PRIVATE -Wl,-Bsymbolic-functions)
  add_library(${L_NAME}_static STATIC)
  target_link_libraries(${L_NAME}_static PUBLIC ${objects} ${suite_static})

  # The list is what gcc gives the ordinary build (RelWithDebInfo, no
  # sanitizers). Another compiler, optimisation or the sanitizers (their
  # __odr_asan names, other template instances inlined or not) list other
  # names for the same marked surface, so the check runs only there.
  if(VRX_BUILD_TESTS AND NOT VRX_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    add_test(NAME ${L_NAME}_exports
      COMMAND ${CMAKE_SOURCE_DIR}/engine/tests/check_exports.sh $<TARGET_FILE:${L_NAME}> ${L_EXPORTS})
    set_tests_properties(${L_NAME}_exports PROPERTIES LABELS ${L_LABEL})
  endif()
endfunction()

# vrx_export_map(target mapfile): export only the names listed in a
# version script; everything else in the library stays hidden.
function(vrx_export_map target mapfile)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${mapfile})
  target_link_options(${target} PRIVATE "-Wl,--version-script=${mapfile}")
endfunction()

# vrx_export_names(target NAMES ... [VERSION node]): a version script
# exporting exactly these names (under the symbol version `node` when
# given, so that two libraries exporting the same names each keep the
# callers linked with them), and (with tests) a ctest check of the
# library's dynamic symbol table against them, under the given label.
function(vrx_export_names target)
  cmake_parse_arguments(E "" "LABEL;VERSION" "NAMES" ${ARGN})
  list(JOIN E_NAMES ";\n    " globals)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "${E_VERSION} {\n  global:\n    ${globals};\n  local:\n    *;\n};\n")
  vrx_export_map(${target} ${map})
  if(VRX_BUILD_TESTS)
    list(JOIN E_NAMES "\n" expected)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_exports.txt CONTENT "${expected}\n")
    add_test(NAME ${target}_exports
      COMMAND ${CMAKE_SOURCE_DIR}/engine/tests/check_exports.sh $<TARGET_FILE:${target}>
        ${CMAKE_CURRENT_BINARY_DIR}/${target}_exports.txt)
    set_tests_properties(${target}_exports PROPERTIES LABELS ${E_LABEL})
  endif()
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
  if(VRX_SANITIZE)
    # Tests read packed engine records through gtest's references: only
    # the code under test is held to the alignment check.
    target_compile_options(${name} PRIVATE -fno-sanitize=alignment)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    # A test that waits for a window that never comes fails in minutes.
    PROPERTIES LABELS ${T_LABEL} TIMEOUT 180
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

# The shared library of a calculator: src/Entry.cpp over the folder's core,
# exporting exactly `exports` (under `version` when given).
function(_vrx_calculator_library name label exports version definitions)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} SHARED ${dir}/src/Entry.cpp)
  target_link_libraries(${name} PRIVATE ${label}_core tolvex)
  if(definitions)
    target_compile_definitions(${name} PRIVATE ${definitions})
  endif()
  vrx_export_names(${name} NAMES ${exports} LABEL ${label} VERSION "${version}")
endfunction()

# vrx_add_calculator_part(NAME target LABEL label [LIBS ...]): a static
# library shared by calculator libraries, from the folder of the calling
# CMakeLists.txt: src/* (include folder for its users), tests/*.cpp on the
# shared test host under `label`.
function(vrx_add_calculator_part)
  cmake_parse_arguments(P "" "NAME;LABEL" "LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/src/*.cpp ${dir}/src/*.h)
  add_library(${P_NAME} STATIC ${sources})
  set_target_properties(${P_NAME} PROPERTIES AUTOMOC ON)
  target_include_directories(${P_NAME} PUBLIC ${dir}/src)
  target_link_libraries(${P_NAME} PUBLIC vrx_frame ${P_LIBS})
  vrx_hidden(${P_NAME})
  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(test_sources)
    set(tests ${P_LABEL}_tests)
    vrx_add_tests(${tests} LABEL ${P_LABEL} SOURCES ${test_sources} LIBS ${P_NAME} vrx_calc_test_host)
    if(TARGET ${tests})
      target_compile_definitions(${tests} PRIVATE VRX_APP_DIR_FOR_TESTS="${VRX_APP_DIR}")
      add_dependencies(${tests} vrx_data)
    endif()
  endif()
endfunction()

# vrx_add_calculator(NAME lib EXPORTS name... LABEL label [LIBS ...]
#                    [SYMBOL_VERSION node]):
# a calculator library from the folder of the calling CMakeLists.txt:
#   src/*.cpp but src/Entry.cpp  -> <label>_core, a static library that the
#                                   shared library and the tests link
#   src/Entry.cpp                -> lib<NAME>.so in the program folder,
#                                   exporting exactly EXPORTS (checked by ctest)
#   tests/*.cpp                  -> <label>_tests, on the shared test host
#   tools/mkpictures.cpp         -> <label>_pictures, drawing the window's
#                                   pictures into Img/UsePictLib at build time
#   tools/preview.cpp            -> <label>_preview, screenshots by hand
# LIBS are further libraries of the core (the engine and frame are given);
# SYMBOL_VERSION names the version node of the exports.
function(vrx_add_calculator)
  cmake_parse_arguments(C "" "NAME;LABEL;SYMBOL_VERSION" "EXPORTS;LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(core ${C_LABEL}_core)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/src/*.cpp ${dir}/src/*.h)
  list(REMOVE_ITEM sources ${dir}/src/Entry.cpp)
  add_library(${core} STATIC ${sources})
  set_target_properties(${core} PROPERTIES AUTOMOC ON)
  target_include_directories(${core} PUBLIC ${dir}/src)
  target_link_libraries(${core} PUBLIC vrx_frame tolvex_headers ${C_LIBS})
  vrx_hidden(${core})

  _vrx_calculator_library(${C_NAME} ${C_LABEL} "${C_EXPORTS}" "${C_SYMBOL_VERSION}" "")

  set(tests ${C_LABEL}_tests)
  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(test_sources)
    vrx_add_tests(${tests} LABEL ${C_LABEL}
      SOURCES ${test_sources}
      LIBS ${core} tolvex vrx_calc_test_host ${C_NAME})
    if(TARGET ${tests})
      set_target_properties(${tests} PROPERTIES AUTOMOC ON)
      target_compile_definitions(${tests} PRIVATE VRX_APP_DIR_FOR_TESTS="${VRX_APP_DIR}")
      add_dependencies(${tests} vrx_data vrx_skin)
    endif()
  endif()

  if(EXISTS ${dir}/tools/mkpictures.cpp)
    add_executable(${C_LABEL}_pictures ${dir}/tools/mkpictures.cpp)
    target_include_directories(${C_LABEL}_pictures PRIVATE ${CMAKE_SOURCE_DIR}/frame/tools)
    target_link_libraries(${C_LABEL}_pictures PRIVATE Qt6::Gui)
    target_include_directories(${C_LABEL}_pictures PRIVATE ${CMAKE_SOURCE_DIR}/frame/tools)
    vrx_draw_pictures(${C_LABEL}_picture_files TOOL ${C_LABEL}_pictures
      OUTPUT ${VRX_APP_DIR}/Img/UsePictLib TESTS ${tests})
  endif()
  if(EXISTS ${dir}/tools/preview.cpp)
    add_executable(${C_LABEL}_preview ${dir}/tools/preview.cpp)
    target_link_libraries(${C_LABEL}_preview PRIVATE ${C_NAME} vrx_calc_test_host)
  endif()
endfunction()

# vrx_add_calculator_build(NAME lib LABEL label EXPORTS name...
#                          [SYMBOL_VERSION node] [DEFINITIONS ...]):
# a second library of a calculator added with vrx_add_calculator: the same
# core, src/Entry.cpp compiled with DEFINITIONS.
function(vrx_add_calculator_build)
  cmake_parse_arguments(C "" "NAME;LABEL;SYMBOL_VERSION" "EXPORTS;DEFINITIONS" ${ARGN})
  _vrx_calculator_library(${C_NAME} ${C_LABEL} "${C_EXPORTS}" "${C_SYMBOL_VERSION}" "${C_DEFINITIONS}")
endfunction()
