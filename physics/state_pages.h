// SPDX-License-Identifier: MIT
#pragma once

// The worked pages of the changes of state live with the other pages, in pages/state_pages.h;
// this header stays for the code written against the first interface of the changes of state.
// Nothing in physics/ includes it.

#include "pages/state_pages.h"
