// SPDX-License-Identifier: MIT
#pragma once

// Everything of the numbers core in one include.

#include "physics/balance.h"
#include "physics/bodies.h"
#include "physics/combustion.h"
#include "physics/engines.h"
#include "physics/errors.h"
#include "physics/formulas.h"
#include "physics/fuels.h"
#include "physics/guess.h"
#include "physics/heating_graph.h"
#include "physics/moodle.h"
#include "physics/numbers.h"
#include "physics/phase_balance.h"
#include "physics/practice.h"
#include "physics/reasons.h"
#include "physics/solution.h"
#include "physics/stages.h"
#include "physics/state_pages.h"
#include "physics/states.h"
#include "physics/substances.h"
#include "physics/textbook.h"
#include "physics/variants.h"
#include "physics/words.h"
