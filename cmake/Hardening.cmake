# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# Hardened binaries, as Debian builds its packages: a stack protector, fortified libc calls in
# optimized builds, and relocations read-only and bound at load. Each one only where the
# packager's own flags (CXXFLAGS, LDFLAGS) do not choose already, so that a distribution's
# choice stands. ELF with GCC or Clang only.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR APPLE OR WIN32)
    return()
endif()

if(NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-protector")
    add_compile_options(-fstack-protector-strong)
endif()
# The sanitizers want the plain libc calls, which they intercept; fortifying needs optimization.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE" AND NOT NAVPANE_SANITIZE AND NOT NAVPANE_FUZZ)
    add_compile_options("$<$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>:-D_FORTIFY_SOURCE=2>")
endif()
set(navpane_packager_link_flags
    "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS} ${CMAKE_MODULE_LINKER_FLAGS}")
if(NOT navpane_packager_link_flags MATCHES "-z,? *(no)?relro")
    add_link_options(-Wl,-z,relro)
endif()
if(NOT navpane_packager_link_flags MATCHES "-z,? *(now|lazy)")
    add_link_options(-Wl,-z,now)
endif()
