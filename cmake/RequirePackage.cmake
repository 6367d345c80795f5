# SPDX-License-Identifier: GPL-3.0-or-later
# vantre_require_package(<name> <find_package arguments>... DEBIAN <package>...)
# vantre_require_package(<name> PKG_CONFIG <module>... DEBIAN <package>...)
#
# find_package(), or with PKG_CONFIG pkg-config's modules as the global target
# PkgConfig::<name>, stopping with a message that names the Debian packages to install instead
# of CMake's long search report.
macro(vantre_require_package name)
    cmake_parse_arguments(_vrp "" "" "PKG_CONFIG;DEBIAN" ${ARGN})
    set(_vrp_what ${name})
    if(_vrp_PKG_CONFIG)
        list(JOIN _vrp_PKG_CONFIG ", " _vrp_what)
        find_package(PkgConfig QUIET)
        if(PkgConfig_FOUND)
            pkg_check_modules(${name} QUIET IMPORTED_TARGET GLOBAL ${_vrp_PKG_CONFIG})
        else()
            list(APPEND _vrp_DEBIAN pkg-config)
        endif()
    else()
        find_package(${name} ${_vrp_UNPARSED_ARGUMENTS} QUIET)
    endif()
    if(NOT ${name}_FOUND)
        list(JOIN _vrp_DEBIAN " " _vrp_packages)
        message(FATAL_ERROR
            "Not found: ${_vrp_what}. On Debian 12: apt-get install ${_vrp_packages}\n"
            "(scripts/install installs everything the project needs.)")
    endif()
endmacro()

# vantre_require_qt_private(<module>...)
#
# Qt's private API for the modules named (Gui for Qt6::GuiPrivate). Before Qt 6.9 it comes with
# the public package; from 6.9 on it is a package of its own that must be asked for.
function(vantre_require_qt_private)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.9)
        # What that warning says (the program is tied to the Qt it was built with) is known.
        set(QT_NO_PRIVATE_MODULE_WARNING ON)
        list(TRANSFORM ARGN APPEND Private OUTPUT_VARIABLE components)
        vantre_require_package(Qt6 COMPONENTS ${components} DEBIAN qt6-base-private-dev)
    endif()
endfunction()
