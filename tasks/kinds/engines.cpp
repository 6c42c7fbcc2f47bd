// SPDX-License-Identifier: MIT
#include "tasks/kinds/engines.h"

#include "pages/page.h"
#include "pages/state_pages.h"
#include "physics/engines.h"
#include "physics/fuels.h"
#include "tasks/checking.h"
#include "tasks/drafting.h"

#include <iterator>

namespace physics {

namespace {

    using namespace drafting;

    constexpr Quantity sought[] = { Quantity::eta, Quantity::A, Quantity::m, Quantity::P };

    // The machines a statement names, each with its fuel (as FuelTable names it), the engine of
    // physics/engines.h whose efficiencies it has, how much fuel it burns in a task (kg) and the
    // power it works at (kW).
    struct Machine {
        std::string_view nominative; // «двигун трактора»
        std::string_view genitive; // «двигуна трактора»
        std::string_view shortGenitive; // «двигуна», as a sentence names it again
        Gender gender;
        std::string_view fuel;
        std::size_t engine; // its row in Engines
        int lightest; // kg of fuel
        int heaviest;
        int step;
        int weakest; // kW
        int strongest;
        int powerStep;
    };
    constexpr Machine machines[] = {
        { "двигун внутрішнього згоряння", "двигуна внутрішнього згоряння", "двигуна",
            Gender::Masculine, "Бензин", 1, 2, 20, 1, 20, 100, 5 },
        { "двигун автомобіля", "двигуна автомобіля", "двигуна", Gender::Masculine, "Бензин", 1, 2,
            40, 1, 40, 120, 5 },
        { "двигун трактора", "двигуна трактора", "двигуна", Gender::Masculine, "Дизельне пальне", 2,
            5, 60, 5, 40, 150, 5 },
        { "парова турбіна", "парової турбіни", "турбіни", Gender::Feminine, "Кам'яне вугілля", 3,
            10, 100, 5, 1000, 10000, 500 },
        { "реактивний двигун", "реактивного двигуна", "двигуна", Gender::Masculine, "Гас", 4, 10,
            80, 5, 1000, 20000, 1000 },
    };
    // How long an engine works in a task for its power, s.
    constexpr int times[] = { 60, 100, 120, 300, 600, 900 };

    // A work in MJ as a teacher writes it: three significant digits at most, tenths at most,
    // from 1 MJ to below 1000 MJ (whose joules the answer still writes in full).
    bool written(const Decimal& megajoules)
    {
        return megajoules.value() >= 1 && megajoules.value() < 1e3 && megajoules.places() <= 1
            && megajoules.digits().size() <= 3;
    }

    void write(Draft& draft, const std::string& gap, const Stated& value)
    {
        draft.task.written.push_back(value);
        draft.gaps[gap] = text(value);
    }

