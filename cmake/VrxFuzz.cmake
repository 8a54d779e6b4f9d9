# Sanitizer builds and fuzz targets.
#
# The test command builds with gcc: code under test is compiled with
# AddressSanitizer and UndefinedBehaviorSanitizer, every report fatal, and
# each fuzz target is linked with a small driver of our own that replays its
# regression corpus and up to a fixed number of generated inputs (at most
# two seconds of them). With
# -DVRX_FUZZ=ON and clang the same targets are linked against libFuzzer for
# long runs by hand (engine/fuzz/README.md).
#
# The engine, the platform and the frame have sanitized twins of their
# libraries (vrx_sanitized_twin), and their tests run once more against
# them (vrx_sanitized_tests). scripts/sanitize builds the whole suite with
# the sanitizers instead (VRX_SANITIZE, a build folder of its own).

option(VRX_FUZZ "Build the fuzz targets against libFuzzer (clang only)" OFF)
if(VRX_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VRX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(VRX_SANITIZERS address,undefined)
# libFuzzer's coverage leaves the system's headers out (the file says why).
set(VRX_COVERAGE_IGNORE -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/cmake/sanitizers/coverage-ignore.txt)
if(VRX_FUZZ)
  set(VRX_SANITIZE_COMPILE -fsanitize=fuzzer-no-link,${VRX_SANITIZERS} ${VRX_COVERAGE_IGNORE})
else()
  # gcc leaves float-to-int overflow out of "undefined"; clang has it in.
  set(VRX_SANITIZE_COMPILE -fsanitize=${VRX_SANITIZERS},float-cast-overflow)
endif()
list(APPEND VRX_SANITIZE_COMPILE -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(VRX_SANITIZE_LINK -fsanitize=${VRX_SANITIZERS})

# vrx_sanitize(target [INTERFACE]): compile the target's sources with the
# sanitizers and link their run-time; INTERFACE also links it into every
# target that links this one (a static library).
function(vrx_sanitize target)
  cmake_parse_arguments(S "INTERFACE" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${VRX_SANITIZE_COMPILE})
  if(S_INTERFACE)
    target_link_options(${target} INTERFACE ${VRX_SANITIZE_LINK})
  else()
    target_link_options(${target} PRIVATE ${VRX_SANITIZE_LINK})
  endif()
endfunction()

# The standalone driver of the fuzz targets in the test command (gcc), for
# every module's targets.
if(NOT VRX_FUZZ)
  add_library(vrx_fuzz_driver OBJECT ${CMAKE_SOURCE_DIR}/engine/fuzz/driver.cpp)
  vrx_sanitize(vrx_fuzz_driver)
endif()

# Every fuzz target of the suite: cmake --build <dir> --target fuzz_targets
add_custom_target(fuzz_targets)

# vrx_add_fuzz_target(name SOURCES ... LIBS ... DRIVER target CORPUS folder
# RUNS n [TEXT]): one fuzz target (a source defining LLVMFuzzerTestOneInput),
# registered with ctest under the label "fuzz": it replays every file of
# CORPUS and n generated inputs. DRIVER is the object library of the
# standalone driver, linked in unless libFuzzer provides the main program.
# TEXT: the target reads a text format of some size, so the driver's inputs
# are changed corpus files (up to 64 KiB), and libFuzzer's may be as long.
function(vrx_add_fuzz_target name)
  cmake_parse_arguments(F "TEXT" "DRIVER;CORPUS;RUNS" "SOURCES;LIBS" ${ARGN})
  set(driver_args)
  set(fuzzer_args)
  if(F_TEXT)
    set(driver_args --mutate --max-len 65536)
    set(fuzzer_args -max_len=65536)
  endif()
  set(out ${CMAKE_BINARY_DIR}/fuzz)
  if(VRX_FUZZ)
    add_executable(${name} ${F_SOURCES} $<TARGET_OBJECTS:vrx_fuzz_sanitizer_defaults>)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,${VRX_SANITIZERS} ${VRX_COVERAGE_IGNORE}
      -fno-sanitize-recover=all)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,${VRX_SANITIZERS})
    # libFuzzer writes what it finds into its first folder: one of the build.
    file(MAKE_DIRECTORY ${out}/${name}.found)
    set(args -runs=${F_RUNS} -seed=1 -timeout=10 ${fuzzer_args} ${out}/${name}.found ${F_CORPUS})
  else()
    add_executable(${name} ${F_SOURCES} $<TARGET_OBJECTS:vrx_fuzz_sanitizer_defaults>)
    target_link_libraries(${name} PRIVATE ${F_DRIVER})
    vrx_sanitize(${name})
    # The regression corpus always runs whole; generated inputs stop after
    # two seconds, so every fuzz test of the test command ends within a few
    # seconds even on a loaded machine (long runs: libFuzzer).
    set(args --runs ${F_RUNS} --budget 2 --timeout 10 ${driver_args} ${F_CORPUS})
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})
  add_dependencies(fuzz_targets ${name})
  if(VRX_BUILD_TESTS)
    add_test(NAME ${name} COMMAND ${name} ${args})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 120 WORKING_DIRECTORY ${out})
  endif()
