// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLUGINVERIFICATION_H
#define PLUGINVERIFICATION_H

#include <QtGlobal>

// Qt's plug-in verification text: a loader compares the version, debug and build-key lines
// with those of its own Qt build. The pieces are string literals, so the text is one constant.
#define NAVPANE_VERIFICATION_TEXT(version, debug, os, compiler, mode) \
    "pattern=QT_PLUGIN_VERIFICATION_DATA\n"                           \
    "version=" version "\n"                                           \
    "debug=" debug "\n"                                               \
    "buildkey=" os " " compiler " " mode " full-config"

#if defined(Q_OS_WIN)
#  define NAVPANE_BUILD_OS "Windows"
#elif defined(Q_OS_MACOS)
#  define NAVPANE_BUILD_OS "macOS"
#elif defined(Q_OS_LINUX)
#  define NAVPANE_BUILD_OS "Linux"
#else
#  define NAVPANE_BUILD_OS "Unix"
#endif

#if defined(Q_CC_MSVC)
#  define NAVPANE_BUILD_COMPILER "msvc"
#elif defined(Q_CC_CLANG)
#  define NAVPANE_BUILD_COMPILER "clang"
#elif defined(Q_CC_GNU)
#  define NAVPANE_BUILD_COMPILER "g++"
#else
#  define NAVPANE_BUILD_COMPILER "unknown"
#endif

#if defined(QT_NO_DEBUG)
#  define NAVPANE_BUILD_DEBUG "false"
#  define NAVPANE_BUILD_MODE "release"
#else
#  define NAVPANE_BUILD_DEBUG "true"
#  define NAVPANE_BUILD_MODE "debug"
#endif

#define NAVPANE_VERIFICATION_DATA                                                    \
    NAVPANE_VERIFICATION_TEXT(QT_VERSION_STR, NAVPANE_BUILD_DEBUG, NAVPANE_BUILD_OS, \
                              NAVPANE_BUILD_COMPILER, NAVPANE_BUILD_MODE)

extern "C" Q_DECL_EXPORT const char *qt_plugin_query_verification_data();

#endif // PLUGINVERIFICATION_H
