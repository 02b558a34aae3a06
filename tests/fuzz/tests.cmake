# The fuzz targets of tools/fuzz, built with clang whenever it can link a fuzz target, each then
# run over its kept corpus. Long runs stay outside the suite (tools/fuzz/run.sh).
find_program(LUMAVERE_FUZZ_CXX NAMES clang++ clang++-14)
set(_fuzz_usable FALSE)
if(LUMAVERE_FUZZ_CXX)
  set(_probe ${CMAKE_CURRENT_BINARY_DIR}/fuzz_probe)
  file(WRITE ${_probe}.cpp
       "#include <cstddef>\n#include <cstdint>\n"
       "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
  execute_process(COMMAND ${LUMAVERE_FUZZ_CXX} -fsanitize=fuzzer,address,undefined ${_probe}.cpp -o ${_probe}
                  RESULT_VARIABLE _probe_result OUTPUT_QUIET ERROR_QUIET)
  if(_probe_result EQUAL 0)
    set(_fuzz_usable TRUE)
  endif()
endif()

if(NOT _fuzz_usable)
  message(STATUS "Fuzz targets: not built (no clang with the fuzzer runtime)")
else()
  include(ExternalProject)
  include(${PROJECT_SOURCE_DIR}/tools/fuzz/targets.cmake)
  set(_fuzz_dir ${CMAKE_BINARY_DIR}/fuzz)
  set(_fuzz_programs)
  foreach(_name IN LISTS LUMAVERE_FUZZ_TARGETS)
    list(APPEND _fuzz_programs ${_fuzz_dir}/fuzz_${_name})
  endforeach()
  ExternalProject_Add(lumavere_fuzz
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/fuzz/project
    BINARY_DIR ${_fuzz_dir}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${LUMAVERE_FUZZ_CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER} -DQt6_DIR=${Qt6_DIR}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${_fuzz_dir} -j2
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${_fuzz_programs}
    INSTALL_COMMAND "")
  foreach(_name IN LISTS LUMAVERE_FUZZ_TARGETS)
    # -runs=0: every kept input once, no new ones.
    add_test(NAME fuzz_${_name}
             COMMAND ${_fuzz_dir}/fuzz_${_name} -runs=0 ${PROJECT_SOURCE_DIR}/tools/fuzz/corpus/${_name})
    set_tests_properties(fuzz_${_name} PROPERTIES TIMEOUT 120)
  endforeach()
endif()
