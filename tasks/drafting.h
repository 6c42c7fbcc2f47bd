// SPDX-License-Identifier: MIT
#pragma once

// What the practice generator makes its tasks of, shared by the units that draft the tasks of
// each kind: the choices (random, or walked through in order), the amounts and temperatures a
// textbook prints, the values as a statement writes them, and the gaps of the wordings.

#include "physics/substances.h"
#include "physics/textbook.h"
#include "tasks/practice.h"
#include "tasks/wordings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace physics::drafting {

using wording::Matter;
using wording::Motion;
using wording::Wording;

// A given heat has at most this many significant digits: "577,5 кДж", not "577 536 Дж".
constexpr std::size_t HeatDigits = 4;
// The widest change of temperature a task asks for, °C; over odd degrees, the widest
// change is narrower: "від 18 °C до 43 °C", not "від 179 °C до 338 °C".
constexpr int WidestChange = 200;
constexpr int WidestOddChange = 40;
// How many tasks drawn at random may fail before the choices are walked through in order.
constexpr int RandomAttempts = 500;
constexpr long WalkedAttempts = 5'000'000;

// The choices a task is made of: drawn at random, or (where the random ones keep failing)
// walked through one after another, the last choice first, so that every task that can be
// made is met in the end.
class Choices {
public:
    explicit Choices(std::mt19937_64* random)
        : random_(random)
    {
    }

    // 0 … count − 1.
    std::size_t below(std::size_t count)
    {
        if (count == 0)
            throw std::logic_error("a choice among none");
        if (random_)
            return std::size_t((*random_)() % count);
        if (depth_ == path_.size())
            path_.push_back({ 0, count });
        Step& step = path_[depth_++];
        step.count = count;
        return std::min(step.value, count - 1);
    }

    // An index whose weight is above 0, as often as its weight says (in a walk, each in turn).
    std::size_t weighted(const std::vector<int>& weights)
    {
        std::vector<std::size_t> possible;
        long total = 0;
        for (std::size_t at = 0; at < weights.size(); ++at)
            if (weights[at] > 0) {
                possible.push_back(at);
                total += weights[at];
            }
        if (possible.empty())
            throw std::logic_error("a choice among none");
        if (!random_)
            return possible[below(possible.size())];
        long left = long((*random_)() % std::uint64_t(total));
        for (const std::size_t at : possible) {
            left -= weights[at];
            if (left < 0)
                return at;
        }
        return possible.back();
    }

    // The next way through the choices of a walk; false when every way has been gone.
    bool advance()
    {
        path_.resize(depth_);
        depth_ = 0;
        while (!path_.empty()) {
            Step& last = path_.back();
            if (++last.value < last.count)
                return true;
            path_.pop_back();
        }
        return false;
    }

private:
    struct Step {
        std::size_t value;
        std::size_t count;
    };
    std::mt19937_64* random_;
    std::vector<Step> path_;
    std::size_t depth_ = 0;
};

// What a sheet's other tasks forbid a task: the capacities it must not name, nor have as its
// answer (J/(kg·°C)), and the same of heats of combustion (J/kg).
struct Avoid {
    std::set<std::int32_t> capacities;
    std::set<std::int64_t> fuels;
};

// Amounts a textbook prints, 1; 1,5; 2; 2,5; 3; 4; 5; 6; 8 times a power of ten, from least
// to most.
std::vector<Decimal> roundAmounts(double least, double most);

// The temperatures a task keeps a body within.
struct Range {
    int lowest;
    int highest;
};
Range rangeOf(const tdani& substance, const Body& body);

struct Temperatures {
    int t1;
    int t2;
};

// Two temperatures in whole degrees, mostly round ones, ten degrees apart at least and (for
// a hot body) not a few tens only: not "від 690 °C до 705 °C".
std::optional<Temperatures> temperatures(Choices& pick, Range range, Motion motion);

// c·m·Δt in J, exactly: a mass in tenths of a gram makes it an integer product.
Decimal heatOf(std::int64_t capacityTimesTenthGrams, int change);
std::int64_t tenths(const Decimal& grams);

std::string amount(const Decimal& number, std::string_view unit);

// The heat as a statement writes it: in kilojoules from ten thousand joules, in megajoules
// from a million where that needs at most two places, and below that sometimes in
// kilojoules as well ("4,6 кДж").
Stated heatAsWritten(Choices& pick, const Decimal& joules);
// A mass as a statement writes it: below a hundred grams in grams, below a kilogram in
// grams or kilograms.
Stated massAsWritten(Choices& pick, const Decimal& grams, int body);
// A volume as a statement writes it: in litres, below a litre sometimes in millilitres,
// below a tenth of a litre always.
Stated volumeAsWritten(Choices& pick, const Decimal& millilitres);

std::string text(const Stated& written);

// The gaps a body fills: its cases (with its place), with its mass or volume, and its
// substance; `prefix` is "" for the first body, "2." for the second.
void bodyGaps(wording::Gaps& gaps, const std::string& prefix, const TaskBody& body,
    const std::string& mass, const std::string& volume);

// A substance as often as its frequency says, among those that `fits`, none of whose
// capacities is to be avoided.
template <class Fits>
std::optional<std::size_t> substanceFor(
    Choices& pick, const std::set<std::int32_t>& avoid, Fits fits)
{
    std::vector<int> weights;
    for (const tdani& row : SubstanceTable)
        weights.push_back(fits(row) && !avoid.count(TaskCapacity(row)) ? row.frequency : 0);
    if (std::all_of(weights.begin(), weights.end(), [](int weight) { return weight == 0; }))
        return std::nullopt;
    return pick.weighted(weights);
}

bool fitsMatter(const tdani& row, Matter matter);

// A body of the substance that `fits`.
template <class Fits>
std::optional<std::size_t> bodyFor(Choices& pick, const tdani& substance, Fits fits)
{
    std::vector<std::size_t> possible;
    for (std::size_t at = 0; at < substance.bodies.size(); ++at)
        if (fits(substance.bodies[at]))
            possible.push_back(at);
    if (possible.empty())
        return std::nullopt;
    return possible[pick.below(possible.size())];
}

// The parts a task is made of before its text is written.
struct Draft {
    PracticeTask task;
    const Wording* wording = nullptr;
    wording::Gaps gaps;
    std::array<Gender, 2> genders { Gender::Masculine, Gender::Masculine };
};

// The mass as the statement writes it, recorded among the values it writes; nothing where the
// statement does not give it.
std::string amountOf(Choices& pick, Draft& draft, const Decimal& grams, int body, bool shown);
// The heat, written where it is given, with at most HeatDigits significant digits; false
// where it has more.
bool writeHeat(Choices& pick, Draft& draft, const Decimal& heat);
// The temperatures the statement writes.
void writeTemperatures(Draft& draft, const std::string& prefix, int body);

} // namespace physics::drafting
