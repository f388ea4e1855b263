# The installed layout, each folder relative to the prefix and set when the
# build is configured (the Debian package sets the games' folders):
#   bin/quindaro                      the program              QUINDARO_INSTALL_BINDIR
#   share/quindaro/                   pictures, sounds, leagues QUINDARO_INSTALL_DATADIR
#   lib/quindaro/                     the sound module          QUINDARO_INSTALL_MODULEDIR
#   share/doc/quindaro/               licence and credits
#   share/applications, share/icons/hicolor, share/metainfo: the desktop's menu entry
include(GNUInstallDirs)

set(QUINDARO_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "The program's folder, relative to the prefix")
set(QUINDARO_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/quindaro CACHE STRING
  "The folder of pictures, sounds and league files, relative to the prefix")
set(QUINDARO_INSTALL_MODULEDIR lib/quindaro CACHE STRING "The sound module's folder, relative to the prefix")
foreach(dir QUINDARO_INSTALL_BINDIR QUINDARO_INSTALL_DATADIR QUINDARO_INSTALL_MODULEDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} (${${dir}}) must be relative to the prefix, so that any prefix works")
  endif()
endforeach()

set(QUINDARO_APP_ID io.github.quindaro.Quindaro)
set(QUINDARO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quindaro)

# The program finds its data and its module from where it stands, whatever
# the prefix: the paths from its folder go into the one file that reads them.
file(RELATIVE_PATH data_from_program /${QUINDARO_INSTALL_BINDIR} /${QUINDARO_INSTALL_DATADIR})
file(RELATIVE_PATH modules_from_program /${QUINDARO_INSTALL_BINDIR} /${QUINDARO_INSTALL_MODULEDIR})
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/qt/data_folder.cpp PROPERTIES COMPILE_DEFINITIONS
  "QUINDARO_DATA_FROM_PROGRAM=\"${data_from_program}\";QUINDARO_MODULES_FROM_PROGRAM=\"${modules_from_program}\"")

# The folders an install makes, noted before it makes them, so that an
# uninstall removes those and no folder that was there before.
set(QUINDARO_INSTALL_FOLDERS ${QUINDARO_INSTALL_BINDIR} ${QUINDARO_INSTALL_DATADIR} ${QUINDARO_INSTALL_MODULEDIR}
  ${QUINDARO_DOC_DIR} ${CMAKE_INSTALL_DATAROOTDIR}/applications ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 48x48 64x64 128x128 256x256 scalable)
  list(APPEND QUINDARO_INSTALL_FOLDERS ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}/apps)
endforeach()
install(CODE "
  set(QUINDARO_INSTALL_FOLDERS \"${QUINDARO_INSTALL_FOLDERS}\")
  set(QUINDARO_FOLDER_LIST \"${CMAKE_BINARY_DIR}/install_folders.txt\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/install_folders.cmake\")")

install(TARGETS quindaro RUNTIME DESTINATION ${QUINDARO_INSTALL_BINDIR})
install(TARGETS quindaro_sound LIBRARY DESTINATION ${QUINDARO_INSTALL_MODULEDIR})
install(DIRECTORY assets/ DESTINATION ${QUINDARO_INSTALL_DATADIR} PATTERN "CREDITS.md" EXCLUDE)
install(FILES LICENSE assets/CREDITS.md DESTINATION ${QUINDARO_DOC_DIR})

install(FILES desktop/${QUINDARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES desktop/${QUINDARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 48 64 128 256)
  install(FILES desktop/icons/${size}.png RENAME ${QUINDARO_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES desktop/icons/scalable.svg RENAME ${QUINDARO_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# `cmake --build <build> --target uninstall` removes what the last install
# from this build put in, and the folders it made, as DESTDIR says.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DQUINDARO_BUILD_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  COMMENT "Removing the installed game")
