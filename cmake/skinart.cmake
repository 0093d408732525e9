# The skin's pictures are painted by the build (tools/skinart/paint_skin.py, Debian's Python 3 with
# Pillow and numpy) from the sheet descriptors and the image index into the build's made
# resources (build_flags::generatedResourceDir), and the local backend's pictures from its own
# list (devbackend --pictures) into build_flags::backendPictureDir. Nothing painted is committed.
set(GAME_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python 3 with Pillow and numpy (python3-pil, python3-numpy)")
file(GLOB skinart_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/skinart/*.py)
set(skinart_inputs
    ${CMAKE_SOURCE_DIR}/resources/imagedata_kestrune.json
    ${CMAKE_SOURCE_DIR}/resources/assets_kestrune/gfx/imagesheets/descriptors.json
    ${CMAKE_SOURCE_DIR}/resources/assets_kestrune/gfx/animation/bird/descriptors.json)
set(SKINART_CLIENT_STAMP ${CMAKE_BINARY_DIR}/skinart/client.stamp)
set(SKINART_BACKEND_STAMP ${CMAKE_BINARY_DIR}/skinart/backend.stamp)
add_custom_command(OUTPUT ${SKINART_CLIENT_STAMP}
  COMMAND ${GAME_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/skinart/paint_skin.py
          --resources ${CMAKE_SOURCE_DIR}/resources --out ${CMAKE_BINARY_DIR}/generated
          --stamp ${SKINART_CLIENT_STAMP}
  DEPENDS ${skinart_scripts} ${skinart_inputs}
  COMMENT "Painting the skin's pictures"
  VERBATIM)
add_custom_command(OUTPUT ${SKINART_BACKEND_STAMP}
  COMMAND ${GAME_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/skinart/paint_skin.py
          --backend $<TARGET_FILE:devbackend> --backend-out ${CMAKE_BINARY_DIR}/devbackend_pictures
          --stamp ${SKINART_BACKEND_STAMP}
  DEPENDS ${skinart_scripts} devbackend
  COMMENT "Painting the local backend's pictures"
  VERBATIM)
add_custom_target(skinart ALL DEPENDS ${SKINART_CLIENT_STAMP} ${SKINART_BACKEND_STAMP})
# A client built alone (scripts/run) comes with its pictures.
add_dependencies(kestrune skinart)
