// SPDX-License-Identifier: MIT
#pragma once

// The worked pages, as data a window, a printed sheet or a test reads alike: the page model
// (its lines and their roles, the values as a statement writes them), how every page writes its
// numbers in the heating pages' style or the exchange pages', and the steps of each page: the
// heating formula's, the heat balance's, burning fuel's and a heater's. Built on physics/ only.

#include "pages/balance_page.h"
#include "pages/combustion_page.h"
#include "pages/page.h"
#include "pages/solution.h"
#include "pages/state_pages.h"
