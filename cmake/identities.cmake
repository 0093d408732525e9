# Build configuration of the client: the skin, the build kind, and the identities and addresses
# that are chosen per build. This is the one place they are set; the code reads them from the
# generated header build_flags.h.
if(GAME_SKIN STREQUAL "Kestrune")
  set(GAME_FLAG_KESTRUNE true)
else()
  set(GAME_FLAG_KESTRUNE false)
endif()
if(GAME_BUILD_KIND STREQUAL "release")
  set(GAME_FLAG_RELEASE true)
else()
  set(GAME_FLAG_RELEASE false)
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/build_flags.h.in ${CMAKE_BINARY_DIR}/generated/build_flags.h @ONLY)
