// SPDX-License-Identifier: MIT
#include "tasks/drafting.h"

#include "pages/page.h"

#include <cmath>

namespace physics::drafting {

std::vector<Decimal> roundAmounts(double least, double most)
{
    constexpr int tenths[] = { 10, 15, 20, 25, 30, 40, 50, 60, 80 };
    std::vector<Decimal> amounts;
    for (int power = -1; power <= 7; ++power)
        for (const int mantissa : tenths) {
            const Decimal amount = Decimal::Of(mantissa).scaled(power - 1);
            if (amount.value() >= least && amount.value() <= most)
                amounts.push_back(amount);
        }
    return amounts;
}

Range rangeOf(const tdani& substance, const Body& body)
{
    return {
        body.coldest == AsSubstance ? substance.lowest : std::max(substance.lowest, body.coldest),
        body.hottest == AsSubstance ? substance.highest : std::min(substance.highest, body.hottest)
    };
}

// Two temperatures in whole degrees, mostly round ones, ten degrees apart at least and (for
// a hot body) not a few tens only: not "від 690 °C до 705 °C".
std::optional<Temperatures> temperatures(Choices& pick, Range range, Motion motion)
{
    constexpr int steps[] = { 5, 5, 5, 10, 1 };
    const int step = steps[pick.below(std::size(steps))];
    std::vector<int> marks;
    for (int t = range.lowest; t <= range.highest; ++t)
        if (t % step == 0)
            marks.push_back(t);
    if (marks.size() < 2)
        return std::nullopt;
    // A body often starts (or cools down to) room temperature, as in the textbooks.
    constexpr int room[] = { 15, 18, 20, 22, 25 };
    const bool atRoom = range.lowest <= room[0] && range.highest >= 30 && pick.below(2) == 0;
    const int roomTemperature = atRoom ? room[pick.below(std::size(room))] : 0;
    int t1 = marks[pick.below(marks.size())];
    int t2 = marks[pick.below(marks.size())];
    if (atRoom)
        (motion == Motion::Heating ? t1 : t2) = roomTemperature;
    const int change = motion == Motion::Heating ? t2 - t1 : t1 - t2;
    const int widest = step == 1 ? WidestOddChange : WidestChange;
    if (change < 10 || change > widest || (std::max(t1, t2) > 150 && change < 50))
        return std::nullopt;
    return Temperatures { t1, t2 };
}

// c·m·Δt in J, exactly: a mass in tenths of a gram makes it an integer product.
Decimal heatOf(std::int64_t capacityTimesTenthGrams, int change)
{
    return Decimal::Of(double(capacityTimesTenthGrams * change)).scaled(-4);
}
std::int64_t tenths(const Decimal& grams) { return std::llround(grams.value() * 10); }

std::string amount(const Decimal& number, std::string_view unit)
{
    return page::Amount(number, unit);
}

// The heat as a statement writes it: in kilojoules from ten thousand joules, in megajoules
// from a million where that needs at most two places, and below that sometimes in
// kilojoules as well ("4,6 кДж").
Stated heatAsWritten(Choices& pick, const Decimal& joules)
{
    const Decimal heat = joules.negative() ? Decimal::Of(-joules.value()) : joules;
    int power = 0;
    if (heat.power() >= 6 && heat.scaled(-6).places() <= 2)
        power = 6;
    else if (heat.power() >= 4
        || (heat.power() == 3 && heat.scaled(-3).places() <= 2 && pick.below(2) == 0))
        power = 3;
    if (power == 0)
        return { Quantity::Q, heat, "" };
    return { Quantity::Q, heat.scaled(-power), power == 6 ? "МДж" : "кДж" };
}

// A mass as a statement writes it: below a hundred grams in grams, below a kilogram in
// grams or kilograms.
Stated massAsWritten(Choices& pick, const Decimal& grams, int body)
{
    const bool inGrams = grams.value() < 100 || (grams.value() < 1000 && pick.below(2) == 0);
    if (inGrams)
        return { Quantity::m, grams, "г", body };
    return { Quantity::m, grams.scaled(-3), "", body };
}

// A volume as a statement writes it: in litres, below a litre sometimes in millilitres,
// below a tenth of a litre always.
Stated volumeAsWritten(Choices& pick, const Decimal& millilitres)
{
    if (millilitres.value() < 100 || (millilitres.value() < 1000 && pick.below(2) == 0))
        return { Quantity::V, millilitres, "мл" };
    return { Quantity::V, millilitres.scaled(-3), "л" };
}

std::string text(const Stated& written) { return page::Written(written); }

// The gaps a body fills: its cases (with its place), with its mass or volume, and its
// substance; `prefix` is "" for the first body, "2." for the second.
void bodyGaps(wording::Gaps& gaps, const std::string& prefix, const TaskBody& body,
    const std::string& mass, const std::string& volume)
{
    const tdani& substance = SubstanceTable[body.substance];
    const Body& words = substance.bodies[body.body];
    const std::string where(words.place);
    const std::string place = where.empty() ? "" : " " + where;
    const std::pair<const char*, std::string_view> cases[] = { { "nom", words.nominative },
        { "gen", words.genitive }, { "dat", words.dative }, { "acc", words.accusative } };
    for (const auto& [name, form] : cases) {
        gaps[prefix + name] = std::string(form) + place;
        if (!mass.empty())
            gaps[prefix + name + ".m"] = std::string(form) + " масою " + mass + place;
        if (!volume.empty())
            gaps[prefix + name + ".V"] = std::string(form) + " об'ємом " + volume + place;
    }
    if (!mass.empty()) {
        gaps[prefix + "amount"] = mass + " " + std::string(words.genitive) + place;
        gaps[prefix + "m"] = mass;
        if (!words.inside.empty())
            gaps[prefix + "in.m"] = std::string(words.inside) + " масою " + mass;
    }
    if (!volume.empty()) {
        gaps[prefix + "vol"] = volume + " " + std::string(words.genitive) + place;
        gaps[prefix + "V"] = volume;
    }
    gaps[prefix + "s.nom"] = InLowerCase(substance.Name);
    gaps[prefix + "s.gen"] = std::string(substance.genitive);
    gaps[prefix + "t1"] = amount(Decimal::Of(body.t1), "°C");
    gaps[prefix + "t2"] = amount(Decimal::Of(body.t2), "°C");
}

bool fitsMatter(const tdani& row, Matter matter)
{
    if (matter == Matter::Metal)
        return row.metal;
    return matter == Matter::Any || (matter == Matter::Liquid) == IsLiquid(row);
}

std::string amountOf(Choices& pick, Draft& draft, const Decimal& grams, int body, bool shown)
{
    if (!shown)
        return {};
    const Stated written = massAsWritten(pick, grams, body);
    draft.task.written.push_back(written);
    return text(written);
}

// The heat, written where it is given, with at most HeatDigits significant digits.
bool writeHeat(Choices& pick, Draft& draft, const Decimal& heat)
{
    draft.task.Q = heat.value();
    if (draft.task.sought == Quantity::Q || !wording::Names(draft.wording->text, "Q"))
        return true;
    if (heat.digits().size() > HeatDigits)
        return false;
    const Stated written = heatAsWritten(pick, heat);
    draft.task.written.push_back(written);
    draft.gaps["Q"] = text(written);
    return true;
}

// The temperatures the statement writes.
void writeTemperatures(Draft& draft, const std::string& prefix, int body)
{
    const TaskBody& values = draft.task.bodies[std::size_t(body)];
    for (const auto& [name, quantity, value] : { std::tuple { "t1", Quantity::t1, values.t1 },
             std::tuple { "t2", Quantity::t2, values.t2 } }) {
        const bool shown = wording::Names(draft.wording->text, prefix + name)
            || (body == 0 && wording::Names(draft.wording->text, name));
        if (shown && draft.task.sought != quantity)
            draft.task.written.push_back({ quantity, Decimal::Of(value), "", body });
    }
}

} // namespace physics::drafting
