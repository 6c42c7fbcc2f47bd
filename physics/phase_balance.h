// SPDX-License-Identifier: MIT
#pragma once

// The heat balance of two or three bodies in any states, solved by energy: the heat the hotter
// bodies give off as they cool, solidify and condense is what the colder ones take in as they
// warm, melt and boil, and all end at one temperature θ. Where θ is a point of change (0 °C with
// ice and water), the energy left over says how much of the matter ends in each state. No body
// ends above its boiling point as a liquid or below its melting point as a liquid.

#include "physics/stages.h"

#include <optional>
#include <string>
#include <vector>

namespace physics {

struct PhaseBody {
    const Matter* matter = nullptr;
    double m = 0; // kg
    double t = 0; // °C
    // The state at t where t is a point of change (ice at 0 °C); elsewhere from t.
    std::optional<State> state = std::nullopt;
};

// A body at the end: its state or states and what it went through.
struct PhaseEnd {
    State startState;
    std::array<double, 3> masses; // kg, by State, at θ
    std::vector<Stage> stages; // from its start to θ, a change perhaps partial
    double heat; // J, the sum of its stages: positive taken in, negative given off
};

// The check a page makes first, «Чи вистачить теплоти, щоб розплавити весь лід?»: the heat the
// hotter bodies can give off down to the point of change, against the heat the colder ones need
// to reach it and change their state whole.
struct PhaseCheck {
    std::string question; // "Чи вистачить теплоти, щоб розплавити весь лід?"
    double point; // °C, the temperature the question is asked at
    double available; // J, the heat given off by the bodies that cool to the point
    double needed; // J, the heat taken in by the bodies that reach it and change whole
    bool enough;
    std::string answer; // "Так: 168 кДж > 101,6 кДж, тож увесь лід розплавиться."
};

struct PhaseBalance {
    std::vector<PhaseBody> bodies; // as given, the states filled in
    double theta; // °C
    std::vector<PhaseEnd> ends; // by body
    std::vector<PhaseCheck> checks; // in the order the page asks them
    // At θ a matter in two states (ice and water at 0 °C): which point it is and the matter.
    std::optional<double> mixedAt;
    // Heat given off by all the bodies together (the balance: the same as the heat taken in), J.
    double exchanged;
    // A result the classroom sees otherwise, for the page to say: all the water boils away and
    // the steam would leave an open vessel, and so on; empty where there is nothing to add.
    std::vector<std::string> remarks;
};

// Two or three bodies. Bad values are CalculationError or StateError with a Ukrainian reason
// naming the body: a mass not above zero, a temperature below absolute zero, a state whose
// capacity the tables lack where a body would be heated or cooled in it. Another count of
// bodies: std::invalid_argument.
PhaseBalance SolvePhaseBalance(const std::vector<PhaseBody>& bodies);

// The result as the window's line writes it: "θ = 0 °C, розплавиться 0,12 кг льоду",
// "θ ≈ 7,19 °C, увесь лід розплавиться", "θ = 100 °C, сконденсується 0,05 кг водяної пари".
std::string ResultLine(const PhaseBalance& balance);

} // namespace physics
