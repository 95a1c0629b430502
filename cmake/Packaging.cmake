# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# The packages that debian/ does not make, from a build folder: an archive of the whole install
# (cpack -G TGZ) and RPM packages (cpack -G RPM), one per install component, each named after
# the flavour: the module (runtime), the interface headers with the CMake and pkg-config
# packages (development), the stand-in host (demo) and the API reference (doc). Debian
# packages come from debian/ alone.
set(CPACK_GENERATOR TGZ RPM)
set(CPACK_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR Varda)
set(CPACK_PACKAGE_CONTACT "Navigation pane developers <navigationpane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Navigation pane plug-in for Qt ${QT_VERSION_MAJOR} widget applications")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development demo)
if(TARGET docs)
    list(APPEND CPACK_COMPONENTS_ALL doc)
endif()

# The archive holds every component, to unpack under a prefix of one's choice.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE BSD-3-Clause)
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
# The folders that the packages share with the rest of the system belong to the system.
list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/${CMAKE_INSTALL_LIBDIR}/cmake /usr/${CMAKE_INSTALL_LIBDIR}/pkgconfig /usr/share/man /usr/share/man/man1)
set(CPACK_RPM_RUNTIME_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME})
set(CPACK_RPM_RUNTIME_PACKAGE_GROUP System/Libraries)
set(CPACK_RPM_DEVELOPMENT_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME}-devel)
set(CPACK_RPM_DEVELOPMENT_PACKAGE_GROUP Development/Libraries)
set(CPACK_RPM_DEMO_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME}-demo)
set(CPACK_RPM_DOC_PACKAGE_NAME ${NAVPANE_PACKAGE_NAME}-doc)
set(CPACK_RPM_DOC_PACKAGE_ARCHITECTURE noarch)
# The module of the same release, and Fedora's name of the Qt development package that the
# CMake package finds.
set(navpane_rpm_runtime "${NAVPANE_PACKAGE_NAME} = ${PROJECT_VERSION}")
set(CPACK_RPM_DEVELOPMENT_PACKAGE_REQUIRES "${navpane_rpm_runtime}, qt${QT_VERSION_MAJOR}-qtbase-devel")
set(CPACK_RPM_DEMO_PACKAGE_REQUIRES ${navpane_rpm_runtime})

include(CPack)

cpack_add_component(runtime DESCRIPTION "The navigation pane module, which a Qt ${QT_VERSION_MAJOR} application loads with QPluginLoader")
cpack_add_component(development DEPENDS runtime
    DESCRIPTION "The host interfaces, with the CMake package ${NAVPANE_CMAKE_PACKAGE_NAME} and the pkg-config package ${NAVPANE_PACKAGE_NAME}")
cpack_add_component(demo DEPENDS runtime
    DESCRIPTION "${NAVPANE_HOST_INSTALL_NAME}, a stand-in host application that shows the navigation pane at work")
cpack_add_component(doc DESCRIPTION "The integration guide and the reference of the host interfaces, in HTML")
