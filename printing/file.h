// SPDX-License-Identifier: MIT
// What writing a file needs of the system it runs on (file_posix.cpp, file_windows.cpp): the
// file put in place whole, and the few ways names and reasons differ between systems.
#pragma once

#include "printing/printing.h"

#include <QByteArray>
#include <QString>

namespace printing::system {

// Writes `bytes` to a new file of its own beside `target` (made exclusively, with the
// permissions a new file gets; those of the file it replaces where there is one), flushed to
// the disk, which then takes the place of `target` in one step. `target` is no link. Before
// each piece is written `fault` (where given) is asked whether to fail as a system error
// would. Returns why it could not, in Ukrainian, or nothing; on failure the new file is gone
// and `target` is as it was; `existed` says whether there was a file to keep.
QString Replace(const QString& target, const QByteArray& bytes, WriteFault fault, bool& existed);

// Whether two absolute, cleaned paths name one place, as the system compares names.
bool SameName(const QString& first, const QString& second);

// Why a name cannot be a file's: a link that leads nowhere, or too many links in a row.
QString LinkToNothing();
QString TooManyLinks();

} // namespace printing::system
