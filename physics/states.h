// SPDX-License-Identifier: MIT
#pragma once

// The changes of state as the school tables print them: where a matter melts and boils at normal
// pressure, its specific heats of fusion λ and of vaporisation r, and the specific heat capacity
// of each of its states that a task heats or cools. Ice, water and steam are one matter, water,
// in three states. A matter whose state is a row of SubstanceTable takes that state's capacity
// and its points from the row; the matters no calculator row lists (gold, tungsten, ether,
// ammonia) and the states no row is (steam, liquid metals) have them here.

#include "physics/errors.h"
#include "physics/words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace physics {

enum class State { Solid, Liquid, Vapour };

// One state of a matter, as a page names it: "лід", "льоду"; "рідке олово", "рідкого олова".
struct Form {
    std::string_view nominative; // empty where the table has nothing of this state
    std::string_view genitive;
    std::string_view accusative;
    Gender gender = Gender::Masculine;
    std::int32_t c = 0; // J/(kg·°C); 0 where the tables give no capacity of this state
    // Its row of SubstanceTable, where the calculator lists it.
    std::optional<std::size_t> substance;
};

// A change of state at normal pressure: the temperature, °C, and the heat per kilogram, J/kg
// (λ of melting, r of boiling); `heat` 0 where the tables give none.
struct Point {
    double at = 0;
    std::int32_t heat = 0;
};

struct Matter {
    std::string_view name; // the matter as the tables name it: "Вода", "Олово"
    std::array<Form, 3> forms; // by State
    std::optional<Point> melting; // where the solid melts and the liquid solidifies
    std::optional<Point> boiling; // where the liquid boils and the vapour condenses
    const Form& form(State state) const { return forms[std::size_t(state)]; }
};

// Every matter a task melts or boils, in the order of the tables (Ukrainian alphabetical).
const std::vector<Matter>& Matters();

// The matter of that name, or of a state so named ("Лід", "лід", "водяна пара" are water);
// null for none. Names compare with their first letter in either case.
const Matter* FindMatter(std::string_view name);
// The matter a row of SubstanceTable is a state of, and which state it is; none for a row no
// change of state of which the tables list (бетон, фарфор).
struct MatterState {
    const Matter* matter = nullptr;
    State state = State::Solid;
};
std::optional<MatterState> MatterOfSubstance(std::size_t row);

// The state of the matter at a temperature (below its melting point solid, between its points
// liquid, above its boiling point vapour). At a point itself the body may be in either state:
// `atPoint` says which, and the lower one is taken where it is none of the two.
State StateAt(const Matter& matter, double t, std::optional<State> atPoint = std::nullopt);

// The state's name in the genitive, as a stage's name goes on: "льоду", "води", "пари".
std::string_view Genitive(const Matter& matter, State state);

// The row of a reference tab «Плавлення» or «Кипіння»: the matter, the temperature and the heat,
// in the order of the tables, for the matters that have that change.
struct ChangeRow {
    const Matter* matter;
    Point point;
};
std::vector<ChangeRow> MeltingTable();
std::vector<ChangeRow> BoilingTable();

// A failed calculation of a change of state, with its reason already in words (Reason() returns
// it): no change of state in the range asked, a heat too small to reach the end state, a state
// whose capacity the tables do not give. Its kind is CalculationErrorKind::Impossible; `cause`
// the quantity to mend, where one is, and whose it is.
class StateError : public CalculationError {
public:
    StateError(std::string reason, Term cause = Term::None, int body = 0);
    const std::string& reason() const noexcept { return m_reason; }

private:
    std::string m_reason;
};

} // namespace physics
