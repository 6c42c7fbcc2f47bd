// SPDX-License-Identifier: MIT
#pragma once

// The calculator's core, plain C++ with no Qt: the tables of quantities, substances with their
// bodies and fuels with their heaters; reading entries, formatting results and numbers as a
// textbook prints them; the calculation errors, the checked arithmetic that raises them and
// their reasons in Ukrainian; the heating formula solved for each of its quantities, the heat
// balance of two or three bodies (in any states, across melting and boiling), one body's stages
// across its changes of state, heat engines and the heating graph's data, burning fuel and a
// heater, and the substance guess. It depends on nothing but the standard library; pages/, tasks/
// and export/ are built on it.

#include "physics/balance.h"
#include "physics/bodies.h"
#include "physics/combustion.h"
#include "physics/engines.h"
#include "physics/errors.h"
#include "physics/formulas.h"
#include "physics/fuels.h"
#include "physics/guess.h"
#include "physics/heating_graph.h"
#include "physics/numbers.h"
#include "physics/phase_balance.h"
#include "physics/power_heating.h"
#include "physics/quantities.h"
#include "physics/reasons.h"
#include "physics/stages.h"
#include "physics/states.h"
#include "physics/steps.h"
#include "physics/substances.h"
#include "physics/textbook.h"
#include "physics/words.h"
