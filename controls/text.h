// SPDX-License-Identifier: MIT
// The core's texts, UTF-8 in std::string and std::string_view, as Qt's strings: the one
// conversion the windows and the tests use.
#pragma once

#include <QString>

#include <string_view>

namespace controls {

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace controls
