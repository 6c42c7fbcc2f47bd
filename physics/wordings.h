// SPDX-License-Identifier: MIT
#pragma once

// How the practice tasks are worded: one table of statements with gaps, for each kind and sought
// quantity, and the filling of the gaps.

#include "physics/practice.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace physics::wording {

enum class Motion { Heating, Cooling };
// The bodies a statement fits: one that speaks of "тіло" fits a solid only, of "рідина" a
// liquid only.
enum class Matter { Any, Solid, Liquid };

struct Wording {
    TaskKind kind;
    Quantity sought;
    Motion motion;
    Matter matter;
    Comparison comparison;
    // The statement with its gaps in braces: a value ("{t1}", "{Q}", "{m}", "{V}"), a body
    // ("{nom}", "{gen}", "{dat}", "{acc}" with its place; "{gen.m}" with its mass, "{dat.V}"
    // with its volume, "{vol}" its volume first, "{amount}" its mass first, "{in.m}" a vessel's
    // inside with its mass; "{s.nom}", "{s.gen}" its substance), or words that agree with its
    // gender ("{він|вона}"). "1." or "2." before a gap, "2:" before the words, name the body;
    // the first is meant otherwise.
    std::string_view text;
};

extern const std::array<Wording, 68> Wordings;

// The gaps' texts by name: "gen.m", "2.acc", "t1".
using Gaps = std::map<std::string, std::string, std::less<>>;

// The statement with its gaps filled, the genders of its bodies choosing the words that agree,
// and each sentence starting with a capital. A gap the statement names but `gaps` lacks is a
// fault of the table: std::logic_error.
std::string Fill(std::string_view text, const Gaps& gaps, const std::array<Gender, 2>& genders);

// Whether the statement has that gap (of the first body, or of the body named).
bool Names(std::string_view text, std::string_view gap);

} // namespace physics::wording
