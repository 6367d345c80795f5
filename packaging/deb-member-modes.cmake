# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once it has made the Debian package (CPACK_POST_BUILD_SCRIPTS): gives each member
# of the package's ar archive the mode dpkg-deb gives them, 100644. cpack writes each member with
# the mode the packager's umask left its file (rw-rw-r-- under umask 002), so without this the
# package differs from one umask to another. An ar member's header is 60 bytes of text, its mode
# 8 of them from byte 40; the member follows it, padded to an even size.
set(mode "${CPACK_TEMPORARY_DIRECTORY}/member-mode")
file(WRITE "${mode}" "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${package}" size)
    set(offset 8)
    while(offset LESS size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_offset "${offset} + 40")
        execute_process(COMMAND dd "of=${package}" bs=1 "seek=${mode_offset}" conv=notrunc
            status=none INPUT_FILE "${mode}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "Could not set the mode of a member of ${package}")
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
file(REMOVE "${mode}")
