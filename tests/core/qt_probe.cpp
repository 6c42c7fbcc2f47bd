// SPDX-License-Identifier: MIT
// A file of a plain C++ layer that includes a Qt header: it must not compile.
#include <QString>
