// SPDX-License-Identifier: MIT
#include "pages/solution.h"

#include "pages/page.h"
#include "physics/guess.h"
#include "physics/substances.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace physics {

using namespace page;

namespace {

    // The order in which "Дано:" lists the quantities.
    constexpr std::array<Quantity, 5> givenOrder {
        Quantity::Q,
        Quantity::m,
        Quantity::t1,
        Quantity::t2,
        Quantity::c,
    };

    std::string symbol(Quantity quantity) { return std::string(Describe(quantity).symbol); }

} // namespace

namespace page {

    std::string GivenText(std::string_view name, Quantity quantity, const Decimal& value,
        const std::vector<Stated>& stated, int body)
    {
        std::string text = std::string(name) + Is(false);
        const auto written = std::find_if(stated.begin(), stated.end(), [&](const Stated& given) {
            return given.quantity == quantity && given.body == body && FindUnit(given.unit);
        });
        if (written != stated.end())
            text += Written(*written) + Is(false);
        return text + Amount(value, quantity);
    }

    Value HeatingSteps(
        std::vector<SolutionLine>& lines, const HeatingValues& values, const Solution& solution)
    {
        const Quantity sought = solution.sought;
        const auto factor
            = [&values](Quantity quantity) { return Factor(values[quantity], quantity); };
        const auto amount
            = [&values](Quantity quantity) { return Amount(values[quantity], quantity); };
        // t₂ − t₁ of two decimals has no more places than they have: rounded to those, it is
        // exact, whatever the double lost on the way.
        Decimal difference;
        if (solution.difference) {
            difference = Decimal::Of(*solution.difference)
                             .roundedToPlaces(std::max(
                                 values[Quantity::t1].places(), values[Quantity::t2].places()));
        }
        const std::string differenceLine = Formula("{t2} − {t1} = ") + amount(Quantity::t2)
            + std::string(Minus) + factor(Quantity::t1) + Is(false) + Amount(difference, "°C");
        const std::string inDifference = Factor(difference, "°C");
        const std::string law = "{Q} = {c}·{m}·({t2} − {t1})";
        const Value found = Computed(solution.value);

        switch (sought) {
        case Quantity::Q:
            lines.push_back({ LineRole::Formula, Formula(law) });
            lines.push_back({ LineRole::Step, differenceLine });
            lines.push_back({ LineRole::Step,
                Formula("{Q} = ") + amount(Quantity::c) + std::string(Times) + factor(Quantity::m)
                    + std::string(Times) + inDifference + Is(found)
                    + Amount(found.number, Quantity::Q) });
            break;
        case Quantity::m:
        case Quantity::c: {
            const Quantity other = sought == Quantity::m ? Quantity::c : Quantity::m;
            const std::string key(Describe(sought).key);
            const std::string otherKey(Describe(other).key);
            lines.push_back({ LineRole::Formula,
                Formula(
                    law + ", звідки {" + key + "} = {Q} / ({" + otherKey + "}·({t2} − {t1}))") });
            lines.push_back({ LineRole::Step, differenceLine });
            lines.push_back({ LineRole::Step,
                Formula("{" + key + "} = ") + amount(Quantity::Q) + std::string(Over) + "("
                    + factor(other) + std::string(Times) + inDifference + ")" + Is(found)
                    + Amount(found.number, sought) });
            break;
        }
        case Quantity::t1:
        case Quantity::t2:
        case Quantity::Dt: {
            const Value change = Computed(solution.quotient.value_or(0));
            const std::string perMass = amount(Quantity::Q) + std::string(Over) + "("
                + factor(Quantity::c) + std::string(Times) + factor(Quantity::m) + ")" + Is(change)
                + Amount(change.number, "°C");
            if (sought == Quantity::Dt) {
                lines.push_back({ LineRole::Formula,
                    Formula("{Q} = {c}·{m}·{Dt}, звідки {Dt} = {Q} / ({c}·{m})") });
                lines.push_back({ LineRole::Step, Formula("{Dt} = ") + perMass });
                break;
            }
            lines.push_back(
                { LineRole::Formula, Formula(law + ", звідки {t2} − {t1} = {Q} / ({c}·{m})") });
            lines.push_back({ LineRole::Step, Formula("{t2} − {t1} = ") + perMass });
            if (sought == Quantity::t1)
                lines.push_back({ LineRole::Step,
                    Formula("{t1} = {t2} − ({t2} − {t1}) = ") + amount(Quantity::t2)
                        + std::string(Minus) + Factor(change.number, "°C") + Is(found)
                        + Amount(found.number, Quantity::t1) });
            else
                lines.push_back({ LineRole::Step,
                    Formula("{t2} = {t1} + ({t2} − {t1}) = ") + amount(Quantity::t1)
                        + std::string(Plus) + Factor(change.number, "°C") + Is(found)
                        + Amount(found.number, Quantity::t2) });
            break;
        }
        case Quantity::V:
        case Quantity::q:
        case Quantity::eta:
        case Quantity::rho:
        case Quantity::n:
        case Quantity::theta:
        case Quantity::lambda:
        case Quantity::r:
        case Quantity::A:
        case Quantity::P:
        case Quantity::time:
            break; // not quantities of the heating formula: Solve finds none of them
        }
        return found;
    }

