# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# navpane_add_translations(<target> RESOURCE_PREFIX <prefix> TS_FILES <files>... [SOURCES <files>...])
# compiles the catalogues into the target as resources under the prefix, and has the target
# update_translations run lupdate over the sources (the target's own by default) into them.
# The catalogues name no places in the sources, which would change with every edit.
find_package(Qt${QT_VERSION_MAJOR} REQUIRED COMPONENTS LinguistTools)
set(NAVPANE_LUPDATE_OPTIONS -locations none -no-obsolete)

function(navpane_add_translations target)
    cmake_parse_arguments(ARG "" "RESOURCE_PREFIX" "TS_FILES;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        get_target_property(ARG_SOURCES ${target} SOURCES)
    endif()
    list(FILTER ARG_SOURCES INCLUDE REGEX "\\.(h|cpp)$")
    if(QT_VERSION_MAJOR EQUAL 6)
        qt_add_translations(${target} TS_FILES ${ARG_TS_FILES} SOURCES ${ARG_SOURCES}
                            RESOURCE_PREFIX ${ARG_RESOURCE_PREFIX} LUPDATE_OPTIONS ${NAVPANE_LUPDATE_OPTIONS})
        return()
    endif()
    # Qt 5's qt5_create_translation would run lupdate in every build that follows an edit of a
    # source, and take the catalogues for outputs of the build, which a clean deletes.
    qt5_add_translation(qm_files ${ARG_TS_FILES})
    set(qrc_entries "")
    foreach(qm_file IN LISTS qm_files)
        get_filename_component(qm_name ${qm_file} NAME)
        string(APPEND qrc_entries "        <file>${qm_name}</file>\n")
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations.qrc)
    file(WRITE ${qrc} "<RCC>\n    <qresource prefix=\"${ARG_RESOURCE_PREFIX}\">\n${qrc_entries}    </qresource>\n</RCC>\n")
    qt5_add_resources(resource_sources ${qrc})
    target_sources(${target} PRIVATE ${resource_sources})
    add_custom_target(${target}_lupdate
        COMMAND Qt5::lupdate ${NAVPANE_LUPDATE_OPTIONS} ${ARG_SOURCES} -ts ${ARG_TS_FILES}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Updating the catalogues of ${target}"
        VERBATIM)
    if(NOT TARGET update_translations)
        add_custom_target(update_translations)
    endif()
    add_dependencies(update_translations ${target}_lupdate)
endfunction()
