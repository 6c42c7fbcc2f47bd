# SPDX-License-Identifier: MIT
# Run by CPack before it builds the package: the Debian changelog's latest entry must be the
# version in the top CMakeLists.txt, so that a new version cannot be packaged without one.
file(STRINGS ${CPACK_TALMERA_CHANGELOG} top LIMIT_COUNT 1)
if(NOT top MATCHES "^talmera \\(([^)]+)\\)")
  message(FATAL_ERROR "${CPACK_TALMERA_CHANGELOG}: the first line is not a changelog entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "${CPACK_TALMERA_CHANGELOG}: the latest entry is for ${CMAKE_MATCH_1}, "
    "the program is ${CPACK_PACKAGE_VERSION}: add an entry for ${CPACK_PACKAGE_VERSION}")
endif()
