# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` (or the `package` target) in the build folder makes
# talmera_<version>_amd64.deb. It holds what `cmake --install` installs, under /usr, and the
# copyright file and changelog that Debian asks every package to carry.
include(GNUInstallDirs)

set(TALMERA_MAINTAINER "Talmera maintainers <maintainers@users.noreply.c-seed-ad18dc68.example>"
  CACHE STRING "The Maintainer field of the Debian package")

# The changelog of a native package, compressed as the copyright file is not.
find_program(GZIP gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian/changelog)
add_custom_command(OUTPUT changelog.gz
  COMMAND ${GZIP} -9nc ${changelog} > changelog.gz
  DEPENDS ${changelog}
  COMMENT "Compressing the Debian changelog")
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES resources/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Stripped as dh_strip strips: without the compiler's notes (.comment), which the C runtime's
# objects bring in whatever the program's own are built with.
install(CODE "set(objcopy \"${CMAKE_OBJCOPY}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP AND objcopy)
    foreach(file bin/talmera lib/talmera/modules/talmera-print.so)
      set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}")
      if(EXISTS "${installed}")
        execute_process(COMMAND "${objcopy}" --remove-section=.comment --remove-section=.note
          "${installed}" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talmera)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALMERA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries, from the program itself; and the fonts, which no library pulls in: DejaVu Sans
# Condensed and Liberation Serif, which the windows ask for by name, and the URW fonts, whose
# script Z003 letters the words of the button plates (drawn into their pictures by render.sh).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-liberation, fonts-urw-base35")
# Qt's own Ukrainian words, for the print dialog.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics teaching program: quantity of heat")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Talmera is a small desktop teaching program for school physics with a
Ukrainian interface. A pupil picks which of the five quantities of the
formula Q = c·m·(t₂ − t₁) to find, types the others, picks the body's
material from a list of 28 substances and gets the result; when c is
sought, the program also names the nearest listed substance.

Around the calculator sit twelve definition cards, a window that explains
the magic triangle, the table of the substances, an About window, and a
practice window that sets tasks and prints a sheet of them for the teacher.

The program writes only the PDF files the user chooses in a print dialog.
It connects to the display, to the D-Bus session bus where there is one,
and, while a print dialog is open, to the print service (CUPS, on
127.0.0.1:631 and [::1]:631) and the system bus. It starts no other
program.")

# The changelog's latest entry must be the version being packaged.
set(CPACK_TALMERA_CHANGELOG ${changelog})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/check_changelog.cmake)

include(CPack)
