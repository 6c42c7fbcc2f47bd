// SPDX-License-Identifier: MIT
#include "pages/state_pages.h"

#include "pages/page.h"
#include "physics/bodies.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace physics {

namespace {

    using page::Amount;
    using page::Computed;
    using page::Factor;
    using page::Is;
    using page::Value;
    constexpr page::Style Exchange = page::Style::Exchange;

    bool changes(const Stage& stage)
    {
        return stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling;
    }

    Value heatOf(double heat) { return Computed(heat, Exchange, Quantity::Q); }
    std::string heatText(double heat) { return Amount(heatOf(heat).number, Quantity::Q); }
    std::string degrees(double t)
    {
        return Amount(Computed(t, Exchange, Quantity::t1).number, "°C");
    }
    std::string degreesFactor(double t)
    {
        return Factor(Computed(t, Exchange, Quantity::t1).number, "°C");
    }
    std::string massText(double m)
    {
        return Amount(Computed(m, Exchange, Quantity::m).number, Quantity::m);
    }

    // "c льоду = 2100 Дж/(кг·°C)", "λ льоду = 332 000 Дж/кг", "r води = 2 300 000 Дж/кг".
    std::string constantName(const Matter& matter, const Stage& stage)
    {
        const bool melting
            = stage.kind == StageKind::Melting || stage.kind == StageKind::Solidifying;
        if (!changes(stage))
            return "c " + std::string(Genitive(matter, stage.state));
        return std::string(melting ? "λ " : "r ")
            + std::string(Genitive(matter, melting ? State::Solid : State::Liquid));
    }
    std::string constantValue(const Stage& stage)
    {
        return changes(stage) ? Amount(Decimal::Of(stage.specific), "Дж/кг")
                              : Amount(Decimal::Of(stage.specific), Quantity::c);
    }

    // The constants the stages use, each once, in the order they come.
    void constants(std::vector<SolutionLine>& lines, const Matter& matter,
        const std::vector<Stage>& stages, std::vector<std::string>& seen)
    {
        for (const Stage& stage : stages) {
            const std::string name = constantName(matter, stage);
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                continue;
            seen.push_back(name);
            lines.push_back({ LineRole::Given, name + " = " + constantValue(stage) });
        }
    }

    // The stage's name and range: "Нагрівання льоду від −10 °C до 0 °C", "Плавлення льоду за
    // 0 °C".
    std::string stageTitle(const Stage& stage, std::optional<std::string> toTheta = {})
    {
        if (changes(stage))
            return Capitalised(stage.label) + " за " + degrees(stage.from);
        return Capitalised(stage.label) + " від " + degrees(stage.from) + " до "
            + (toTheta ? *toTheta : degrees(stage.to));
    }

    // Qₖ = c·m·(t₂ − t₁) = … , Qₖ = λ·m = …: the stage's formula with the body's mass symbol and
    // its numbers.
    std::string stageStep(const Stage& stage, int index, const std::string& mass, bool last)
    {
        const std::string q = Indexed("Q", index);
        const std::string m = Amount(Computed(stage.m, Exchange, Quantity::m).number, Quantity::m);
        const Value value = heatOf(stage.heat);
        std::string text = q + " = ";
        switch (stage.kind) {
        case StageKind::Heating:
        case StageKind::Cooling:
            text += "c·" + mass + "·Δt = " + constantValue(stage) + " · " + m + " · ("
                + degrees(stage.to) + " − " + degreesFactor(stage.from) + ")";
            break;
        case StageKind::Melting:
            text += "λ·" + mass + " = " + constantValue(stage) + " · " + m;
            break;
        case StageKind::Boiling:
            text += "r·" + mass + " = " + constantValue(stage) + " · " + m;
            break;
        case StageKind::Solidifying:
            text += "−λ·" + mass + " = −" + constantValue(stage) + " · " + m;
            break;
        case StageKind::Condensing:
            text += "−r·" + mass + " = −" + constantValue(stage) + " · " + m;
            break;
        }
        return text + Is(value, Exchange) + Amount(value.number, Quantity::Q) + (last ? "." : ";");
    }

