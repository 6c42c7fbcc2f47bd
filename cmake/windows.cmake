# SPDX-License-Identifier: MIT
# The Windows build, cross-compiled with MinGW-w64 against the Windows Qt that
# tools/windows/qt.sh builds (tools/windows/build.sh configures it). Its release is one folder,
# the program at its top with everything it loads beside it, which cmake/package_windows.cmake
# turns into a zip and an installer.
enable_language(RC)
set(CMAKE_INSTALL_BINDIR . CACHE PATH "The program's folder in the Windows release: its top")
# The installer's script (resources/windows/NSIS.template.in) is found by cpack here.
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/resources/windows)
