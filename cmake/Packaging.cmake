# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made from a configured build by `cpack -G DEB` (tools/package.sh):
# pohybovnik_<version>_<arch>.deb, installing under /usr. The files it holds are those of
# `cmake --install`; the copyright and changelog among them come from data/debian/.
set(POHYBOVNIK_MAINTAINER "Pohybovnik developers <pohybovnik@pohybovnik.cz>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pohybovnik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for the kinematics of a point moving in space")
# Lines of at most 80 characters; an empty line stands between paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Type the coordinates x(t), y(t) and z(t) of a point into a template of a cubic,
a sine, a cosine and an exponential, and see its motion during the first twenty
seconds: the path in a 3D view that turns, zooms and shifts with the mouse,
velocity and acceleration with its tangential and normal parts as arrows, the
moving frame and the osculating circle, two graphs of any quantity against any
other, and a panel of the values at the time cursor, with playback.

The window is in Czech. The command pohybovnik --csv writes the sampled motion
as a table for a spreadsheet without opening a window.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${POHYBOVNIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries as dpkg-shlibdeps finds them; besides those, what the program loads or names at
# run time: Qt's platform plugins (only recommended by Qt GUI), the fonts of the window, and
# Qt's own texts in Czech for its dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Installed directories get the modes Debian expects whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
