# The skin's sounds, synthesized at build time: tools/skinart's make_sounds writes a file for
# every entry of the sound table below generated/, at the file's path in the resources, where
# the audio layer looks for what resources/ lacks. lame (scripts/setup) encodes them as MP3.
find_program(LAME_PROGRAM lame)
if(NOT LAME_PROGRAM)
  message(FATAL_ERROR "lame is missing; scripts/setup installs it")
endif()

add_library(skinart_sounds STATIC
  ${CMAKE_SOURCE_DIR}/tools/skinart/sound_families.cpp
  ${CMAKE_SOURCE_DIR}/tools/skinart/sound_synth.cpp)
target_include_directories(skinart_sounds PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(skinart_sounds PUBLIC identity)

add_executable(make_sounds ${CMAKE_SOURCE_DIR}/tools/skinart/make_sounds.cpp)
target_link_libraries(make_sounds PRIVATE skinart_sounds)

set(SKIN_SOUNDS_STAMP ${CMAKE_BINARY_DIR}/generated/sounds.stamp)
add_custom_command(OUTPUT ${SKIN_SOUNDS_STAMP}
  COMMAND make_sounds ${CMAKE_BINARY_DIR}/generated ${LAME_PROGRAM}
  COMMAND ${CMAKE_COMMAND} -E touch ${SKIN_SOUNDS_STAMP}
  DEPENDS make_sounds
  COMMENT "Synthesizing the skin's sounds"
  VERBATIM)
add_custom_target(skin_sounds ALL DEPENDS ${SKIN_SOUNDS_STAMP})
add_dependencies(kestrune skin_sounds)