    std::string sumOf(int first, int last)
    {
        std::string text;
        for (int at = first; at <= last; ++at)
            text += (at == first ? "" : " + ") + Indexed("Q", at);
        return text;
    }

    std::string signedHeats(const std::vector<double>& heats)
    {
        std::string text;
        for (std::size_t at = 0; at < heats.size(); ++at) {
            const std::string amount = heatText(std::abs(heats[at]));
            if (at == 0)
                text += heats[at] < 0 ? "−" + amount : amount;
            else
                text += (heats[at] < 0 ? " − " : " + ") + amount;
        }
        return text;
    }

    std::string answerHeat(double total)
    {
        const Value value = heatOf(total);
        return "Відповідь: Q" + Is(value, Exchange) + Amount(value.number, Quantity::Q)
            + page::Converted(Quantity::Q, value.number, Exchange) + ".";
    }

} // namespace

std::vector<SolutionLine> StagesPage(const StagePath& path)
{
    const Matter& matter = *path.given.matter;
    std::vector<SolutionLine> lines;
    lines.push_back({ LineRole::Heading, "Дано:" });
    lines.push_back({ LineRole::Given, "m = " + massText(path.given.m) });
    lines.push_back({ LineRole::Given,
        "t₁ = " + degrees(path.given.t1) + " ("
            + std::string(matter.form(path.startState).nominative) + ")" });
    lines.push_back({ LineRole::Given,
        "t₂ = " + degrees(path.given.t2) + " (" + std::string(matter.form(path.endState).nominative)
            + ")" });
    std::vector<std::string> seen;
    constants(lines, matter, path.stages, seen);
    lines.push_back({ LineRole::Sought, "Знайти: Q — ?" });
    lines.push_back({ LineRole::Heading, "Розв'язання:" });
    std::string order;
    for (const Stage& stage : path.stages)
        order += (order.empty() ? "" : ", ") + stage.label;
    lines.push_back({ LineRole::Formula,
        path.stages.size() == 1 ? "Тіло проходить один етап: " + order + "."
                                : "Тіло проходить такі етапи: " + order + "." });
    int index = 0;
    std::vector<double> heats;
    for (const Stage& stage : path.stages) {
        ++index;
        lines.push_back(
            { LineRole::Formula, std::to_string(index) + ") " + stageTitle(stage) + ":" });
        lines.push_back({ LineRole::Step, stageStep(stage, index, "m", false) });
        heats.push_back(stage.heat);
    }
    const Value total = heatOf(path.total);
    if (path.stages.size() > 1)
        lines.push_back({ LineRole::Step,
            "Q = " + sumOf(1, index) + " = " + signedHeats(heats) + Is(total, Exchange)
                + Amount(total.number, Quantity::Q) + "." });
    lines.push_back({ LineRole::Answer, answerHeat(path.total) });
    if (path.total < 0)
        lines.push_back({ LineRole::Remark,
            "Знак «−» означає, що тіло віддає " + heatText(-path.total) + " теплоти." });
    return lines;
}

