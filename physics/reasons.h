// SPDX-License-Identifier: MIT
#pragma once

// What a failed calculation means, told to the pupil in Ukrainian.

#include "physics/errors.h"

#include <string>
#include <vector>

namespace physics {

// One line, in UTF-8, naming the cause in the terms of the formula as the windows write it:
// which quantity or value is zero where the formula divides by it, or which is too large.
std::string Reason(const CalculationError& failure);

// The quantities that line asks the pupil to mend, in the order it names them: those of the
// closing "Перевірте t₁ і t₂." where a value is zero, c where it says to pick the substance,
// and the quantities of the term too large in the order it writes them ("t₂ − t₁": t₂, t₁;
// not c, which comes from the table). Empty where the line names no quantity to mend.
std::vector<Quantity> ToMend(const CalculationError& failure);

} // namespace physics
