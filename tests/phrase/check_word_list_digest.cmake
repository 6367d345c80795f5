# SPDX-License-Identifier: GPL-3.0-or-later
# cmake "-DPRINTER=[<emulator>;]<print_word_list>" -DEXPECTED=<sha256> -P check_word_list_digest.cmake
# The digest is taken of the bytes the printer writes, exactly: a carriage return, or anything
# else added on the way, changes it.
set(printed "${CMAKE_CURRENT_BINARY_DIR}/printed-word-list.txt")
execute_process(COMMAND ${PRINTER} OUTPUT_FILE "${printed}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PRINTER} failed: ${status}")
endif()
file(SHA256 "${printed}" actual)
file(REMOVE "${printed}")
if(NOT actual STREQUAL EXPECTED)
    message(FATAL_ERROR "The compiled word list has SHA-256 ${actual}, expected ${EXPECTED}.")
endif()
message(STATUS "The compiled word list has SHA-256 ${actual}.")
