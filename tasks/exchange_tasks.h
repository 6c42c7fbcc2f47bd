// SPDX-License-Identifier: MIT
#pragma once

// The drafting of the tasks of bodies that exchange heat, of fuel and of heaters.

#include "tasks/drafting.h"

namespace physics::drafting {

// The tasks of bodies that exchange heat, of fuel and of heaters (exchange_tasks.cpp): each
// drafts the task of its wording, or fails (false) where the choices give no task a teacher
// would set.
bool mixing(Choices& pick, Draft& draft);
bool calorimeter(Choices& pick, Draft& draft, const Avoid& avoid);
bool burning(Choices& pick, Draft& draft, const Avoid& avoid);
bool heater(Choices& pick, Draft& draft, const Avoid& avoid);

} // namespace physics::drafting
