// SPDX-License-Identifier: MIT
#pragma once

// Class variants laid out for paper, as HTML that any renderer of it sets alike (the program's
// is Qt's, in printing/): a page for each variant, «Варіант 7» with lines for the pupil's name
// and class, the topic, the tasks and what the pupils take from the tables; then the key, a grid
// of variants by tasks for each KeyVariantsPerPage variants, a page each: the answers with the
// values on the way, the points and the 12-point scale, with the code that makes the same
// variants again.

#include "export/variants.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace physics {

std::string VariantsHtml(const ClassVariants& variants);
// The variants a page of the key holds.
inline constexpr std::size_t KeyVariantsPerPage = 10;

// The name a teacher would give their file: «Варіанти. Теплова рівновага. Код 123456.xml».
std::string VariantsFileName(const ClassVariants& variants, std::string_view extension);

} // namespace physics
