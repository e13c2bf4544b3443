# The game reads its assets from a folder beside the binary: assets/ as committed, the fonts, and
# whatever the build tools generate into it (they add themselves to boltara_assets).
set(BOLTARA_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

foreach(weight Black Bold)
  find_file(BOLTARA_FONT_${weight} NAMES Mplus2-${weight}.otf MPLUS2-${weight}.otf REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/mplus)
  configure_file(${BOLTARA_FONT_${weight}} ${BOLTARA_ASSETS_DIR}/fonts/${weight}.otf COPYONLY)
endforeach()

file(CONFIGURE OUTPUT copy_assets.cmake
     CONTENT "file(COPY \"${PROJECT_SOURCE_DIR}/assets/\" DESTINATION \"${BOLTARA_ASSETS_DIR}\")")
add_custom_target(boltara_assets ALL COMMAND ${CMAKE_COMMAND} -P copy_assets.cmake
                  COMMENT "Copying assets")

install(DIRECTORY ${BOLTARA_ASSETS_DIR} DESTINATION .)
