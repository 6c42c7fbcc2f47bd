// SPDX-License-Identifier: MIT
#pragma once

// The drafting of the heating paragraph's tasks: one body heated or cooled, a liquid given by
// its volume, a vessel heated with its liquid, two bodies (or one twice) compared.

#include "tasks/drafting.h"

namespace physics::drafting {

// Each drafts the task of its wording, or fails (false) where the choices give no task a
// teacher would set; none names a capacity in `avoid`.
bool oneBody(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid);
bool volume(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid);
bool twoBodies(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid);
bool compare(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid);

} // namespace physics::drafting
