# SPDX-License-Identifier: GPL-3.0-or-later
# Every test is registered with vantre_add_test:
#
#   vantre_add_test(NAME LABELS label...
#       [SOURCES file... [LIBRARIES target...]]  builds the program NAME from these files
#       [COMMAND command [arg...]]               what runs; without it, the program NAME
#       [GOOGLETEST]                             a test per GoogleTest case (cross-compiled: one
#                                                run of the whole program)
#       [DISPLAY offscreen|virtual]              Qt's offscreen platform, or an X display of its
#                                                own (tests/support/with-xvfb)
#       [USES target...]                         what COMMAND runs or reads, besides NAME and
#                                                the programs it names as $<TARGET_FILE:...>
#       [ENVIRONMENT var=value...] [WORKING_DIRECTORY dir])
#
# A test without a label is refused. The target LABEL_tests builds every program a test of that
# label runs (unit_tests for the unit build preset, package_tests for the package one), so a new
# test is built where it runs without another list to keep.
# Cross-compiled, every test runs under the emulator's server (the wine fixture). Under
# AddressSanitizer, a test on a virtual display gets the GL driver preloaded, unless it is given
# VANTRE_APP to start.
function(vantre_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "GOOGLETEST" "DISPLAY;WORKING_DIRECTORY"
        "LABELS;SOURCES;LIBRARIES;COMMAND;USES;ENVIRONMENT")
    if(NOT arg_LABELS)
        message(FATAL_ERROR "Test ${name} has no label (CONTRIBUTING.md, Adding a test)")
    endif()
    set(programs ${arg_USES})
    string(REGEX MATCHALL "\\$<TARGET_FILE:[^>]+>" named "${arg_COMMAND}")
    foreach(program IN LISTS named)
        string(REGEX REPLACE "^\\$<TARGET_FILE:(.+)>$" "\\1" program "${program}")
        list(APPEND programs ${program})
    endforeach()
    if(arg_SOURCES)
        add_executable(${name} ${arg_SOURCES})
        target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
        target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
        list(APPEND programs ${name})
    endif()
    if(NOT arg_COMMAND)
        set(arg_COMMAND ${name})
    endif()
    foreach(label IN LISTS arg_LABELS)
        if(NOT TARGET ${label}_tests)
            add_custom_target(${label}_tests)
        endif()
        if(programs)
            add_dependencies(${label}_tests ${programs})
        endif()
    endforeach()

    set(environment ${arg_ENVIRONMENT})
    if(arg_DISPLAY STREQUAL "offscreen")
        list(PREPEND environment QT_QPA_PLATFORM=offscreen)
    elseif(arg_DISPLAY STREQUAL "virtual")
        # ctest finds a program named by its target only at the head of the command.
        list(GET arg_COMMAND 0 program)
        if(TARGET ${program})
            list(REMOVE_AT arg_COMMAND 0)
            list(PREPEND arg_COMMAND $<TARGET_FILE:${program}>)
        endif()
        list(PREPEND arg_COMMAND "${PROJECT_SOURCE_DIR}/tests/support/with-xvfb")
        if(VANTRE_GL_DRIVER AND NOT "${VANTRE_APP}" IN_LIST arg_COMMAND)
            list(APPEND environment "LD_PRELOAD=${VANTRE_GL_DRIVER}")
        endif()
    elseif(arg_DISPLAY)
        message(FATAL_ERROR "Test ${name}: DISPLAY is offscreen or virtual, not ${arg_DISPLAY}")
    endif()
    if(CMAKE_CROSSCOMPILING)
        list(APPEND environment ${VANTRE_TEST_ENVIRONMENT})
    endif()
    if(NOT arg_WORKING_DIRECTORY)
        set(arg_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    endif()

    if(arg_GOOGLETEST AND NOT CMAKE_CROSSCOMPILING)
        # Listing the cases runs the program at build time, under the same environment.
        gtest_discover_tests(${name} WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}"
            PROPERTIES LABELS "${arg_LABELS}" ENVIRONMENT "${environment}")
        return()
    endif()
    add_test(NAME ${name} COMMAND ${arg_COMMAND} WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}")
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}" ENVIRONMENT "${environment}")
    if(CMAKE_CROSSCOMPILING)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
endfunction()
