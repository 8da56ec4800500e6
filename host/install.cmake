# `cmake --install build/host --prefix ~/.local` puts the program, its desktop entry, the
# project file type and the icons where the desktop finds them; no root needed for a
# prefix in the user's home.
include(GNUInstallDirs)
set(TARVEX_ID ru.tarvex.Tarvex)

install(TARGETS tarvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES install/${TARVEX_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES install/${TARVEX_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(icon IN ITEMS "32x32.png;32x32" "128x128.png;128x128" "128x128@2x.png;256x256")
  list(GET icon 0 file)
  list(GET icon 1 size)
  install(FILES ${TARVEX_ICONS_DIR}/${file}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps RENAME ${TARVEX_ID}.png)
endforeach()

# Refresh the desktop's caches when their tools are there; a missing tool is no failure.
install(CODE "
  set(share \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
  find_program(update_mime update-mime-database)
  find_program(update_desktop update-desktop-database)
  if(update_mime)
    execute_process(COMMAND \${update_mime} \${share}/mime)
  endif()
  if(update_desktop)
    execute_process(COMMAND \${update_desktop} \${share}/applications)
  endif()
")
