# Run by `cmake --install`: writes the launcher's desktop entry with the
# installed program's full path (the prefix is known only now), quoted and
# escaped as the Desktop Entry standard asks when it holds more than plain
# path characters.
set(program "${CMAKE_INSTALL_PREFIX}/bin/quovix")
if(program MATCHES "^[A-Za-z0-9/._+-]+$")
  set(QUOVIX_EXEC "${program}")
else()
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  # The string escapes apply on top of the quoting: every backslash doubles.
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(QUOVIX_EXEC "\"${quoted}\"")
endif()
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/quovix-launcher.desktop")
configure_file("${QUOVIX_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
message(STATUS "Installing: ${entry}")
