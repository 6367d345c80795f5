# vantre_require_package(<find_package arguments...> DEBIAN <package>...)
#
# find_package() that stops with a message naming the Debian packages to install,
# instead of CMake's long search report.
macro(vantre_require_package name)
    cmake_parse_arguments(_vrp "" "" "DEBIAN" ${ARGN})
    find_package(${name} ${_vrp_UNPARSED_ARGUMENTS} QUIET)
    if(NOT ${name}_FOUND)
        list(JOIN _vrp_DEBIAN " " _vrp_packages)
        message(FATAL_ERROR
            "${name} was not found. On Debian 12: apt-get install ${_vrp_packages}\n"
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