endfunction()

# The sanitizers' settings and the leak reports they accept (allocations
# that the window toolkit and the libraries below it keep until the process
# ends; explained in the suppression file), built into every sanitized
# program: an object library to link.
set(VRX_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/scripts/sanitizers/lsan.supp)
file(READ ${VRX_LSAN_SUPPRESSIONS} VRX_LSAN_SUPPRESSION_TEXT)
set(VRX_ASAN_OPTIONS "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1")
configure_file(${CMAKE_SOURCE_DIR}/cmake/sanitizers/defaults.cpp.in
  ${CMAKE_BINARY_DIR}/sanitizers/defaults.cpp @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VRX_LSAN_SUPPRESSIONS})
add_library(vrx_sanitizer_defaults OBJECT ${CMAKE_BINARY_DIR}/sanitizers/defaults.cpp)
# The fuzz targets keep freed memory poisoned for the next 16 MB of frees
# instead of 256: far more than one input frees, so a use after free within
# an input is still caught, while a run of a few thousand inputs recycles
# its memory instead of touching fresh pages (and the leak check at the end
# has that much less to scan).
set(VRX_ASAN_OPTIONS "${VRX_ASAN_OPTIONS}:quarantine_size_mb=16")
configure_file(${CMAKE_SOURCE_DIR}/cmake/sanitizers/defaults.cpp.in
  ${CMAKE_BINARY_DIR}/sanitizers/fuzz_defaults.cpp @ONLY)
add_library(vrx_fuzz_sanitizer_defaults OBJECT ${CMAKE_BINARY_DIR}/sanitizers/fuzz_defaults.cpp)