    std::vector<std::string> HeatingRemarks(const HeatingValues& values, Quantity sought,
        std::optional<std::size_t> substance, bool released)
    {
        // A given value that cannot be, the gravest first: nothing else is worth saying.
        for (const Quantity quantity : { Quantity::m, Quantity::c, Quantity::t1, Quantity::t2 }) {
            if (quantity != sought && Impossible(quantity, values[quantity]))
                return { Beyond(Describe(quantity), values[quantity].value()) };
        }
        std::vector<std::string> remarks;
        const double heat = values[Quantity::Q].value();
        const double change = values[Quantity::t2].value() - values[Quantity::t1].value();
        const bool withChange
            = sought != Quantity::t1 && sought != Quantity::t2 && sought != Quantity::Dt;
        // A sign that makes the mass or the capacity come out negative: the heat's.
        if (withChange && sought != Quantity::Q && Impossible(sought, values[sought])
            && heat * change < 0) {
            if (heat > 0)
                remarks.push_back(
                    Phrase("Тіло охолоджується ({t2} < {t1}) і віддає теплоту, тож у формулі "
                           "{Q} = {c}·{m}·({t2} − {t1}) кількість теплоти від'ємна: {Q} = ")
                    + Amount(Decimal::Of(-heat), Quantity::Q) + ".");
            else
                remarks.push_back(Phrase("Тіло нагрівається ({t2} > {t1}) і отримує теплоту, тож "
                                         "кількість теплоти {Q} має бути додатною."));
        } else if (heat < 0 && !released) {
            remarks.push_back("Кількість теплоти від'ємна: тіло не отримує теплоту, а віддає її, "
                              "тобто охолоджується.");
        }
        if (substance && sought != Quantity::c) {
            for (const Quantity quantity : { Quantity::t1, Quantity::t2 })
                if (auto said = StateRemark(*substance, values[quantity])) {
                    remarks.push_back(*said);
                    break;
                }
        }
        return remarks;
    }

} // namespace page

std::vector<SolutionLine> WorkedSolution(const Given& given, const Solution& solution,
    std::optional<std::size_t> substance, const std::vector<Stated>& stated)
{
    const Quantity sought = solution.sought;
    if (sought == Quantity::c || (substance && *substance >= SubstanceTable.size()))
        substance.reset();
    HeatingValues values;
    for (const Quantity quantity : givenOrder)
        if (quantity != sought)
            values.set(quantity, Decimal::Of(given.*Member(quantity)));

    std::vector<SolutionLine> lines;
    lines.push_back({ LineRole::Heading, "Дано:" });
    for (const Quantity quantity : givenOrder) {
        if (quantity == sought)
            continue;
        std::string text
            = GivenText(Describe(quantity).symbol, quantity, values[quantity], stated, 0);
        if (quantity == Quantity::c && substance)
            text += " (" + NameOf(*substance) + ")";
        lines.push_back({ LineRole::Given, text });
    }
    lines.push_back({ LineRole::Sought, "Знайти: " + symbol(sought) + " — ?" });
    lines.push_back({ LineRole::Heading, "Розв'язання:" });
    const Value found = HeatingSteps(lines, values, solution);
    values.set(sought, found.number);
    lines.push_back(AnswerLine(Describe(sought).symbol, sought, found));
    // The substances near a found capacity; none beside one that cannot be.
    if (sought == Quantity::c && !Impossible(Quantity::c, found.number))
        lines.push_back({ LineRole::Substance, NearestSubstanceLine(solution.value) });
    for (const std::string& said : HeatingRemarks(values, sought, substance, false))
        lines.push_back({ LineRole::Remark, said });
    return lines;
}

std::string PlainText(const std::vector<SolutionLine>& lines)
{
    std::string text;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (at > 0)
            text += '\n';
        text += lines[at].text;
    }
    return text;
}

} // namespace physics
