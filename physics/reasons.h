// SPDX-License-Identifier: MIT
#pragma once

// What a failed calculation means, told to the pupil in Ukrainian.

#include "physics/errors.h"

#include <string>

namespace physics {

// One line, in UTF-8, naming the cause in the terms of the formula as the windows write it:
// which quantity or value is zero where the formula divides by it, or which is too large.
std::string Reason(const CalculationError& failure);

} // namespace physics