std::vector<SolutionLine> PhaseBalancePage(
    const PhaseBalance& balance, const std::vector<std::string>& names)
{
    std::vector<SolutionLine> lines;
    const std::size_t count = balance.bodies.size();
    const auto nameOf = [&](std::size_t at) {
        if (at < names.size() && !names[at].empty())
            return names[at];
        const PhaseBody& body = balance.bodies[at];
        return std::string(body.matter->form(*body.state).nominative);
    };
    lines.push_back({ LineRole::Heading, "Дано:" });
    for (std::size_t at = 0; at < count; ++at) {
        const PhaseBody& body = balance.bodies[at];
        const int number = int(at + 1);
        lines.push_back({ LineRole::Given,
            IndexedSymbol(Quantity::m, number) + " = " + massText(body.m) + " (" + nameOf(at)
                + ")" });
        lines.push_back(
            { LineRole::Given, IndexedSymbol(Quantity::t1, number) + " = " + degrees(body.t) });
    }
    std::vector<std::string> seen;
    for (std::size_t at = 0; at < count; ++at)
        constants(lines, *balance.bodies[at].matter, balance.ends[at].stages, seen);
    lines.push_back({ LineRole::Sought, "Знайти: θ — ?" });
    lines.push_back({ LineRole::Heading, "Розв'язання:" });

    // The check first: whether the heat is enough for the change of state.
    for (const PhaseCheck& check : balance.checks) {
        lines.push_back({ LineRole::Formula, check.question });
        lines.push_back({ LineRole::Step, check.answer });
    }

    // Each body's stages to θ; those that end at θ are written with it, the rest with numbers.
    const std::string theta(Describe(Quantity::theta).symbol);
    int index = 0;
    std::vector<double> fixedHeats;
    std::vector<int> fixedIndex;
    struct Final {
        int index;
        const Stage* stage;
        std::string mass;
    };
    std::vector<Final> finals;
    const Stage* partial = nullptr;
    int partialIndex = 0;
    std::string partialMass;
    for (std::size_t at = 0; at < count; ++at) {
        const PhaseEnd& end = balance.ends[at];
        const std::string mass = IndexedSymbol(Quantity::m, int(at + 1));
        lines.push_back({ LineRole::Formula,
            Capitalised(nameOf(at)) + " (" + mass + "):"
                + (end.stages.empty() ? " лишається за " + degrees(balance.theta) + "." : "") });
        for (const Stage& stage : end.stages) {
            ++index;
            const bool endsAtTheta
                = !balance.mixedAt && !changes(stage) && &stage == &end.stages.back();
            const bool isPartial = balance.mixedAt && changes(stage)
                && stage.m < balance.bodies[at].m && &stage == &end.stages.back();
            if (endsAtTheta) {
                const std::string line = Indexed("Q", index) + " = c·" + mass + "·(" + theta + " − "
                    + degreesFactor(stage.from) + ")";
                lines.push_back({ LineRole::Step,
                    Capitalised(stage.label) + " від " + degrees(stage.from) + " до " + theta + ": "
                        + line + ";" });
                finals.push_back({ index, &stage, mass });
                continue;
            }
            if (isPartial) {
                partial = &stage;
                partialIndex = index;
                partialMass = "Δm";
                const bool up
                    = stage.kind == StageKind::Melting || stage.kind == StageKind::Boiling;
                const std::string letter
                    = stage.kind == StageKind::Melting || stage.kind == StageKind::Solidifying
                    ? "λ"
                    : "r";
                lines.push_back({ LineRole::Step,
                    Capitalised(stage.label) + " (частини, Δm) за " + degrees(stage.from) + ": "
                        + Indexed("Q", index) + " = " + (up ? "" : "−") + letter + "·Δm;" });
                continue;
            }
            lines.push_back({ LineRole::Step,
                stageTitle(stage) + ": " + stageStep(stage, index, mass, false) });
            fixedHeats.push_back(stage.heat);
            fixedIndex.push_back(index);
        }
    }
    lines.push_back({ LineRole::Formula,
        "Втрат теплоти немає, тож сума всіх кількостей теплоти дорівнює нулю (теплота, яку тіло "
        "віддає, — зі знаком «−»): "
            + sumOf(1, index) + " = 0." });
    double fixedSum = 0;
    for (const double heat : fixedHeats)
        fixedSum += heat;
    std::string fixedSymbols;
    for (const int at : fixedIndex)
        fixedSymbols += (fixedSymbols.empty() ? "" : " + ") + Indexed("Q", at);
    const Value fixedValue = heatOf(fixedSum);
    if (!fixedIndex.empty() && fixedIndex.size() > 1)
        lines.push_back({ LineRole::Step,
            fixedSymbols + " = " + signedHeats(fixedHeats) + Is(fixedValue, Exchange)
                + Amount(fixedValue.number, Quantity::Q) + ";" });
    if (partial) {
        const bool up = partial->kind == StageKind::Melting || partial->kind == StageKind::Boiling;
        const std::string letter
            = partial->kind == StageKind::Melting || partial->kind == StageKind::Solidifying ? "λ"
                                                                                             : "r";
        const Value mass = Computed(partial->m, Exchange, Quantity::m);
        const std::string bracketed
            = fixedIndex.size() == 1 ? fixedSymbols : "(" + fixedSymbols + ")";
        lines.push_back({ LineRole::Step,
            std::string(up ? "" : "−") + letter + "·Δm = −" + bracketed
                + ", звідки Δm = " + (up ? "−" : "") + bracketed + " / " + letter + " = "
                + heatText(std::abs(fixedSum)) + " / " + constantValue(*partial)
                + Is(mass, Exchange) + Amount(mass.number, Quantity::m) + "." });
        (void)partialIndex;
        (void)partialMass;
    } else if (!finals.empty()) {
        std::string top;
        std::string bottom;
        std::string topNumbers;
        std::string bottomNumbers;
        double weighted = 0;
        double capacities = 0;
        for (const Final& final : finals) {
            top += (top.empty() ? "" : " + ") + std::string("c·") + final.mass + "·t";
            bottom += (bottom.empty() ? "" : " + ") + std::string("c·") + final.mass;
            const double perDegree = final.stage->specific * final.stage->m;
            weighted += perDegree * final.stage->from;
            capacities += perDegree;
            const Value product = Computed(perDegree, Exchange, Quantity::Q);
            topNumbers += (topNumbers.empty() ? "" : " + ")
                + Amount(product.number, page::PerDegree()) + " · "
                + degreesFactor(final.stage->from);
            bottomNumbers
                += (bottomNumbers.empty() ? "" : " + ") + Amount(product.number, page::PerDegree());
        }
        const Value found = Computed(balance.theta, Exchange, Quantity::theta);
        const std::string minusFixed = fixedIndex.empty() ? ""
            : fixedIndex.size() == 1                      ? " − " + fixedSymbols
                                                          : " − (" + fixedSymbols + ")";
        const std::string minusNumbers = fixedIndex.empty()
            ? ""
            : (fixedSum < 0 ? " + " : " − ") + heatText(std::abs(fixedSum));
        lines.push_back({ LineRole::Formula,
            "Звідки " + theta + " = (" + top + minusFixed + ") / (" + bottom
                + "), де t — температура, від якої починається останній етап тіла." });
        lines.push_back({ LineRole::Step,
            theta + " = (" + topNumbers + minusNumbers + ") / (" + bottomNumbers + ")"
                + Is(found, Exchange) + Amount(found.number, Quantity::theta) + "." });
        (void)weighted;
        (void)capacities;
        // Each heat to θ as the product of the numbers its line prints: with θ as written.
        for (const Final& final : finals) {
            Stage written = *final.stage;
            written.to = found.number.value();
            written.heat = written.specific * written.m * (written.to - written.from);
            lines.push_back({ LineRole::Step,
                stageStep(written, final.index, final.mass, &final == &finals.back()) });
        }
    }
    lines.push_back({ LineRole::Answer, "Відповідь: " + ResultLine(balance) + "." });
    for (const std::string& remark : balance.remarks)
        lines.push_back({ LineRole::Remark, remark });
    return lines;
}

