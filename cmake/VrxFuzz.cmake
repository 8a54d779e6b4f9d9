# Sanitizer builds and fuzz targets.
#
# The test command builds with gcc: code under test is compiled with
# AddressSanitizer and UndefinedBehaviorSanitizer, every report fatal, and
# each fuzz target is linked with a small driver of our own that replays its
# regression corpus and a fixed number of generated inputs. With
# -DVRX_FUZZ=ON and clang the same targets are linked against libFuzzer for
# long runs by hand (engine/fuzz/README.md).

option(VRX_FUZZ "Build the fuzz targets against libFuzzer (clang only)" OFF)
if(VRX_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VRX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(VRX_SANITIZERS address,undefined)
if(VRX_FUZZ)
  set(VRX_SANITIZE_COMPILE -fsanitize=fuzzer-no-link,${VRX_SANITIZERS})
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

# vrx_add_fuzz_target(name SOURCES ... LIBS ... DRIVER target CORPUS folder
# RUNS n): one fuzz target (a source defining LLVMFuzzerTestOneInput),
# registered with ctest under the label "fuzz": it replays every file of
# CORPUS and n generated inputs. DRIVER is the object library of the
# standalone driver, linked in unless libFuzzer provides the main program.
function(vrx_add_fuzz_target name)
  cmake_parse_arguments(F "" "DRIVER;CORPUS;RUNS" "SOURCES;LIBS" ${ARGN})
  set(out ${CMAKE_BINARY_DIR}/fuzz)
  if(VRX_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,${VRX_SANITIZERS} -fno-sanitize-recover=all)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,${VRX_SANITIZERS})
    # libFuzzer writes what it finds into its first folder: one of the build.
    file(MAKE_DIRECTORY ${out}/${name}.found)
    set(args -runs=${F_RUNS} -seed=1 -timeout=10 ${out}/${name}.found ${F_CORPUS})
  else()
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_DRIVER})
    vrx_sanitize(${name})
    set(args --runs ${F_RUNS} ${F_CORPUS})
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})
  if(VRX_BUILD_TESTS)
    add_test(NAME ${name} COMMAND ${name} ${args})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 120 WORKING_DIRECTORY ${out})
  endif()
endfunction()
