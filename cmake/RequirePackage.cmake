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
