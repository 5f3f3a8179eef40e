# SPDX-FileCopyrightText: 2026 Tavirindo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tavirindo at home on the desktop: the menu entry, the AppStream description and the
# application icon installed beside the program and its pictures, the manual page, the
# copyright and changelog files, and a Debian package made by CPack (`make package`).

include(GNUInstallDirs)

# The application's identifier: names the desktop entry and the AppStream file, and is
# the identifier a software centre lists the program under.
set(TAVIRINDO_ID "ar.tavirindo.Tavirindo" CACHE STRING "Reverse-DNS identifier of the desktop entry and the AppStream file")
# Where docs/ is published on the web, for the screenshots of the AppStream file
# (a software centre fetches them by http or https; a file path is not accepted).
# Left empty, the file lists no screenshots.
set(TAVIRINDO_URL_CAPTURAS "" CACHE STRING "Web address of the docs/ folder holding the screenshots, for the AppStream file")

set(TAVIRINDO_CAPTURAS "")
if(TAVIRINDO_URL_CAPTURAS)
  string(REGEX REPLACE "/+$" "" _url "${TAVIRINDO_URL_CAPTURAS}")
  string(CONCAT TAVIRINDO_CAPTURAS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>Un cuestionario de historia, listo para jugar</caption>\n"
    "      <image>${_url}/hidpi-1x.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>")
endif()

set(TAVIRINDO_DESKTOP "${PROJECT_SOURCE_DIR}/packaging/tavirindo.desktop")
set(TAVIRINDO_METAINFO "${CMAKE_BINARY_DIR}/packaging/${TAVIRINDO_ID}.metainfo.xml")
configure_file("${PROJECT_SOURCE_DIR}/packaging/tavirindo.metainfo.xml.in" "${TAVIRINDO_METAINFO}" @ONLY)

install(FILES "${TAVIRINDO_DESKTOP}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" RENAME "${TAVIRINDO_ID}.desktop")
install(FILES "${TAVIRINDO_METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/assets/resources/tavirindo.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(lado 16 32 48 64 128 256)
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${lado}x${lado}/apps/tavirindo.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps")
endforeach()

# Who makes the Debian package: its Maintainer field and the signature of the changelog.
set(TAVIRINDO_MANTENEDOR "Equipo de Tavirindo <equipo@tavirindo.org>" CACHE STRING
    "Name and e-mail address of the maintainer of the Debian package")

# The manual page, tavirindo(6), and the changelog, both compressed as Debian wants
# them (gzip -9n: best compression, no name or time stamp inside, so that the same
# source gives the same bytes); the copyright file as it is.
find_program(TAVIRINDO_GZIP gzip REQUIRED)
set(TAVIRINDO_MAN "${CMAKE_BINARY_DIR}/packaging/tavirindo.6.gz")
set(TAVIRINDO_CHANGELOG "${CMAKE_BINARY_DIR}/packaging/changelog")
configure_file("${PROJECT_SOURCE_DIR}/packaging/changelog.in" "${TAVIRINDO_CHANGELOG}" @ONLY)
add_custom_command(OUTPUT "${TAVIRINDO_MAN}"
  COMMAND sh -c "\"$1\" -9nc \"$2\" > \"$3\"" sh "${TAVIRINDO_GZIP}"
          "${PROJECT_SOURCE_DIR}/packaging/tavirindo.6" "${TAVIRINDO_MAN}"
  DEPENDS "${PROJECT_SOURCE_DIR}/packaging/tavirindo.6"
  COMMENT "Compressing the manual page" VERBATIM)
add_custom_command(OUTPUT "${TAVIRINDO_CHANGELOG}.gz"
  COMMAND sh -c "\"$1\" -9nc \"$2\" > \"$3\"" sh "${TAVIRINDO_GZIP}"
          "${TAVIRINDO_CHANGELOG}" "${TAVIRINDO_CHANGELOG}.gz"
  DEPENDS "${TAVIRINDO_CHANGELOG}"
  COMMENT "Compressing the changelog" VERBATIM)
add_custom_target(tavirindo_documentos ALL DEPENDS "${TAVIRINDO_MAN}" "${TAVIRINDO_CHANGELOG}.gz")
install(FILES "${TAVIRINDO_MAN}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" "${TAVIRINDO_CHANGELOG}.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tavirindo")

# The Debian package: installs under /usr, so that the program finds its pictures in
# /usr/share/tavirindo/Imágenes/. dpkg-shlibdeps (dpkg-dev) works out the libraries'
# packages; what the program loads at run time by name is listed by hand.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tavirindo")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tavirindo")
set(CPACK_PACKAGE_CONTACT "${TAVIRINDO_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVIRINDO_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "juego educativo de preguntas y respuestas")
set(CPACK_PACKAGE_DESCRIPTION [=[
Tavirindo ofrece 94 cuestionarios en seis categorías: Astronomía, Geografía,
Historia, Matemática, Miscelánias y Mitología. En cada uno se marca un término
y luego la definición que le corresponde; el programa juzga la respuesta y
lleva la cuenta de los puntos. Se juega con el ratón, con el teclado o con un
lector de pantalla.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the quiz windows are laid out for, the picture plug-ins, and the Spanish
# texts of the toolkit's own buttons and choosers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-image-formats-plugins, qt6-translations-l10n")
# Native windows on a Wayland desktop (without it Qt runs through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
# The control files (md5sums) with the modes dpkg expects, whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
