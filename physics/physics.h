// SPDX-License-Identifier: MIT
#pragma once

// Everything of the numbers core in one include.

#include "physics/errors.h"
#include "physics/formulas.h"
#include "physics/guess.h"
#include "physics/numbers.h"
#include "physics/practice.h"
#include "physics/reasons.h"
#include "physics/solution.h"
#include "physics/substances.h"
#include "physics/textbook.h"
