# The headers nearly every unit includes are compiled once per build: the JSON library (a third of
# a unit's time when parsed afresh), the standard headers most modules use, and for the tests the
# test framework. The platform library owns the libraries' header and test_support the tests';
# every other target of the build reuses one of the two, as their flags differ only in include
# folders and definitions that none of these headers reads.
option(GAME_PCH "Precompile the headers every unit includes" ON)

set(GAME_PCH_HEADERS
  <nlohmann/json.hpp> <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map>
  <memory> <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <vector>)

# The C++ targets defined in DIR and below.
function(game_cxx_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(targets "")
  foreach(target ${found})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      list(APPEND targets ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    game_cxx_targets(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target exists. ccache caches these units only with the sloppiness that the
# compiler launcher sets (top-level CMakeLists.txt).
function(game_precompile_headers)
  if(NOT GAME_PCH)
    return()
  endif()
  # A header that no longer matches the unit's flags is parsed afresh: that shows as a warning.
  target_compile_options(platform PRIVATE -Winvalid-pch)
  target_precompile_headers(platform PRIVATE ${GAME_PCH_HEADERS})
  if(TARGET test_support)
    target_compile_options(test_support PRIVATE -Winvalid-pch)
    target_precompile_headers(test_support PRIVATE ${GAME_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  game_cxx_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    if(target STREQUAL "platform" OR target STREQUAL "test_support")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(TARGET test_support AND "test_support" IN_LIST links)
      set(owner test_support)
    else()
      set(owner platform)
    endif()
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()
