// SPDX-License-Identifier: MIT
#pragma once

// Text as HTML and XML write it between tags and in attributes: &, <, > and " as entities.

#include <string>
#include <string_view>

namespace physics {

std::string Escaped(std::string_view text);

} // namespace physics
