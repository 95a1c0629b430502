# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# Hardened binaries, as Debian 13, Ubuntu and Fedora build their packages: a stack protector,
# stack clash and control flow protection where the compiler has them, fortified libc calls in
# optimized builds, and relocations read-only and bound at load. Each one only where the
# packager's own flags (CXXFLAGS, LDFLAGS) do not choose already, so that a distribution's
# choice stands. ELF with GCC or Clang only.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR APPLE OR WIN32)
    return()
endif()

if(NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-protector")
    add_compile_options(-fstack-protector-strong)
endif()
include(CheckCXXCompilerFlag)
foreach(protection stack-clash-protection cf-protection)
    string(MAKE_C_IDENTIFIER "NAVPANE_COMPILER_TAKES_${protection}" compiler_takes_it)
    check_cxx_compiler_flag(-f${protection} ${compiler_takes_it})
    if(${compiler_takes_it} AND NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?${protection}")
        add_compile_options(-f${protection})
    endif()
endforeach()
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
