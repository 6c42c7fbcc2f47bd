// SPDX-License-Identifier: MIT
#include "physics/reasons.h"

#include "physics/bodies.h"
#include "physics/states.h"
#include "physics/words.h"

#include <string_view>

namespace physics {

namespace {

    struct Wording {
        std::string nominative; // "Маса m"
        std::string inner; // the same inside a sentence: "маса m"
        std::string_view tooLarge; // the adjective agreeing with it
        std::string check; // what to mend where it is zero
    };

    Wording wording(Term term, int body)
    {
        if (const QuantityRow* row = Describe(term)) {
            const std::string symbol = IndexedSymbol(term, body);
            // c comes from the substance picked.
            std::string check = "Перевірте " + symbol + ".";
            if (term == Term::c)
                check = body == 0 ? "Оберіть речовину."
                                  : "Оберіть речовину " + std::string(OfBody(body)) + ".";
            return { Capitalised(row->name) + " " + symbol, std::string(row->name) + " " + symbol,
                Agreeing(row->gender, "завеликий", "завелика", "завелике"), check };
        }
        switch (term) {
        case Term::Difference:
            return { "Різниця температур t₂ − t₁", "різниця температур t₂ − t₁", "завелика",
                "Перевірте t₁ і t₂." };
        case Term::CapacityTimesDifference:
            return { "Добуток c·(t₂ − t₁)", "добуток c·(t₂ − t₁)", "завеликий",
                "Перевірте t₁ і t₂." };
        case Term::MassTimesDifference:
            return { "Добуток m·(t₂ − t₁)", "добуток m·(t₂ − t₁)", "завеликий",
                "Перевірте m, t₁ і t₂." };
        case Term::MassTimesCapacity:
            return { "Добуток m·c", "добуток m·c", "завеликий", "Перевірте m." };
        case Term::HeatPerMassTimesCapacity:
            return { "Частка Q / (m·c)", "частка Q / (m·c)", "завелика", "Перевірте Q і m." };
        case Term::CapacitySum:
            return { "Сума добутків c·m усіх тіл", "сума добутків c·m усіх тіл", "завелика",
                "Перевірте маси тіл." };
        case Term::WeightedSum:
            return { "Сума добутків c·m·t усіх тіл", "сума добутків c·m·t усіх тіл", "завелика",
                "Перевірте введені дані." };
        case Term::BodyDifference: {
            const std::string theta(Describe(Quantity::theta).symbol);
            const std::string start = IndexedSymbol(Quantity::t1, body);
            return { "Різниця температур " + theta + " − " + start,
                "різниця температур " + theta + " − " + start, "завелика",
                "Перевірте " + theta + " і " + start + "." };
        }
        case Term::ProductOfGiven:
            return { "Добуток даних величин", "добуток даних величин", "завеликий",
                "Перевірте введені дані." };
        default:
            break;
        }
        return { "Число", "число", "завелике", "Перевірте введені дані." };
    }

    // A product whose factors are not zero, too small for a double.
    bool vanishingProduct(Term term)
    {
        return term == Term::CapacityTimesDifference || term == Term::MassTimesDifference
            || term == Term::MassTimesCapacity || term == Term::ProductOfGiven;
    }

    // Why values cannot be: what no real bodies do.
    std::string impossible(Term term, int body)
    {
        switch (term) {
        case Term::theta:
            return "Без втрат теплоти гарячіші тіла віддають стільки теплоти, скільки отримують "
                   "холодніші, тож спільна кінцева температура θ лежить між їхніми початковими "
                   "температурами; за цих даних такої рівноваги бути не може. Перевірте θ, маси й "
                   "температури тіл.";
        case Term::Dt:
            return "Паливо, згоряючи, нагріває тіло: зміна його температури Δt не може бути "
                   "від'ємною. Перевірте температури тіла.";
        case Term::eta:
            return std::string(Describe(Quantity::eta).beyond) + " Перевірте введені дані.";
        default:
            break;
        }
        if (const QuantityRow* row = Describe(term); row && !row->beyond.empty())
            return "Неможливе значення " + IndexedSymbol(term, body) + ". "
                + std::string(row->beyond);
        return "Перевірте введені дані.";
    }

} // namespace

std::string Reason(const CalculationError& failure)
{
    // A change of state says its reason itself: the matter, its points and the range asked.
    if (const auto* state = dynamic_cast<const StateError*>(&failure))
        return state->reason();
    const Wording term = wording(failure.cause(), failure.body());
    std::string line;
    switch (failure.kind()) {
    case CalculationErrorKind::Overflow:
        // Typed in, or come out of the others: every entry may be the one to mend.
        line.append(term.nominative).append(" ").append(term.tooLarge);
        line.append(": програма обчислює лише з числами до 1,8·10³⁰⁸. Перевірте введені дані.");
        return line;
    case CalculationErrorKind::DivisionByZero:
        line.append(term.nominative);
        line.append(vanishingProduct(failure.cause())
                ? " такий малий, що під час обчислення стає нулем"
                : " дорівнює нулю");
        line.append(", а ділити на нуль не можна. ");
        line.append(term.check);
        return line;
    case CalculationErrorKind::InvalidOperation:
        // Zero by zero: the heat is zero too.
        if (vanishingProduct(failure.cause()))
            line.append("Кількість теплоти Q дорівнює нулю, а ")
                .append(term.inner)
                .append(" такий малий, що під час обчислення стає нулем; частка 0 / 0 ");
        else
            line.append("І кількість теплоти Q, і ")
                .append(term.inner)
                .append(" дорівнюють нулю, а частка 0 / 0 ");
        line.append("не має певного значення. ");
        line.append(term.check);
        return line;
    case CalculationErrorKind::Impossible:
        return impossible(failure.cause(), failure.body());
    case CalculationErrorKind::TooLarge: {
        // A given value, not its lower bound: what the program calculates with ends there.
        const QuantityRow* row = Describe(failure.cause());
        line.append(term.nominative).append(" ").append(term.tooLarge);
        line.append(": програма обчислює лише зі значеннями до 10³⁰⁸");
        if (row && !row->unit.empty())
            line.append("\u00A0").append(row->unit);
        line.append(". ").append(term.check);
        return line;
    }
    }
    return line;
}

std::vector<Quantity> ToMend(const CalculationError& failure)
{
    using Q = Quantity;
    const bool tooLarge = failure.kind() == CalculationErrorKind::Overflow;
    if (const QuantityRow* row = Describe(failure.cause()))
        return { row->quantity };
    switch (failure.cause()) {
    case Term::Difference:
    case Term::CapacityTimesDifference:
        return tooLarge ? std::vector { Q::t2, Q::t1 } : std::vector { Q::t1, Q::t2 };
    case Term::MassTimesDifference:
        return tooLarge ? std::vector { Q::m, Q::t2, Q::t1 } : std::vector { Q::m, Q::t1, Q::t2 };
    case Term::MassTimesCapacity:
        return { Q::m };
    case Term::HeatPerMassTimesCapacity:
        return { Q::Q, Q::m };
    default:
        break;
    }
    return {};
}

} // namespace physics
