// SPDX-License-Identifier: MIT
#pragma once

// The quantities of one of several bodies in a task (the bodies that exchange heat, the body a
// fuel heats and the fuel): their symbols carry the body's number as a subscript (m₁, t₂, c₃),
// their names say whose they are ("маса першого тіла", "маса палива"). All of it is made from
// the Quantities table.

#include "physics/quantities.h"

#include <string>
#include <string_view>

namespace physics {

// The most bodies a task numbers.
inline constexpr int MostBodies = 3;

// The symbol of the quantity of body `body` (1 to 9): the row's letter with the body's number
// as its subscript, "m₂", "c₃", "Q₁"; a subscript the row's symbol has is replaced, so t₁ of
// body 2 is "t₂". Body 0 is the row's own symbol.
std::string IndexedSymbol(Quantity quantity, int body);
// The same for the term of a quantity; empty for a term that is no quantity.
std::string IndexedSymbol(Term term, int body);

// Whose a quantity is, in the genitive, as a name goes on: "першого тіла", "другого тіла",
// "третього тіла"; "тіла" for body 0.
std::string_view OfBody(int body);

// The quantity's name with whose it is: "маса першого тіла", "маса палива".
std::string NameOf(Quantity quantity, std::string_view whose);
// An entry's description, as a screen reader says it: "Маса першого тіла, кг".
std::string DescriptionOf(Quantity quantity, std::string_view whose);

} // namespace physics