std::vector<SolutionLine> EnginePage(const EngineSolution& solution)
{
    const EngineGiven& all = solution.all;
    std::vector<SolutionLine> lines;
    const auto amount
        = [](double value, Quantity quantity) { return Amount(Decimal::Of(value), quantity); };
    const Quantity sought = solution.sought;
    lines.push_back({ LineRole::Heading, "Дано:" });
    const auto given = [&](Quantity quantity, double value) {
        if (quantity != sought && value != 0)
            lines.push_back({ LineRole::Given,
                std::string(Describe(quantity).symbol) + " = " + amount(value, quantity) });
    };
    given(Quantity::eta, all.eta);
    given(Quantity::A, all.A);
    given(Quantity::q, all.q);
    given(Quantity::m, all.m);
    given(Quantity::P, all.P);
    given(Quantity::time, all.time);
    const std::string symbol(Describe(sought).symbol);
    lines.push_back({ LineRole::Sought, "Знайти: " + symbol + " — ?" });
    lines.push_back({ LineRole::Heading, "Розв'язання:" });
    const Value found = Computed(solution.value, Exchange, sought);
    const Value heat = heatOf(solution.Q);
    const std::string heatLine = "Q = q·m = " + amount(all.q, Quantity::q) + " · "
        + amount(all.m, Quantity::m) + Is(heat, Exchange) + Amount(heat.number, Quantity::Q) + ";";
    switch (sought) {
    case Quantity::eta:
        lines.push_back(
            { LineRole::Formula, "η = A / Q · 100 %, де Q = q·m — теплота, яку дає паливо." });
        lines.push_back({ LineRole::Step, heatLine });
        lines.push_back({ LineRole::Step,
            "η = " + amount(all.A, Quantity::A) + " / " + Amount(heat.number, Quantity::Q) + " · "
                + page::Hundred() + Is(found, Exchange) + Amount(found.number, sought) + "." });
        break;
    case Quantity::A:
        lines.push_back(
            { LineRole::Formula, "η = A / Q · 100 %, звідки A = η·Q / 100 %, Q = q·m." });
        lines.push_back({ LineRole::Step, heatLine });
        lines.push_back({ LineRole::Step,
            "A = " + amount(all.eta, Quantity::eta) + " · " + Amount(heat.number, Quantity::Q)
                + " / " + page::Hundred() + Is(found, Exchange) + Amount(found.number, sought)
                + "." });
        break;
    case Quantity::Q:
    case Quantity::m:
    case Quantity::q:
        lines.push_back(
            { LineRole::Formula, "η = A / Q · 100 %, звідки Q = A · 100 % / η; Q = q·m." });
        lines.push_back({ LineRole::Step,
            "Q = " + amount(all.A, Quantity::A) + " · " + page::Hundred() + " / "
                + amount(all.eta, Quantity::eta) + Is(heat, Exchange)
                + Amount(heat.number, Quantity::Q) + ";" });
        if (sought == Quantity::m)
            lines.push_back({ LineRole::Step,
                "m = Q / q = " + Amount(heat.number, Quantity::Q) + " / "
                    + amount(all.q, Quantity::q) + Is(found, Exchange)
                    + Amount(found.number, sought) + "." });
        if (sought == Quantity::q)
            lines.push_back({ LineRole::Step,
                "q = Q / m = " + Amount(heat.number, Quantity::Q) + " / "
                    + amount(all.m, Quantity::m) + Is(found, Exchange)
                    + Amount(found.number, sought) + "." });
        break;
    case Quantity::P:
        lines.push_back({ LineRole::Formula, "P = A / t." });
        lines.push_back({ LineRole::Step,
            "P = " + amount(all.A, Quantity::A) + " / " + amount(all.time, Quantity::time)
                + Is(found, Exchange) + Amount(found.number, sought) + "." });
        break;
    case Quantity::time:
        lines.push_back({ LineRole::Formula, "P = A / t, звідки t = A / P." });
        lines.push_back({ LineRole::Step,
            "t = " + amount(all.A, Quantity::A) + " / " + amount(all.P, Quantity::P)
                + Is(found, Exchange) + Amount(found.number, sought) + "." });
        break;
    default:
        break;
    }
    lines.push_back({ LineRole::Answer,
        "Відповідь: " + symbol + Is(found, Exchange) + Amount(found.number, sought)
            + page::Converted(sought, found.number, Exchange) + "." });
    return lines;
}

} // namespace physics
