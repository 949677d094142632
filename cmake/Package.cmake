# ./dev.sh package: a Debian package of what the install rules put in place (build/ragfling_<version>_<arch>.deb).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ragfling)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait physics puzzle: fling a ragdoll stickman into traps")
set(CPACK_PACKAGE_DESCRIPTION "Grab any body of a level and fling a ragdoll stickman on an elastic spring line
into traps until one of its joints breaks. 170 puzzle levels, fight modes, a cosmetic shop and rooms.")
set(CPACK_PACKAGE_CONTACT "Ragfling developers <developers@ragfling.invalid>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries come from what the program links (dpkg-shlibdeps): SDL2, SDL2_ttf, SDL2_mixer,
# Box2D, libcurl and the C++ runtime; the fonts travel in the assets.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
