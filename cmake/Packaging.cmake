# SPDX-License-Identifier: GPL-3.0-or-later
# How the built program leaves the build folder: its Windows version record
# and icon, and the Debian package that `cpack` (scripts/package) makes from
# what `cmake --install` installs.

# The record Windows shows on the executable's Properties page, and the icon
# of its file and taskbar button.  It is configured on every platform, so its
# test can compile it anywhere, but only a Windows build links it in.
configure_file(${PROJECT_SOURCE_DIR}/app/torvelin.rc.in
    ${PROJECT_BINARY_DIR}/torvelin.rc @ONLY)
if(WIN32)
    target_sources(torvelin PRIVATE ${PROJECT_BINARY_DIR}/torvelin.rc)
endif()

# The program links no library of its own, so the installed executable
# needs none of the $ORIGIN run paths that Qt's project setup adds: it finds
# Qt where the system keeps it, like every other program.
set_target_properties(torvelin PROPERTIES INSTALL_RPATH "")

# Installing and packaging take what the last build made instead of first
# building everything again (tests included): scripts/package builds before
# it packages, and the packaging test runs after the build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME torvelin)
# All four parts: CPack would otherwise drop the tweak number.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Torvelin developers")
set(CPACK_PACKAGE_CONTACT "The Torvelin developers <torvelin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [=[
Torvelin teaches the 46 basic Japanese kana of both scripts, hiragana and
katakana, together with their romaji: two recognition drills with counters,
a clock and hints, timed flash cards, a search from romaji to kana and
reference tables.]=])
# A package ships no debugging information; RelWithDebInfo builds keep it in
# the build folder.
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# dpkg-shlibdeps turns every library the executable and the voice and store
# plugins (lib/torvelin) link into a dependency on the package that ships it: the
# plugin brings libqt6multimedia6, which the program loads with it at its
# first sound.  Qt's platform plugins are loaded at run time instead of
# linked; Debian ships the X11 one in libqt6gui6, which the executable
# links, so the list needs nothing added by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The progress store's plugin links Qt SQL, which shlibdeps finds; Qt SQL
# loads its SQLite driver at run time, from a package of its own.  Qt's own
# texts (the buttons and labels of its file and message dialogs) speak the
# learner's language only with Qt's translations, which the program loads
# from QLibraryInfo::TranslationsPath (/usr/share/qt6/translations).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n")
# On a Wayland desktop Qt needs its Wayland platform plugin, which Debian
# ships apart; without it the program still runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# The copyright file Debian wants of every package, in its machine-readable
# format: the program's licence, and the voice's credit and licence taken
# from resources/sounds/CREDITS itself, so the two always agree.  A licence's
# text is indented by one space, with "." for its empty lines; the voice's
# notice keeps the DOS line ends of the file it was copied from, which go.
file(READ ${PROJECT_SOURCE_DIR}/resources/sounds/CREDITS TORVELIN_VOICE_CREDITS)
string(REPLACE "\r" "" TORVELIN_VOICE_CREDITS "${TORVELIN_VOICE_CREDITS}")
string(STRIP "${TORVELIN_VOICE_CREDITS}" TORVELIN_VOICE_CREDITS)
string(REPLACE "\n\n" "\n.\n" TORVELIN_VOICE_CREDITS "${TORVELIN_VOICE_CREDITS}")
string(REPLACE "\n" "\n " TORVELIN_VOICE_CREDITS " ${TORVELIN_VOICE_CREDITS}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/torvelin)

include(CPack)
