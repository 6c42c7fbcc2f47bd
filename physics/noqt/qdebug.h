// SPDX-License-Identifier: MIT
// Stand-in for a Qt header: the numbers core is plain C++ and must build without Qt.
#error "physics must not use Qt"
