# Installs the build into a temporary root (DESTDIR, so nothing outside it is touched)
# and checks that the desktop finds what it needs there: the two programs, the widget
# extension where the host looks for it, the icon, the desktop entry that makes the
# program the handler of velotide links, and the widget host's autostart entry.
#   cmake -DBUILD_DIR=... -DROOT=... -DPREFIX=... -DAPP_ID=... -DAUTOSTART_DIR=... -P InstallCheck.cmake
file(REMOVE_RECURSE ${ROOT})
set(ENV{DESTDIR} ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
if(IS_ABSOLUTE ${AUTOSTART_DIR})
  set(autostart ${ROOT}${AUTOSTART_DIR})
else()
  set(autostart ${ROOT}${PREFIX}/${AUTOSTART_DIR})
endif()
set(base ${ROOT}${PREFIX})
foreach(file
    ${base}/bin/velotide
    ${base}/bin/velotide-widgets
    ${base}/lib/velotide/widgets/zentile.so
    ${base}/share/icons/hicolor/scalable/apps/velotide.svg
    ${base}/share/applications/${APP_ID}.desktop
    ${autostart}/${APP_ID}.Widgets.desktop)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${base}/share/applications/${APP_ID}.desktop entry)
foreach(line "MimeType=x-scheme-handler/velotide;" "Exec=${PREFIX}/bin/velotide %u" "Icon=velotide")
  string(FIND "${entry}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\":\n${entry}")
  endif()
endforeach()
file(REMOVE_RECURSE ${ROOT})
