# One static library per top-level source folder; the sources are found by folder, so a new
# module is a new .h/.cpp pair and nothing else.
function(game_library target folder)
  if(folder STREQUAL ".")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/main.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  endif()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC ${ARGN})
  set_property(GLOBAL APPEND PROPERTY GAME_LIBRARIES ${target})
endfunction()

# Links every game library at once; the layers call each other through registries and
# interfaces, so the linker rescans the group.
function(game_link_all target)
  get_property(libraries GLOBAL PROPERTY GAME_LIBRARIES)
  string(REPLACE ";" "," group "${libraries}")
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>")
endfunction()
