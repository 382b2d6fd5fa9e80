# Run by make install and make package: installs the menu entry with the
# Exec line that fits the prefix. Where the prefix's bin folder is on every
# session's PATH (/usr, /usr/local) it names the launcher; elsewhere it gives
# its absolute path, since Debian's ~/.profile puts ~/.local/bin on PATH only
# when it existed at login. Needs desktop_source and desktop_built.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local")
  set(exec tarmigo)
else()
  # Quoted as the desktop entry rules say: \ " ` $ take a backslash inside
  # the quotes, every backslash is doubled again as the file's strings
  # require, and % is doubled.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${CMAKE_INSTALL_PREFIX}/bin/tarmigo")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(exec "\"${quoted}\"")
endif()
file(READ "${desktop_source}" entry)
string(REPLACE "\nExec=tarmigo\n" "\nExec=${exec}\n" entry "${entry}")
file(WRITE "${desktop_built}" "${entry}")
file(INSTALL "${desktop_built}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
