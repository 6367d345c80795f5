# SPDX-License-Identifier: GPL-3.0-or-later
# Builds anyone can repeat bit for bit from the same commit, wherever the checkout and the build
# folder lie, whenever and with whatever umask, locale and time zone (scripts/check-reproducible).
#
# The time stamped into what is built (rcc's file times; the package's member times, which cpack
# takes from the same variable) is SOURCE_DATE_EPOCH where it is set, and else the commit's time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VANTRE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    find_package(Git QUIET)
    if(GIT_EXECUTABLE)
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE VANTRE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
endif()
if(VANTRE_SOURCE_DATE_EPOCH)
    # Every command a custom rule runs (rcc among them) sees it.
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VANTRE_SOURCE_DATE_EPOCH}")
else()
    message(STATUS "No SOURCE_DATE_EPOCH and no commit: the build stamps the files' own times")
endif()

# Paths in debug information, and so in the build id, are named from the checkout and from the
# build folder, wherever either lies.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")

# vantre_moc_names_headers_from_src(TARGET): moc's code for TARGET, whose headers are in the
# folder being configured under src/, includes each by its path from src/ (an include folder of
# every such target), not from the build folder: the same code wherever the build folder lies.
function(vantre_moc_names_headers_from_src target)
    file(RELATIVE_PATH prefix "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
    set_property(TARGET ${target} APPEND PROPERTY AUTOMOC_MOC_OPTIONS -p "${prefix}")
endfunction()

# A PE file's header holds the time it was linked, unless the linker is told to leave it out.
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# Folders an install makes get these modes, not what the umask leaves.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
