# The Debian package: `cpack -G DEB` in the build folder packs the game's install rules
# (component pelegeso only) for the prefix /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelegeso)
set(CPACK_PACKAGE_VENDOR "The Pelegeso Vesldurian developers")
set(CPACK_PACKAGE_CONTACT ${PELEGESO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "roll a ball through a toy town and grow it")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};${PELEGESO_COMPONENT};/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of this version; its entry heads the Debian changelog.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PELEGESO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Pelegeso Vesldurian is a small single-player 3-D game. The player rolls a\n"
    "ball through a town; light props stick to it and make it heavier, so it can\n"
    "take bigger things later, until even the hospital sticks to it.")

# What the game needs at run time on Debian 12: the libraries it links, with the versions their
# shlibs files ask for (dpkg-shlibdeps), and what it opens by name: libGL, which SDL loads for the
# GLX context, and the font (Z003 stands in for Monotype Corsiva).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-urw-base35")

include(CPack)
