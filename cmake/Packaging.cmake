# Debian packages from a build folder: cpack -G DEB. One package per install component:
# the module (runtime), the interface headers with the CMake package (development), and the
# stand-in host (demo).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME navigationpane)
set(CPACK_PACKAGE_VENDOR Varda)
set(CPACK_PACKAGE_CONTACT "Navigation pane developers <navigationpane@example.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development demo)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME navigationpane)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "Navigation pane plug-in for Qt widget applications
The navigation pane module, which a Qt application loads with QPluginLoader.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME navigationpane-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Navigation pane plug-in: development files
The host interfaces and the CMake package NavigationPane, for the hosts and
plug-ins that talk to the navigation pane.")
# The CMake package finds the Qt development files that the module was built against.
if(QT_VERSION_MAJOR EQUAL 5)
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS qtbase5-dev)
else()
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
endif()
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME navigationpane-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_DESCRIPTION "Navigation pane plug-in: demo host
navpane-host, a stand-in host application that shows the navigation pane at work.")

include(CPack)

cpack_add_component(runtime)
cpack_add_component(development DEPENDS runtime)
cpack_add_component(demo DEPENDS runtime)