    // The machine, its fuel and efficiency, the fuel's mass, and the work that comes out in
    // whole tenths of a megajoule; for the power, the power and the time.
    bool draft(Choices& pick, Draft& draft, const Avoid& avoid)
    {
        PracticeTask& task = draft.task;
        const Machine& machine = machines[pick.below(std::size(machines))];
        draft.gaps["e.nom"] = machine.nominative;
        draft.gaps["e.gen"] = machine.genitive;
        draft.gaps["e.short"] = machine.shortGenitive;
        draft.genders = { machine.gender, machine.gender };
        if (task.sought == Quantity::P) {
            const int kilowatts = machine.weakest
                + machine.powerStep
                    * int(pick.below(std::size_t(
                        (machine.strongest - machine.weakest) / machine.powerStep + 1)));
            const int time = times[pick.below(std::size(times))];
            // A = P·t in tenths of a megajoule.
            const std::int64_t joules = std::int64_t(kilowatts) * 1000 * time;
            if (joules % 100'000 != 0)
                return false;
            const Decimal work = Decimal::Of(double(joules)).scaled(-6);
            if (!written(work))
                return false;
            task.A = double(joules);
            task.time = time;
            task.P = kilowatts * 1000.0;
            task.eta = 0; // the power's task gives no efficiency
            task.answer = task.P;
            write(draft, "time", { Quantity::time, Decimal::Of(time), "", 0 });
            write(draft, "A", { Quantity::A, work, "МДж", 0 });
            return true;
        }
        const Fuel& fuel = *FindFuel(machine.fuel);
        if (avoid.fuels.count(std::llround(fuel.q)))
            return false;
        const Engine& engine = Engines[machine.engine];
        const int eta
            = engine.etaLeast + int(pick.below(std::size_t(engine.etaMost - engine.etaLeast + 1)));
        const int kilograms = machine.lightest
            + machine.step
                * int(pick.below(
                    std::size_t((machine.heaviest - machine.lightest) / machine.step + 1)));
        // A = η·q·m / 100 %, q in whole megajoules per kilogram: in hundredths of a megajoule.
        const std::int64_t hundredths = std::int64_t(eta) * std::llround(fuel.q / 1e6) * kilograms;
        if (hundredths % 10 != 0)
            return false;
        const Decimal work = Decimal::Of(double(hundredths)).scaled(-2);
        if (!written(work))
            return false;
        task.A = work.value() * 1e6;
        task.eta = eta;
        task.fuel = TaskFuel { RowOf(fuel), std::nullopt, double(kilograms) };
        draft.gaps["f.gen"] = std::string(fuel.genitive);
        if (task.sought != Quantity::m) {
            const Stated mass = massAsWritten(pick, Decimal::Of(kilograms * 1000.0), FuelBody);
            write(draft, "f.m", mass);
            draft.gaps["f.amount"] = text(mass) + " " + std::string(fuel.genitive);
        }
        if (task.sought != Quantity::eta)
            write(draft, "eta", { Quantity::eta, Decimal::Of(eta), "", 0 });
        if (task.sought != Quantity::A)
            write(draft, "A", { Quantity::A, work, "МДж", 0 });
        task.answer = task.sought == Quantity::eta ? task.eta
            : task.sought == Quantity::A           ? task.A
                                                   : double(kilograms);
        return true;
    }

    EngineGiven givenOf(const TaskInputs& in)
    {
        return { in.eta, in.A, in.q, in.m[FuelBody], in.P, in.tau };
    }

    // η = A / Q · 100 %, Q = q·m, P = A / t solved by the core's solver.
    double solve(const PracticeTask& task, const TaskInputs& in)
    {
        return Found([&] { return SolveEngine(task.sought, givenOf(in)).value; });
    }

    void slips(const PracticeTask& task, const TaskInputs& in, const SlipSink& sink)
    {
        if (task.sought == Quantity::P) {
            sink.add(SlipKind::Inverse, in.tau / in.A,
                Phrase("ви поділили час на роботу, а {P} = {A} / {time}."));
            return;
        }
        // q in МДж/кг: an efficiency a million times too large, a work a million times too
        // small, a fuel a million times too much.
        const std::string notConverted
            = "ви підставили питому теплоту згоряння в МДж/кг, не перевівши її в Дж/кг.";
        if (task.sought == Quantity::eta)
            sink.add(SlipKind::HeatOfCombustion, task.answer * 1e6, notConverted);
        else
            sink.add(SlipKind::HeatOfCombustion,
                sink.with([](TaskInputs& changed) { changed.q /= 1e6; }), notConverted);
        const std::string percent = page::Amount(page::Computed(in.eta).number, Quantity::eta);
        const std::string fraction = TextbookNumber(page::Computed(in.eta / 100).number);
        const std::string swapped = "ви переплутали корисну роботу й повну кількість теплоти: "
            + Formula("{A} = {eta} · {Q} / 100 %") + ", і робота менша за теплоту, яку дає паливо.";
        const std::string asNumber = "ви підставили ККД числом "
            + TextbookNumber(Decimal::Of(in.eta)) + " замість частки: " + percent + " = " + fraction
            + ".";
        switch (task.sought) {
        case Quantity::eta:
            sink.add(SlipKind::Percent, task.answer / 100,
                "ви записали ККД десятковим дробом, а потрібно у відсотках: " + fraction + " · "
                    + Formula("100 %") + " = " + percent + ".");
            sink.add(SlipKind::Inverse, 1e4 / task.answer,
                "ви поділили повну кількість теплоти на корисну роботу, а "
                    + Formula("{eta} = {A} / {Q} · 100 %") + ".");
            break;
        case Quantity::A:
            // η taken as a number where a share: a work a hundred times too large; the heat of
            // the fuel taken for the useful work, the work for the heat: Q · 100 % / η.
            sink.add(SlipKind::Percent, task.answer * 100, asNumber);
            sink.add(SlipKind::Losses,
                Found([&] { return FuelHeatFor(in.q * in.m[FuelBody], in.eta); }), swapped);
            break;
        default:
            sink.add(SlipKind::Percent, task.answer / 100, asNumber);
            sink.add(
                SlipKind::Losses, Found([&] { return UsefulWork(in.eta, in.A) / in.q; }), swapped);
            break;
        }
        if (task.sought != Quantity::eta)
            sink.add(SlipKind::Losses, sink.with([](TaskInputs& changed) { changed.eta = 100; }),
                "ви не врахували ККД: на корисну роботу йде лише " + percent
                    + " теплоти, що виділяється під час згоряння палива.");
    }

    // The core's page of an engine's task.
    std::vector<SolutionLine> workedPage(const PracticeTask& task)
    {
        return EnginePage(SolveEngine(task.sought, givenOf(InputsOf(task))));
    }

} // namespace

const KindRow EngineKind { TaskKind::Engine, "Теплові двигуни", "engines", "engines", sought, 2,
    true, false, draft, solve, slips, workedPage };

} // namespace physics
