// SPDX-License-Identifier: MIT
// The practice tasks of bodies that exchange heat (water mixed, a hot body put into water), of
// burning fuel, and of heaters whose fuel heats water, drafted from the numbers up.
#include "tasks/exchange_tasks.h"
#include "physics/fuels.h"

#include <cmath>

namespace physics::drafting {

namespace {

    using wording::Names;
    using wording::Portion;
    using wording::SceneRow;

    constexpr int WaterC = 4200; // J/(kg·°C), as the substance table has it

    std::size_t waterRow() { return RowOf(*FindSubstance("Вода")); }

    // A temperature from `lowest` to `highest`, mostly a round one; a hot body's a rounder one
    // still, as a thermostat or a flame sets it: "нагрітий до 120 °C".
    std::optional<int> temperatureIn(Choices& pick, int lowest, int highest, bool hot = false)
    {
        constexpr int steps[] = { 5, 5, 5, 10, 1 };
        constexpr int hotSteps[] = { 10, 10, 20, 5 };
        const int step
            = hot ? hotSteps[pick.below(std::size(hotSteps))] : steps[pick.below(std::size(steps))];
        std::vector<int> marks;
        for (int t = lowest; t <= highest; ++t)
            if (t % step == 0)
                marks.push_back(t);
        if (marks.empty())
            return std::nullopt;
        return marks[pick.below(marks.size())];
    }

    // An amount a textbook prints, from `least` to `most` grams.
    std::optional<Decimal> amountIn(Choices& pick, double least, double most)
    {
        const std::vector<Decimal> amounts = roundAmounts(least, most);
        if (amounts.empty())
            return std::nullopt;
        return amounts[pick.below(amounts.size())];
    }

    // A value the statement gives, recorded among those it writes, as its gap says it.
    void write(Draft& draft, const std::string& gap, const Stated& value)
    {
        draft.task.written.push_back(value);
        draft.gaps[gap] = text(value);
    }

    // "1." for the first body's gaps (which the wordings also write without it), "2." for the
    // second's.
    std::string prefixOf(int body) { return body == 0 ? "" : "2."; }
    bool named(const Draft& draft, int body, std::string_view gap)
    {
        return Names(draft.wording->text, prefixOf(body) + std::string(gap));
    }

