# The files the generator writes, by name: the build step, the install
# rules and the package all list them from here. The pictures' and the
# sounds' names come from the headers that the game and the generator read
# them from.
set(picture_names_header ${CMAKE_CURRENT_LIST_DIR}/../../gfx/picture_files.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture_names_header})
file(STRINGS ${picture_names_header} picture_lines REGEX "\"Images/[^\"]+\"")
set(TARMIGO_PICTURES "")
foreach(line ${picture_lines})
  string(REGEX MATCH "\"Images/([^\"]+)\"" picture_path "${line}")
  list(APPEND TARMIGO_PICTURES ${CMAKE_MATCH_1})
endforeach()
if(NOT TARMIGO_PICTURES)
  message(FATAL_ERROR "${picture_names_header} names no picture")
endif()
set(sound_names_header ${CMAKE_CURRENT_LIST_DIR}/../../sound/sound_files.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_names_header})
file(STRINGS ${sound_names_header} sound_lines REGEX "\"[^\"]+\\.wav\"")
set(TARMIGO_SOUNDS "")
foreach(line ${sound_lines})
  string(REGEX MATCH "\"([^\"]+\\.wav)\"" sound_path "${line}")
  list(APPEND TARMIGO_SOUNDS ${CMAKE_MATCH_1})
endforeach()
if(NOT TARMIGO_SOUNDS)
  message(FATAL_ERROR "${sound_names_header} names no sound")
endif()
set(TARMIGO_ICON_SIZES 48 64 256)
# The window's icon, compiled into the game.
set(TARMIGO_WINDOW_ICON ${PROJECT_BINARY_DIR}/icons/window_icon.inc)
# The font: Liberation Sans from fonts-liberation2 under the name the game
# looks for, copied beside the pictures with its licence.
set(TARMIGO_SYSTEM_FONT /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf)
set(TARMIGO_FONT arial.ttf)
set(TARMIGO_FONT_LICENCE arial.ttf.copyright)
