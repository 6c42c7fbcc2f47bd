// SPDX-License-Identifier: MIT
#pragma once

// How an answer to a practice task is judged: its tolerance, the slips that lead to a wrong
// answer, and the verdict.

#include "physics/errors.h"
#include "tasks/practice.h"

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace physics {

// How far an answer may lie from the right one and still be right: 1 % of it; for a
// temperature or a change of temperature max(0,5 °C; 1 % of the change, the widest of the
// task's bodies); for a ratio max(0,05; 1 %).
double Tolerance(const PracticeTask& task);

// How an answer stands. It is right where it lies within the tolerance of the right value, or
// is the right value rounded to the significant digits the pupil wrote (at least
// DigitsRequired), a temperature to the places written; decided in decimal on the digits typed,
// so that a halfway value rounds as a teacher rounds it (n = 1,75 written «1,8»). The right
// value is the task's, or the one the program's table of capacities gives where the task states
// the textbook's. One significant digit fewer than required, rightly rounded, is too coarse.
enum class Standing { Right, TooCoarse, Wrong };
Standing Judge(const PracticeTask& task, std::string_view typed);
// The significant digits an answer needs: as many as the fewest of the task's data, at least
// two and at most three; two where the statement writes no number.
int DigitsRequired(const PracticeTask& task);
bool IsRight(const PracticeTask& task, std::string_view typed);
// The same of a value, as its shortest decimal writes it.
bool IsRight(const PracticeTask& task, double answer);
// The shortest decimal of a value as a pupil types it: "1.75", "76000", "0.0025".
std::string TypedAs(double value);

// What is right, as a file for another program (Moodle) has to say it, in the answer's unit:
// each right value (the task's, and the program's table's) with the tolerance that keeps every
// slip's values out; the roundings a teacher takes that lie beyond those tolerances (exact
// values: "76000" of 75 600, "30" of η = 30,4 %); and the rounding one digit too coarse, unless
// it is the same number as a rounding taken (0,02 of 0,0195, "0,020"), which a number alone
// cannot tell from it.
struct RightAnswers {
    std::vector<std::pair<double, double>> values; // value, tolerance
    std::vector<double> roundings;
    std::vector<std::size_t> roundingOf; // the value each rounds, a row of `values`
    std::optional<double> tooCoarse;
};
RightAnswers RightOf(const PracticeTask& task);
// What the verdict says of an answer right by the value `which` of RightOf: «Правильно! …»
// with the task's answer, and for the program's table's value that the pupil took it.
std::string RightSaid(const PracticeTask& task, std::size_t which);

// A slip a pupil commonly makes in such a task.
enum class SlipKind {
    Copied, // a value of the statement written as the answer
    Kilojoules, // kilojoules or megajoules not converted (or the answer given in them)
    Grams, // grams not converted (or the answer given in them)
    Litres, // litres or millilitres not converted (or the answer given in cubic metres)
    Density, // the mass of a liquid taken as its volume in litres
    ForgottenChange, // a temperature put in place of the change of temperature
    ChangeForTemperature, // the change of temperature given as the temperature sought
    TemperatureForChange, // the temperature reached given as the change sought
    Swapped, // t₁ and t₂ swapped
    Sign, // the sign of a heating or a cooling
    OneBody, // one of two bodies heated together left out
    Inverse, // a ratio turned upside down
    Mean, // the final temperature of a balance as a plain mean of the starting ones
    WrongChange, // a body's change of temperature taken from the wrong temperatures
    NoMass, // a mass left out of a product
    Percent, // an efficiency as a fraction where per cent are asked, or the other way round
    Losses, // the heater's losses forgotten, or its efficiency applied the wrong way
    HeatOfCombustion, // q in МДж/кг not converted (or the answer given in it)
    HeatOfChange, // λ or r in кДж/кг or МДж/кг not converted (or the answer given in them)
    ChangeAsCapacity, // λ or r used as c, multiplied by a temperature; or c put in their place
    StageLeftOut, // a stage of a body's way across its changes of state left out
    AllMelted, // all the ice taken as melted where the heat melts only part of it
};

struct Slip {
    SlipKind kind;
    double value; // the answer it gives, in the answer's unit
    // How near an answer must be to be taken for this slip: as near as the task's tolerance
    // lets a right answer be (1 % of the slip's own value, where that is the rule), or not at
    // all for a value copied from the statement, which is copied exactly.
    double tolerance;
    std::string said; // «Схоже, …», UTF-8
};

// The slips of the task that give a wrong answer, the likelier first; an answer that two slips
// give is said once, by the likelier.
std::vector<Slip> Slips(const PracticeTask& task);
// The slips whose wrong method gives the task's right answer (or one as right): a temperature
// for the change where t₁ = 0 °C, t₁ for the change where t₂ = 2·t₁, a portion's volume copied
// for the other's equal one, and the like (a mass of 1 kg left out, or a unit that cancels, is
// no such method). The generator sets no such task.
std::vector<SlipKind> WrongMethodsRight(const PracticeTask& task);

// The values a pupil puts in, by body (a fuel's mass after the two bodies a task may have):
// the task's, or those a slip changes.
struct TaskInputs {
    double Q = 0; // J, with the formula's sign
    std::array<double, 3> c {};
    std::array<double, 3> m {};
    std::array<double, 3> V {}; // m³
    std::array<double, 3> rho {}; // kg/m³
    std::array<double, 3> t1 {};
    std::array<double, 3> t2 {}; // of bodies that exchange heat, their final temperature θ
    double q = 0; // J/kg
    double eta = 100; // %
    double P = 0; // W
    double tau = 0; // s
    double L = 0; // λ or r, J/kg
    double A = 0; // an engine's useful work, J
};
TaskInputs InputsOf(const PracticeTask& task);

// The value a solver of physics/ finds, or NaN where its arithmetic fails (a zero divisor, a
// result too large): a slip that gives no number is not said.
template <class Solver> double Found(Solver solver)
{
    try {
        return solver();
    } catch (const CalculationError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// What the checker gives a kind's own slips (KindRow::slips): `add` records a slip with the
// answer it gives and what is said of it; `with` is the answer the kind's solver gives from the
// task's values changed as the function changes them.
struct SlipSink {
    std::function<void(SlipKind, double, std::string)> add;
    std::function<double(const std::function<void(TaskInputs&)>&)> with;
};

// The slips of the kinds that have their own, as their registered rows name them: a litre of a
// liquid taken for a kilogram; the heat balance's; the fuel's and the heater's.
namespace kind_slips {
    void Density(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink);
    void Balance(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink);
    void Fuel(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink);
} // namespace kind_slips

// What the program says of an answer: «Правильно! …» with the answer, or «Неправильно.» with
// the slip it looks like («Схоже, …»), or with a call to check the working.
// Of the digits typed (as Judge): «Правильно! …», «Округлено забагато: …» with the answer to
// three digits, or «Неправильно.» with the slip.
std::string Verdict(const PracticeTask& task, std::string_view typed);
std::string Verdict(const PracticeTask& task, double answer);

// Reads an answer typed in the field (as ReadNumber). A number with a unit after it ("200 г")
// is an EntryError of its own: «Введіть лише число: одиниця вже стоїть праворуч».
double ReadAnswer(std::string_view text, const PracticeTask& task);

} // namespace physics
