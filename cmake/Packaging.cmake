# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages, made from a configured build by `cpack -G DEB` (tools/package.sh):
# pohybovnik_<version>_<arch>.deb and pohybovnik-video_<version>_<arch>.deb, installing under
# /usr. The files they hold are those of `cmake --install`, split by install component: the
# video module and FFmpeg's libraries under it are "video", everything else "program". The
# copyright and changelog of each come from data/debian/.
set(POHYBOVNIK_MAINTAINER "Pohybovnik developers <pohybovnik@pohybovnik.cz>"
  CACHE STRING "Maintainer named in the Debian package")

# Set before any install() of the project, so only the video module needs to name its own.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)
set(CPACK_COMPONENTS_ALL program video)
set(CPACK_DEB_COMPONENT_INSTALL ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pohybovnik)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME pohybovnik)
set(CPACK_DEBIAN_VIDEO_PACKAGE_NAME pohybovnik-video)
# Each description's first line is its package's summary; lines of at most 80 characters,
# an empty line between paragraphs.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION [=[
teaching tool for the kinematics of a point moving in space
Type the coordinates x(t), y(t) and z(t) of a point into a template of a cubic,
a sine, a cosine and an exponential, or as any expression in t, and see its
motion over twenty seconds or a span of your own within a thousand seconds
either side of zero: the path in a 3D view that turns, zooms and shifts with
the mouse, velocity and acceleration with its tangential and normal parts as
arrows, the moving frame and the osculating circle, two graphs of any quantity
against any other, and a panel of the values at the time cursor, with playback.

The window speaks Czech or English, as the system's language asks or as chosen
in its menu. The command pohybovnik --csv writes the sampled motion as a table
for a spreadsheet without opening a window; pictures and a printed page are
saved from the window or from the command line. Saving the motion as a video
needs the package pohybovnik-video.]=])
set(CPACK_DEBIAN_VIDEO_DESCRIPTION [=[
videos of the motion for the teaching tool pohybovnik
The module with which pohybovnik saves the whole motion as a video, H.264 in
MP4 or an animated GIF, from its window's Export Animation or by the command
pohybovnik --video. It brings FFmpeg's libraries, which the program needs for
nothing else; without this package pohybovnik does everything but videos.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${POHYBOVNIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries as dpkg-shlibdeps finds them; besides those, what the program loads or names at
# run time: Qt's platform plugins (only recommended by Qt GUI), the fonts of the window (DejaVu
# for the superscripts of a number in its short form), and
# Qt's own texts in Czech for its dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-translations-l10n, pohybovnik-video")
# The module is opened by the program of its own build only: its entry point is private to
# the two, so another version of either may not meet it.
set(CPACK_DEBIAN_VIDEO_PACKAGE_DEPENDS "pohybovnik (= ${PROJECT_VERSION})")
# Installed directories get the modes Debian expects whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
