# SPDX-License-Identifier: GPL-3.0-or-later
# vantre_generate_word_list(<output.cpp> LIST <words.txt> DIGEST <words.txt.sha256>)
#
# Compiles the word list into a C++ table so that the program never reads it at
# run time. The list is checked against its published SHA-256 first: a damaged
# copy stops the build instead of producing phrases from the wrong words.
function(vantre_generate_word_list output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIST;DIGEST;TEMPLATE" "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${arg_LIST}" "${arg_DIGEST}")

    file(READ "${arg_DIGEST}" digest_line)
    string(REGEX MATCH "^[0-9a-f]+" expected "${digest_line}")
    file(SHA256 "${arg_LIST}" actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${arg_LIST} has SHA-256 ${actual}, expected ${expected}.")
    endif()

    file(STRINGS "${arg_LIST}" words)
    list(JOIN words "\\n\"\n    \"" joined)
    set(WORD_TABLE "    \"${joined}\\n\"")
    configure_file("${arg_TEMPLATE}" "${output}" @ONLY)
endfunction()
