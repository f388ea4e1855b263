# The installed layout and the Debian package.
#   bin/quindaro                      the program
#   lib/quindaro/                     the sound module it loads
#   share/quindaro/                   pictures, sounds and league files
#   share/doc/quindaro/               licence and credits
#   share/applications, share/icons/hicolor, share/metainfo: the desktop's menu entry
include(GNUInstallDirs)

set(QUINDARO_APP_ID io.github.quindaro.Quindaro)
set(QUINDARO_DATA_DIR ${CMAKE_INSTALL_DATAROOTDIR}/quindaro)
set(QUINDARO_MODULE_DIR lib/quindaro)
set(QUINDARO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quindaro)

# The program finds its data and its module from where it stands.
file(RELATIVE_PATH data_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${QUINDARO_DATA_DIR})
file(RELATIVE_PATH modules_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${QUINDARO_MODULE_DIR})
target_compile_definitions(quindaro_qt PRIVATE
  QUINDARO_DATA_FROM_PROGRAM="${data_from_program}"
  QUINDARO_MODULES_FROM_PROGRAM="${modules_from_program}")

install(TARGETS quindaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quindaro_sound LIBRARY DESTINATION ${QUINDARO_MODULE_DIR})
install(DIRECTORY assets/ DESTINATION ${QUINDARO_DATA_DIR} PATTERN "CREDITS.md" EXCLUDE)
install(FILES LICENSE assets/CREDITS.md DESTINATION ${QUINDARO_DOC_DIR})

install(FILES desktop/${QUINDARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES desktop/${QUINDARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 48 64 128 256)
  install(FILES desktop/icons/${size}.png RENAME ${QUINDARO_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES desktop/icons/scalable.svg RENAME ${QUINDARO_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# `cpack -G DEB` in the build folder (or `make deb`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quindaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Los autores de Quindaro")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "juego de la carrera de un futbolista, semana a semana")
set(CPACK_PACKAGE_DESCRIPTION "Creas a un joven futbolista y vives su carrera semana a semana:
entrenamientos, partidos, ofertas, la selección, la prensa, el dinero y la familia.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages from what the program and the module link, and
# the fonts the game draws its texts with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# Spanish texts of the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
