# Copies the typefaces into the assets, so that an installed game does not depend on the system's fonts.
# platform/media/font_book.cpp says which of them stands for which of the game's font names.

set(font_copies)
foreach(font IN ITEMS CharisSIL-Bold.ttf CharisSIL-Regular.ttf CharisSIL-BoldItalic.ttf lobster.otf
                      DejaVuSans.ttf DejaVuSansMono.ttf DroidSansFallbackFull.ttf DejaVuSerif.ttf)
  find_file(FONT_${font} ${font} REQUIRED
    PATHS /usr/share/fonts
    PATH_SUFFIXES truetype/droid truetype/charis truetype/dejavu opentype/lobster)
  set(copy "${CMAKE_BINARY_DIR}/assets/fonts/${font}")
  add_custom_command(OUTPUT "${copy}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${FONT_${font}}" "${copy}"
    DEPENDS "${FONT_${font}}")
  list(APPEND font_copies "${copy}")
endforeach()
add_custom_target(fonts DEPENDS ${font_copies})