    // A mass two significant digits long, as a statement gives it: 6,2 г, 1,2 кг.
    Decimal twoDigits(double grams) { return Decimal::Of(grams).roundedToDigits(2); }

} // namespace

bool mixing(Choices& pick, Draft& draft)
{
    PracticeTask& task = draft.task;
    const SceneRow& scene = wording::Describe(draft.wording->scene);
    const std::size_t water = waterRow();
    // The portion whose amount (or temperature) the statement does not give is the one sought.
    if (task.sought == Quantity::m || task.sought == Quantity::V)
        task.of = named(draft, 0, "m") || named(draft, 0, "V") ? 2 : 1;
    else if (task.sought == Quantity::t1)
        task.of = named(draft, 0, "t1") ? 2 : 1;
    const Portion* portions[] = { &scene.first, &scene.second };
    std::array<Decimal, 2> grams;
    std::array<int, 2> start {};
    for (int at = 0; at < 2; ++at) {
        const auto amount = amountIn(pick, portions[at]->least, portions[at]->most);
        const auto t = temperatureIn(pick, portions[at]->lowest, portions[at]->highest);
        if (!amount || !t)
            return false;
        grams[std::size_t(at)] = *amount;
        start[std::size_t(at)] = *t;
    }
    // Water's capacity cancels: θ = (m₁·t₁ + m₂·t₂) / (m₁ + m₂), in whole grams exactly.
    const std::int64_t a = std::llround(grams[0].value());
    const std::int64_t b = std::llround(grams[1].value());
    if (std::fabs(double(a) - grams[0].value()) > 1e-9
        || std::fabs(double(b) - grams[1].value()) > 1e-9)
        return false;
    const std::int64_t weighted = a * start[0] + b * start[1];
    const double theta = double(weighted) / double(a + b);
    if (theta < scene.thetaLowest || theta > scene.thetaHighest)
        return false;
    for (const int t : start)
        if (std::fabs(theta - t) < 3)
            return false;
    // A temperature the statement gives is a whole one.
    if (task.sought != Quantity::theta && weighted % (a + b) != 0)
        return false;

    for (int at = 0; at < 2; ++at) {
        const Portion& portion = *portions[at];
        task.bodies.push_back({ water, 0, grams[std::size_t(at)].scaled(-3).value(), 0,
            double(start[std::size_t(at)]), theta, portion.nominative, portion.genitive });
    }
    draft.genders = { Gender::Feminine, Gender::Feminine };
    task.Q = WaterC * task.bodies[0].m * (theta - task.bodies[0].t1);
    for (int at = 0; at < 2; ++at) {
        TaskBody& body = task.bodies[std::size_t(at)];
        const std::string prefix = prefixOf(at);
        std::string mass;
        std::string volume;
        if (named(draft, at, "V")) {
            // Water by the litre: a litre is a kilogram.
            body.V = grams[std::size_t(at)].scaled(-6).value();
            const Stated litres { Quantity::V, grams[std::size_t(at)].scaled(-3), "л", at };
            task.written.push_back(litres);
            volume = text(litres);
        } else if (named(draft, at, "m")) {
            mass = amountOf(pick, draft, grams[std::size_t(at)], at, true);
        }
        bodyGaps(draft.gaps, prefix, body, mass, volume);
        if (named(draft, at, "t1"))
            task.written.push_back({ Quantity::t1, Decimal::Of(body.t1), "", at });
    }
    if (Names(draft.wording->text, "theta"))
        write(draft, "theta", { Quantity::theta, Decimal::Of(theta), "" });
    switch (task.sought) {
    case Quantity::theta:
        task.answer = theta;
        break;
    case Quantity::m:
    case Quantity::V: // l, as many as kilograms
        task.answer = task.bodies[std::size_t(task.of - 1)].m;
        break;
    default:
        task.answer = task.bodies[std::size_t(task.of - 1)].t1;
        break;
    }
    return true;
}

bool calorimeter(Choices& pick, Draft& draft, const Avoid& avoid)
{
    PracticeTask& task = draft.task;
    const SceneRow& scene = wording::Describe(draft.wording->scene);
    const Portion& first = scene.first;
    // A body of its own, light enough for a calorimeter.
    const auto fits = [&](const Body& body) {
        return body.place.empty() && body.inside.empty() && !body.anyLiquid
            && body.lightest <= first.most && body.heaviest >= first.least;
    };
    const Matter matter = draft.wording->matter;
    const auto substance = substanceFor(pick, avoid.capacities, [&](const tdani& row) {
        return !IsLiquid(row) && (matter != Matter::Metal || row.metal)
            && std::any_of(row.bodies.begin(), row.bodies.end(), fits);
    });
    if (!substance)
        return false;
    const tdani& row = SubstanceTable[*substance];
    const auto body = bodyFor(pick, row, fits);
    const Body& words = row.bodies[*body];
    const Range range = rangeOf(row, words);
    const auto hot = temperatureIn(
        pick, std::max(first.lowest, range.lowest), std::min(first.highest, range.highest), true);
    const auto grams = amountIn(
        pick, std::max(first.least, words.lightest), std::min(first.most, words.heaviest));
    const auto waterGrams = amountIn(pick, scene.second.least, scene.second.most);
    const auto cold = temperatureIn(pick, scene.second.lowest, scene.second.highest);
    if (!hot || !grams || !waterGrams || !cold)
        return false;
    const double m = grams->scaled(-3).value();
    const double mw = waterGrams->scaled(-3).value();
    const double c = TaskCapacity(row);
    double theta = (c * m * *hot + WaterC * mw * *cold) / (c * m + WaterC * mw);
    // The hot body ends where its substance keeps its state too: tin not below 15 °C.
    if (theta - *cold < 3 || theta > scene.thetaHighest || theta < range.lowest)
        return false;
    if (task.sought == Quantity::c) {
        // The statement gives θ as a thermometer reads it, in whole degrees; the capacity it
        // gives is the table's, within 2 %.
        theta = std::round(theta);
        if (theta - *cold < 5 || *hot - theta < 10)
            return false;
        const double found = WaterC * mw * (theta - *cold) / (m * (*hot - theta));
        if (std::fabs(found - c) > 0.02 * c)
            return false;
        task.answer = found;
        task.of = 1;
    } else {
        task.answer = theta;
    }
    const bool hidden = task.sought == Quantity::c;
    task.bodies = {
        { *substance, *body, m, 0, double(*hot), theta, hidden ? first.nominative : "",
            hidden ? first.genitive : "" },
        { waterRow(), 0, mw, 0, double(*cold), theta, scene.second.nominative,
            scene.second.genitive },
    };
    task.Q = WaterC * mw * (theta - *cold);
    draft.genders = { words.gender, Gender::Feminine };
    for (int at = 0; at < 2; ++at) {
        const TaskBody& each = task.bodies[std::size_t(at)];
        const std::string mass = amountOf(pick, draft, at == 0 ? *grams : *waterGrams, at, true);
        bodyGaps(draft.gaps, prefixOf(at), each, mass, {});
        if (named(draft, at, "t1"))
            task.written.push_back({ Quantity::t1, Decimal::Of(each.t1), "", at });
    }
    if (Names(draft.wording->text, "theta"))
        write(draft, "theta", { Quantity::theta, Decimal::Of(theta), "" });
    return true;
}

namespace {

    // A fuel as often as its frequency says, none whose heat of combustion is to be avoided.
    std::optional<std::size_t> fuelFor(Choices& pick, const Avoid& avoid)
    {
        std::vector<int> weights;
        for (const Fuel& fuel : FuelTable)
            weights.push_back(avoid.fuels.count(std::llround(fuel.q)) ? 0 : fuel.frequency);
        if (std::all_of(weights.begin(), weights.end(), [](int weight) { return weight == 0; }))
            return std::nullopt;
        return pick.weighted(weights);
    }

