# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian gives its own packages, for the builds that ship (VANTRE_HARDENING).
#
# Where Debian's dpkg-buildflags is, the flags are its own with every hardening feature on: the
# stack protector, _FORTIFY_SOURCE, format checks, RELRO with immediate binding, and
# position-independent code. Debian 13's dpkg adds stack-clash and control-flow protection on
# amd64; Debian 12's does not, so they are added where its compiler takes them. For Windows
# (MinGW-w64) the same features where a PE program has them: the stack protector,
# _FORTIFY_SOURCE, and address-space layout randomisation and a non-executable stack and heap
# (the linker's flags, named although they are its defaults).
option(VANTRE_HARDENING "Build with the hardening flags Debian gives its packages" OFF)
if(NOT VANTRE_HARDENING)
    return()
endif()

include(CheckCXXCompilerFlag)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(WIN32)
    add_compile_options(-fstack-protector-strong)
    add_compile_definitions(_FORTIFY_SOURCE=2)
    add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)
    return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
find_program(VANTRE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT VANTRE_DPKG_BUILDFLAGS)
    # Elsewhere (macOS, or a system without Debian's tools) the compiler's own defaults hold; the
    # Debian package is built where dpkg-dev is, and its test checks the hardening.
    message(STATUS "No dpkg-buildflags (dpkg-dev): built with the compiler's own hardening defaults")
    return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run from the source folder, whose path the flags then map to "." in debug information.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            "${VANTRE_DPKG_BUILDFLAGS}" --get ${kind}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags_${kind} UNIX_COMMAND "${flags}")
endforeach()
foreach(flag -fstack-clash-protection -fcf-protection)
    if(NOT flag IN_LIST flags_CXXFLAGS)
        string(MAKE_C_IDENTIFIER "VANTRE_HAS${flag}" supported)
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            list(APPEND flags_CXXFLAGS ${flag})
        endif()
    endif()
endforeach()
add_compile_options(${flags_CPPFLAGS} ${flags_CXXFLAGS})
add_link_options(${flags_LDFLAGS})