# Links to a library with a twin go to the twin (also inside generator
# expressions such as $<LINK_ONLY:...>).
function(_vrx_twin_links out)
  get_property(twins GLOBAL PROPERTY VRX_SANITIZED_TWINS)
  set(result)
  foreach(item IN LISTS ARGN)
    foreach(t IN LISTS twins)
      string(REGEX REPLACE "(^|[:,<])${t}($|[>,])" "\\1${t}_san\\2" item "${item}")
    endforeach()
    list(APPEND result "${item}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The properties that `from` has, onto `to`; its links going to twins.
function(_vrx_copy_properties from to)
  foreach(p IN LISTS ARGN)
    get_target_property(v ${from} ${p})
    if(NOT v)
      continue()
    endif()
    if(p MATCHES "LINK_LIBRARIES$")
      _vrx_twin_links(v ${v})
    endif()
    set_property(TARGET ${to} PROPERTY ${p} "${v}")
  endforeach()
endfunction()

# vrx_sanitized_twin(target): <target>_san, the same library (static,
# shared or interface) built once more with the sanitizers, its links going
# to the twins made before it. Call it once the target is complete.
function(vrx_sanitized_twin target)
  get_target_property(type ${target} TYPE)
  set(twin ${target}_san)
  if(VRX_SANITIZE)
    # The whole build is sanitized already: the twin is the library itself.
    add_library(${twin} INTERFACE)
    target_link_libraries(${twin} INTERFACE ${target})
    return()
  endif()
  if(type STREQUAL "INTERFACE_LIBRARY")
    add_library(${twin} INTERFACE)
  else()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    if(NOT sources)
      set(sources)  # a library of another's objects (vrx_suite_library)
    endif()
    set(absolute)
    foreach(s IN LISTS sources)
      if(IS_ABSOLUTE "${s}" OR s MATCHES "^\\$<")
        list(APPEND absolute "${s}")
      else()
        list(APPEND absolute "${dir}/${s}")
      endif()
    endforeach()
    if(type STREQUAL "SHARED_LIBRARY")
      add_library(${twin} SHARED ${absolute})
    elseif(type STREQUAL "OBJECT_LIBRARY")
      add_library(${twin} OBJECT ${absolute})
    else()
      add_library(${twin} STATIC ${absolute})
    endif()
    _vrx_copy_properties(${target} ${twin} INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_OPTIONS
      LINK_DEPENDS AUTOMOC CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN OUTPUT_NAME LINK_LIBRARIES)
    # Quicker to build than -O2 with full debug information, and the
    # reports still name files and lines. libFuzzer's long runs take -O2:
    # what is inlined there runs without a call per character.
    if(VRX_FUZZ)
      target_compile_options(${twin} PRIVATE ${VRX_SANITIZE_COMPILE} -O2 -g1)
    else()
      target_compile_options(${twin} PRIVATE ${VRX_SANITIZE_COMPILE} -O1 -g1)
    endif()
    if(type STREQUAL "SHARED_LIBRARY")
      target_link_options(${twin} PRIVATE ${VRX_SANITIZE_LINK})
      if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # clang links the sanitizers' run-time into the program alone: the
        # library's calls into it are bound when the program loads it, so
        # they cannot be found when the library is linked (gcc's shared
        # run-time can; its build still checks every other name).
        target_link_options(${twin} PRIVATE -Wl,-z,undefs)
      endif()
      # Beside the sanitized tests, never in the program folder.
      set_target_properties(${twin} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/sanitized)
    endif()
  endif()
  _vrx_copy_properties(${target} ${twin} INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS
    INTERFACE_LINK_OPTIONS INTERFACE_LINK_LIBRARIES)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_link_options(${twin} INTERFACE ${VRX_SANITIZE_LINK})
  endif()
  set_property(GLOBAL APPEND PROPERTY VRX_SANITIZED_TWINS ${target})
endfunction()

# vrx_sanitized_tests(tests LABEL label): the objects of a test program
# linked once more, against the twins of its libraries (the test code
# itself needs no instrumentation), each test run under `label`.
function(vrx_sanitized_tests tests)
  cmake_parse_arguments(S "" "LABEL" "" ${ARGN})
  if(NOT TARGET ${tests} OR VRX_FUZZ OR VRX_SANITIZE)
    return()  # no tests, or every test runs sanitized already
  endif()
  set(twin ${tests}_asan)
  add_executable(${twin} $<TARGET_OBJECTS:${tests}> $<TARGET_OBJECTS:vrx_sanitizer_defaults>)
  add_dependencies(${twin} ${tests})
  get_target_property(links ${tests} LINK_LIBRARIES)
  _vrx_twin_links(links ${links})
  target_link_libraries(${twin} PRIVATE ${links})
  target_link_options(${twin} PRIVATE ${VRX_SANITIZE_LINK})
  get_target_property(rpath ${tests} BUILD_RPATH)
  if(rpath)
    set_target_properties(${twin} PROPERTIES BUILD_RPATH "${rpath}")
  endif()
  set_target_properties(${twin} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/sanitized)
  gtest_discover_tests(${twin}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    TEST_PREFIX "asan."
    PROPERTIES LABELS ${S_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()
