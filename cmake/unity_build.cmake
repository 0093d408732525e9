# Each target's sources are compiled in batches (a unity build): the headers and the inline
# functions that the units of a batch share are then compiled once a batch instead of once a unit.
# A source that cannot share a unit with its neighbours carries SKIP_UNITY_BUILD_INCLUSION.
option(GAME_UNITY "Compile each target's sources in batches" ON)
set(GAME_UNITY_FOLDERS src tools/devbackend tests CACHE STRING "The folders whose targets build in batches")
# 16 sources a batch took a release build of the libraries about a fifth less processor time
# than 8, at most about 0.8 GB a compiler.
set(GAME_UNITY_BATCH 16 CACHE STRING "Sources a batch holds")

# Called once every target exists.
function(game_unity_build)
  if(NOT GAME_UNITY)
    return()
  endif()
  foreach(folder ${GAME_UNITY_FOLDERS})
    game_cxx_targets(${CMAKE_SOURCE_DIR}/${folder} targets)
    foreach(target ${targets})
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GAME_UNITY_BATCH})
      # GCC takes a source included into its batch for a header, and warns of each class there
      # whose member has a type of the source's own anonymous namespace; the class is the
      # source's alone all the same.
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endforeach()
  endforeach()
endfunction()
