# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# Debian packages from a build folder: cpack -G DEB, for systems without the Debian tool chain
# (debian/ builds the same packages the Debian way). One package per install component, each
# named after the flavour: the module (runtime), the interface headers with the CMake package
# (development), the stand-in host (demo) and the API reference (doc).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR Varda)
set(CPACK_PACKAGE_CONTACT "Navigation pane developers <navigationpane@example.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development demo)
if(TARGET docs)
    list(APPEND CPACK_COMPONENTS_ALL doc)
endif()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "Navigation pane plug-in for Qt ${QT_VERSION_MAJOR} widget applications
The navigation pane module, which a Qt ${QT_VERSION_MAJOR} application loads with QPluginLoader.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME}-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Navigation pane plug-in for Qt ${QT_VERSION_MAJOR}: development files
The host interfaces and the CMake package ${NAVPANE_CMAKE_PACKAGE_NAME}, for the hosts and
plug-ins that talk to the navigation pane.")
# The CMake package finds the Qt development files that the module was built against.
if(QT_VERSION_MAJOR EQUAL 5)
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS qtbase5-dev)
else()
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
endif()
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME}-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_DESCRIPTION "Navigation pane plug-in for Qt ${QT_VERSION_MAJOR}: demo host
${NAVPANE_HOST_INSTALL_NAME}, a stand-in host application that shows the navigation pane at work.")
set(CPACK_DEBIAN_DOC_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME}-doc)
set(CPACK_DEBIAN_DOC_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_DOC_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DOC_DESCRIPTION "Navigation pane plug-in for Qt ${QT_VERSION_MAJOR}: API reference
The integration guide and the reference of the host interfaces, in HTML.")

include(CPack)

cpack_add_component(runtime)
cpack_add_component(development DEPENDS runtime)
cpack_add_component(demo DEPENDS runtime)
cpack_add_component(doc)
