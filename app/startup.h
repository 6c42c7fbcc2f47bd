// SPDX-License-Identifier: MIT
// Bringing the program up.
#pragma once

// False, after one plain sentence on standard error, where no display can be reached.
bool displayAvailable();
