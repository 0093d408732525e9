# Each target of tests/fuzz as a libFuzzer program fuzz_<name> (scripts/fuzz builds and runs
# them). The test program tests_fuzz runs the same sources over the committed corpus. A target
# links the whole client unless fuzz_links_<name> names the fewer libraries it needs.
set(fuzz_links_framed_socket qvlib)
set(fuzz_links_savegame_file qvlib)
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.cpp)
list(FILTER fuzz_sources EXCLUDE REGEX "/(corpus_test|fuzz_target)\\.cpp$")
foreach(source ${fuzz_sources})
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} ${source} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_target.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/process_state.cpp ${CMAKE_SOURCE_DIR}/tests/support/recorded_network.cpp)
  target_compile_definitions(fuzz_${name} PRIVATE GAME_LIBFUZZER)
  target_include_directories(fuzz_${name} PRIVATE
    ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  if(DEFINED fuzz_links_${name})
    target_link_libraries(fuzz_${name} PRIVATE ${fuzz_links_${name}})
  else()
    target_link_libraries(fuzz_${name} PRIVATE entry)
  endif()
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
