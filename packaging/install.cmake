# make install and the Debian package: the game under PREFIX, run through a
# launcher that gives each player a working folder of their own.
#
#   bin/tarmigo                          the launcher, on a user's PATH (make install)
#   games/tarmigo                        the launcher where Debian puts games (the .deb)
#   libexec/tarmigo/tarmigo              the game itself
#   share/games/tarmigo/                 pictures, font and sounds
#   share/applications/org.tarmigo.tarmigo.desktop   the menu entry, named after the AppStream id
#   share/metainfo/                      the software centre's description
#   share/icons/hicolor/NxN/apps/        the icons
#   share/man/man6/tarmigo.6.gz          the manual page
#   share/doc/tarmigo/                   copyright and changelog (make install)
#
# The two layouts differ in two installation components: "local" (the
# default) copies the font beside the pictures; "debian" links the font of
# the fonts-liberation2 package, which the .deb depends on. debian/rules
# installs the shared files and "debian"; debhelper adds the documents.
include(${PROJECT_SOURCE_DIR}/tools/data_generator/game_data_files.cmake)

# Not share/tarmigo: with PREFIX=~/.local that is the player's own folder.
set(data_destination share/games/tarmigo)
set(packaging_build_dir ${PROJECT_BINARY_DIR}/packaging)

if(TARGET tarmigo)
  install(TARGETS tarmigo RUNTIME DESTINATION libexec/tarmigo)
endif()

set(installed_pictures "")
foreach(picture ${TARMIGO_PICTURES})
  list(APPEND installed_pictures ${PROJECT_BINARY_DIR}/Images/${picture})
endforeach()
install(FILES ${installed_pictures} DESTINATION ${data_destination}/Images)

set(installed_sounds "")
foreach(sound ${TARMIGO_SOUNDS})
  list(APPEND installed_sounds ${PROJECT_BINARY_DIR}/${sound})
endforeach()
install(FILES ${installed_sounds} DESTINATION ${data_destination})

install(CODE "set(desktop_source \"${CMAKE_CURRENT_LIST_DIR}/org.tarmigo.tarmigo.desktop\")
set(desktop_built \"${packaging_build_dir}/org.tarmigo.tarmigo.desktop\")
include(\"${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake\")")
install(FILES ${packaging_build_dir}/org.tarmigo.tarmigo.metainfo.xml DESTINATION share/metainfo)
foreach(size ${TARMIGO_ICON_SIZES})
  install(FILES ${PROJECT_BINARY_DIR}/icons/tarmigo-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tarmigo.png)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/icons/tarmigo.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual page and the software centre's description give the coins for
# a life as the game counts them, from its constant in game/player.h.
set(player_header ${PROJECT_SOURCE_DIR}/game/player.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${player_header})
file(STRINGS ${player_header} coins_per_life_line REGEX "CoinsPerLife = [0-9]+")
string(REGEX REPLACE ".*CoinsPerLife = ([0-9]+).*" "\\1" CoinsPerLife "${coins_per_life_line}")
if(NOT CoinsPerLife MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no CoinsPerLife = N in ${player_header}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarmigo.6 ${packaging_build_dir}/tarmigo.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.tarmigo.tarmigo.metainfo.xml
               ${packaging_build_dir}/org.tarmigo.tarmigo.metainfo.xml @ONLY)

# Debian keeps manual pages and changelogs compressed, at gzip's best and
# without a time stamp, so that the package is the same on every build.
set(compressed_docs "")
foreach(doc ${packaging_build_dir}/tarmigo.6 ${CMAKE_CURRENT_LIST_DIR}/changelog)
  get_filename_component(doc_name ${doc} NAME)
  set(compressed ${packaging_build_dir}/${doc_name}.gz)
  add_custom_command(
      OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_build_dir}
      COMMAND gzip -9 -n -c ${doc} > ${compressed}
      DEPENDS ${doc}
      COMMENT "Compressing ${doc_name}")
  list(APPEND compressed_docs ${compressed})
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${compressed_docs})
install(FILES ${packaging_build_dir}/tarmigo.6.gz DESTINATION share/man/man6)

# The launcher, which answers --version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarmigo-launcher.sh ${packaging_build_dir}/tarmigo-launcher.sh @ONLY)

# make install: the launcher on PATH, the font and its licence copied, the
# copyright and the changelog.
install(PROGRAMS ${packaging_build_dir}/tarmigo-launcher.sh DESTINATION bin RENAME tarmigo
        COMPONENT local)
install(FILES ${PROJECT_BINARY_DIR}/Images/${TARMIGO_FONT} ${PROJECT_BINARY_DIR}/Images/${TARMIGO_FONT_LICENCE}
        DESTINATION ${data_destination}/Images COMPONENT local)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${packaging_build_dir}/changelog.gz
        DESTINATION share/doc/tarmigo COMPONENT local)

# The .deb: the launcher in /usr/games, the font a relative link to Debian's.
install(PROGRAMS ${packaging_build_dir}/tarmigo-launcher.sh DESTINATION games RENAME tarmigo
        COMPONENT debian EXCLUDE_FROM_ALL)
file(RELATIVE_PATH font_link_target /usr/${data_destination}/Images ${TARMIGO_SYSTEM_FONT})
file(MAKE_DIRECTORY ${packaging_build_dir}/font-link)
file(CREATE_LINK ${font_link_target} ${packaging_build_dir}/font-link/${TARMIGO_FONT} SYMBOLIC)
install(FILES ${packaging_build_dir}/font-link/${TARMIGO_FONT} DESTINATION ${data_destination}/Images
        COMPONENT debian EXCLUDE_FROM_ALL)