    // The fuel's gaps: its name, its mass as written, both.
    void fuelGaps(Choices& pick, Draft& draft, const Fuel& fuel, const Decimal& grams, bool shown)
    {
        draft.gaps["f.gen"] = std::string(fuel.genitive);
        if (!shown)
            return;
        const Stated mass = massAsWritten(pick, grams, FuelBody);
        draft.task.written.push_back(mass);
        draft.gaps["f.m"] = text(mass);
        draft.gaps["f.amount"] = text(mass) + " " + std::string(fuel.genitive);
    }

} // namespace

bool burning(Choices& pick, Draft& draft, const Avoid& avoid)
{
    PracticeTask& task = draft.task;
    const auto row = fuelFor(pick, avoid);
    if (!row)
        return false;
    const Fuel& fuel = FuelTable[*row];
    const auto grams = amountIn(pick, fuel.lightest, fuel.heaviest);
    if (!grams)
        return false;
    // Q = q·m, exactly: q in whole joules per kilogram; below a thousand megajoules, which a
    // school does not write.
    const Decimal heat = Decimal::Of(std::llround(fuel.q) * grams->value()).scaled(-3);
    if (heat.value() >= 1e9 || !writeHeat(pick, draft, heat))
        return false;
    fuelGaps(pick, draft, fuel, *grams, task.sought != Quantity::m);
    task.fuel = TaskFuel { *row, std::nullopt, grams->scaled(-3).value() };
    task.answer = task.sought == Quantity::Q ? task.Q
        : task.sought == Quantity::m         ? task.fuel->m
                                             : fuel.q;
    return true;
}

bool heater(Choices& pick, Draft& draft, const Avoid& avoid)
{
    PracticeTask& task = draft.task;
    const bool losses = task.kind == TaskKind::Efficiency;
    const std::size_t which = pick.below(HeaterTable.size());
    const Heater& device = HeaterTable[which];
    const Fuel& fuel = FuelOf(device);
    if (avoid.fuels.count(std::llround(fuel.q)))
        return false;
    const auto grams = amountIn(pick, device.waterLeast, device.waterMost);
    const auto cold = temperatureIn(pick, 10, 25);
    const auto hot = temperatureIn(pick, 40, 100);
    // An efficiency in fives of per cent, as a heater's passport gives it.
    std::optional<int> percent = 100;
    if (losses) {
        const int fives = (device.highestEta - device.lowestEta) / 5 + 1;
        percent = device.lowestEta + 5 * int(pick.below(std::size_t(fives)));
    }
    if (!grams || !cold || !hot || !percent || *hot - *cold < 20)
        return false;
    const double m = grams->scaled(-3).value();
    double eta = *percent;
    double t2 = *hot;
    double water = m;
    const int change = *hot - *cold;
    const double useful = WaterC * m * change; // J
    // The fuel the water's heat takes, exactly, and as the statement gives it.
    const double needed = useful * 100 / (eta * fuel.q) * 1000; // g
    const Decimal burnt = twoDigits(needed);
    // A gram at least: a task weighs fuel as a kitchen scale does.
    if (needed < 1 || burnt.value() < 1)
        return false;
    double fuelMass = burnt.scaled(-3).value(); // kg
    switch (task.sought) {
    case Quantity::eta:
        eta = useful / (fuel.q * fuelMass) * 100;
        if (eta < device.lowestEta - 5 || eta > device.highestEta + 5)
            return false;
        task.answer = eta;
        break;
    case Quantity::m:
        fuelMass = needed / 1000;
        task.answer = fuelMass;
        task.of = 2;
        break;
    case Quantity::t2:
        // Well short of boiling, which the formula does not follow.
        t2 = *cold + eta * fuel.q * fuelMass / (100 * WaterC * m);
        if (t2 > 95 || t2 - *cold < 15)
            return false;
        task.answer = t2;
        break;
    default: // the water heated, in litres
        water = eta * fuel.q * fuelMass / (100 * WaterC * change);
        if (water < 0.5 * device.waterLeast / 1000 || water > 2.0 * device.waterMost / 1000)
            return false;
        task.answer = water;
        task.of = 1;
        break;
    }
    task.bodies = { { waterRow(), 0, water, task.sought == Quantity::V ? water / 1000 : 0,
        double(*cold), t2, "вода", "води" } };
    task.fuel = TaskFuel { RowOf(fuel), which, fuelMass };
    task.eta = eta;
    task.Q = WaterC * water * (t2 - *cold);
    draft.genders = { Gender::Feminine, device.gender };

    const std::string mass = amountOf(pick, draft, *grams, 0, task.sought != Quantity::V);
    bodyGaps(draft.gaps, "", task.bodies[0], mass, {});
    writeTemperatures(draft, "", 0);
    fuelGaps(pick, draft, fuel, burnt, task.sought != Quantity::m);
    if (losses && task.sought != Quantity::eta)
        write(draft, "eta", { Quantity::eta, Decimal::Of(eta), "" });
    draft.gaps["h.nom"] = std::string(device.nominative);
    draft.gaps["h.gen"] = std::string(device.genitive);
    draft.gaps["h.on"] = std::string(device.on);
    return true;
}

} // namespace physics::drafting
