# make install and make package: the game under PREFIX, run through a
# launcher that gives each player a working folder of their own.
#
#   bin/tarmigo                          the launcher, on PATH
#   libexec/tarmigo/tarmigo              the game itself
#   share/games/tarmigo/                 pictures, font and sounds
#   share/applications/tarmigo.desktop   the menu entry
#   share/icons/hicolor/NxN/apps/        the icons
include(${PROJECT_SOURCE_DIR}/tools/data_generator/game_data_files.cmake)

# Not share/tarmigo: with PREFIX=~/.local that is the player's own folder.
set(TARMIGO_DATA_DESTINATION share/games/tarmigo)

if(TARGET tarmigo)
  install(TARGETS tarmigo RUNTIME DESTINATION libexec/tarmigo)
endif()
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/tarmigo-launcher.sh DESTINATION bin RENAME tarmigo)

set(installed_pictures "")
foreach(file ${TARMIGO_PICTURES} ${TARMIGO_FONT} ${TARMIGO_FONT_LICENCE})
  list(APPEND installed_pictures ${PROJECT_BINARY_DIR}/Images/${file})
endforeach()
install(FILES ${installed_pictures} DESTINATION ${TARMIGO_DATA_DESTINATION}/Images)

set(installed_sounds "")
foreach(sound ${TARMIGO_SOUNDS})
  list(APPEND installed_sounds ${PROJECT_BINARY_DIR}/${sound})
endforeach()
install(FILES ${installed_sounds} DESTINATION ${TARMIGO_DATA_DESTINATION})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarmigo.desktop DESTINATION share/applications)
foreach(size ${TARMIGO_ICON_SIZES})
  install(FILES ${PROJECT_BINARY_DIR}/icons/tarmigo-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tarmigo.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarmigo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TARMIGO developers <tarmigo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small side-scrolling platform game")
set(CPACK_PACKAGE_DESCRIPTION "Walk, jump and fight through two stages of blocks to the castle; French texts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
