# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into an empty prefix and checks that a desktop finds everything the
# entries name: the program, its menu entry, software-centre entry, icons and file type;
# and that its video module, manual pages, copyright and changelog are there.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=16;...
#         -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
macro(fail message)
  string(APPEND failures "  ${message}\n")
endmacro()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(mime "${PREFIX}/share/mime/packages/${APP_ID}.xml")
set(svg "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg")
set(doc "${PREFIX}/share/doc/pohybovnik")
foreach(path IN ITEMS "${PREFIX}/bin/pohybovnik" "${desktop}" "${metainfo}" "${mime}" "${svg}"
    "${PREFIX}/share/man/man1/pohybovnik.1.gz" "${PREFIX}/share/man/cs/man1/pohybovnik.1.gz"
    "${doc}/copyright" "${doc}/changelog.gz")
  if(NOT EXISTS "${path}")
    fail("missing ${path}")
  endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/bin/pohybovnik" RESULT_VARIABLE not_executable)
if(not_executable)
  fail("bin/pohybovnik is not an executable file")
endif()
# The video module, of its own install component, comes along where the program looks for it.
file(GLOB video_module "${PREFIX}/lib/*/pohybovnik/pohybovnik-video.so"
  "${PREFIX}/lib/pohybovnik/pohybovnik-video.so")
if(NOT video_module)
  fail("missing the video module lib/<multiarch>/pohybovnik/pohybovnik-video.so")
endif()

# Each PNG must really be the size its folder promises: the window's icon and the icon
# themes both pick a file by that size.
foreach(size IN LISTS ICON_SIZES)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS "${png}")
    fail("missing ${png}")
    continue()
  endif()
  file(READ "${png}" header HEX LIMIT 24)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png} is not a ${size}x${size} PNG (${width}x${height})")
  endif()
endforeach()

if(failures STREQUAL "")
  # The names that tie the files together.
  file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
  if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    fail("the menu entry names icon '${icon_line}', not ${APP_ID}")
  endif()
  file(STRINGS "${desktop}" exec_line REGEX "^Exec=")
  if(NOT exec_line MATCHES "^Exec=pohybovnik( |$)")
    fail("the menu entry runs '${exec_line}', not the installed pohybovnik")
  endif()
  file(STRINGS "${desktop}" mime_line REGEX "^MimeType=")
  string(REGEX REPLACE "^MimeType=" "" desktop_types "${mime_line}")
  # file(STRINGS) keeps each line one list item by escaping its semicolons.
  string(REPLACE "\\;" ";" desktop_types "${desktop_types}")

  file(READ "${metainfo}" meta)
  if(NOT meta MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
    fail("the metainfo does not launch ${APP_ID}.desktop")
  endif()
  if(NOT meta MATCHES "<release version=\"${VERSION}\"")
    fail("the metainfo has no release entry for version ${VERSION}")
  endif()

  file(READ "${mime}" mime_xml)
  string(REGEX MATCHALL "<mime-type type=\"[^\"]+\"" types "${mime_xml}")
  foreach(type IN LISTS types)
    string(REGEX REPLACE "^<mime-type type=\"|\"$" "" type "${type}")
    if(NOT "${desktop_types}" MATCHES "(^|;)${type};")
      fail("the menu entry does not open ${type}")
    endif()
    if(NOT meta MATCHES "<mediatype>${type}</mediatype>")
      fail("the metainfo does not provide ${type}")
    endif()
  endforeach()

  # The file type as the desktop's MIME database would take it in.
  execute_process(
    COMMAND update-mime-database "${PREFIX}/share/mime"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "[Ee]rror|[Ww]arning")
    fail("update-mime-database refused the file type (${result}): ${output}")
  elseif(EXISTS "${PREFIX}/share/mime/globs2")
    file(STRINGS "${PREFIX}/share/mime/globs2" globs REGEX ":application/x-pohybovnik-equations:")
    if(NOT globs MATCHES ":\\*\\.pohyb$")
      fail("equation files (*.pohyb) are not recognised: '${globs}'")
    endif()
  else()
    fail("update-mime-database wrote no globs2")
  endif()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "install into ${PREFIX}:\n${failures}")
endif()
message(STATUS "installed and consistent: ${PREFIX}")
