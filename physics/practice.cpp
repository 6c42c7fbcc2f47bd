// SPDX-License-Identifier: MIT
#include "physics/practice.h"

#include "physics/substances.h"
#include "physics/textbook.h"

#include <algorithm>
#include <cmath>

namespace physics {

namespace {

    // Masses a textbook prints, g.
    constexpr int masses[] = { 50, 100, 150, 200, 250, 300, 400, 500, 600, 800, 1000, 1500, 2000,
        2500, 3000, 4000, 5000, 10000, 20000 };

    // A given heat has at most this many significant digits: "577,5 кДж", not "577 536 Дж".
    constexpr std::size_t HeatDigits = 4;
    // The widest change of temperature a task asks for, °C.
    constexpr int WidestChange = 200;

    // A number and its unit in a task's text, never broken apart at the end of a line.
    constexpr const char* UnitSpace = "\u00A0";
    std::string unbroken(const std::string& amount)
    {
        std::string text = amount;
        text.replace(text.rfind(' '), 1, UnitSpace);
        return text;
    }

    std::string degrees(int t) { return unbroken(TextbookNumber(double(t)) + " °C"); }

    // The pronouns and verbs that refer to the body.
    struct Agreement {
        const char* he; // він / вона
        const char* him; // його / її
        const char* his; // його / її
        const char* warmed; // нагрівся / нагрілася
        const char* had; // мав / мала
    };
    Agreement agreementFor(Gender gender)
    {
        if (gender == Gender::Feminine)
            return { "вона", "її", "її", "нагрілася", "мала" };
        return { "він", "його", "його", "нагрівся", "мав" };
    }

} // namespace

TaskGenerator::TaskGenerator(std::uint64_t seed)
    : random_(seed)
{
}

std::size_t TaskGenerator::below(std::size_t count) { return std::size_t(random_() % count); }

PracticeTask TaskGenerator::next()
{
    return next(HeatingQuantities[below(HeatingQuantities.size())]);
}

PracticeTask TaskGenerator::next(Quantity sought)
{
    PracticeTask task = make(sought);
    while (task.text == last_)
        task = make(sought);
    last_ = task.text;
    return task;
}

std::vector<PracticeTask> TaskGenerator::sheet()
{
    std::vector<Quantity> order;
    for (const Quantity quantity : HeatingQuantities) {
        order.push_back(quantity);
        order.push_back(quantity);
    }
    for (std::size_t at = order.size() - 1; at > 0; --at)
        std::swap(order[at], order[below(at + 1)]);
    std::vector<PracticeTask> tasks;
    for (const Quantity sought : order) {
        PracticeTask task = make(sought);
        while (std::any_of(tasks.begin(), tasks.end(),
            [&task](const PracticeTask& earlier) { return earlier.text == task.text; }))
            task = make(sought);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

PracticeTask TaskGenerator::make(Quantity sought)
{
    PracticeTask task {};
    task.sought = sought;
    task.substance = below(SubstanceTable.size());
    const tdani& use = SubstanceTable[task.substance];
    const std::int64_t c = use.C;

    // Temperatures in whole degrees, mostly round ones.
    constexpr int steps[] = { 5, 5, 5, 10, 1 };
    const int step = steps[below(std::size(steps))];
    std::vector<int> temperatures;
    for (int t = use.lowest; t <= use.highest; ++t)
        if (t % step == 0)
            temperatures.push_back(t);
    // A body often starts at room temperature, as in the textbooks.
    constexpr int room[] = { 15, 18, 20, 22, 25 };
    const bool fromRoom = use.lowest <= room[0] && use.highest >= 30 && below(2) == 0;
    // Odd degrees only over a small change: "від 18 °C до 43 °C", not "від 179 °C до 338 °C".
    const int widest = step == 1 ? 40 : WidestChange;
    // A hot body is heated by more than a few degrees: not "від 690 °C до 695 °C".
    int t1 = 0;
    int t2 = 0;
    do {
        t1 = fromRoom ? room[below(std::size(room))] : temperatures[below(temperatures.size())];
        t2 = temperatures[below(temperatures.size())];
    } while (t2 - t1 < 5 || t2 - t1 > widest || (t2 > 150 && t2 - t1 < 50));

    std::vector<int> fitting;
    for (const int grams : masses)
        if (grams >= use.body.lightest && grams <= use.body.heaviest)
            fitting.push_back(grams);
    const int grams = fitting[below(fitting.size())];
    const Decimal mass = Decimal::Of(double(grams)).scaled(-3); // kg
    // c·m·(t₂ − t₁) in J, exactly: the product in millijoules is an integer.
    const Decimal heat = Decimal::Of(double(c * grams * (t2 - t1))).scaled(-3);
    if (sought != Quantity::Q && heat.digits().size() > HeatDigits)
        return make(sought);

    task.given = { heat.value(), mass.value(), double(c), double(t1), double(t2) };

    // Mass below a kilogram is sometimes given in grams, heat in kilojoules or megajoules.
    std::string massText = TextbookNumber(mass) + " кг";
    if (grams < 1000 && below(2) == 0) {
        massText = TextbookNumber(double(grams)) + " г";
        if (sought != Quantity::m)
            task.stated.push_back({ Quantity::m, massText });
    }
    std::string heatText = TextbookNumber(heat) + " Дж";
    // In the larger unit only with at most two places: "13,44 кДж", not "6,016 кДж".
    const int larger = heat.power() >= 6 ? 6 : heat.power() >= 3 ? 3 : 0;
    if (larger > 0 && below(3) != 0 && heat.scaled(-larger).places() <= 2) {
        heatText = TextbookNumber(heat.scaled(-larger)) + (larger == 6 ? " МДж" : " кДж");
        if (sought != Quantity::Q)
            task.stated.push_back({ Quantity::Q, heatText });
    }

    massText = unbroken(massText);
    heatText = unbroken(heatText);
    const Agreement body = agreementFor(use.body.gender);
    const std::string from = degrees(t1);
    const std::string to = degrees(t2);
    const bool secondWording = below(2) == 0;
    std::string& text = task.text;
    switch (sought) {
    case Quantity::Q:
        if (secondWording)
            text = "Яка кількість теплоти потрібна для нагрівання " + std::string(use.body.genitive)
                + " масою " + massText + " від " + from + " до " + to + "?";
        else
            text = "Яку кількість теплоти треба передати " + std::string(use.body.dative)
                + " масою " + massText + ", щоб нагріти " + body.him + " від " + from + " до " + to
                + "?";
        break;
    case Quantity::m:
        if (secondWording)
            text = Capitalised(use.body.dative) + " передали " + heatText + " теплоти, і " + body.he
                + " " + body.warmed + " від " + from + " до " + to + ". Яка " + body.his + " маса?";
        else
            text = "Яка маса " + std::string(use.body.genitive) + ", якщо для " + body.his
                + " нагрівання від " + from + " до " + to + " знадобилося " + heatText
                + " теплоти?";
        break;
    case Quantity::t1:
        text = "Після того як " + std::string(use.body.dative) + " масою " + massText + " передали "
            + heatText + " теплоти, " + body.he + " " + body.warmed + " до " + to + ". Якою була "
            + body.his + " початкова температура?";
        break;
    case Quantity::t2:
        text = Capitalised(use.body.dative) + " масою " + massText + ", що " + body.had
            + " температуру " + from + ", передали " + heatText + " теплоти. До якої температури "
            + body.he + " " + body.warmed + "?";
        break;
    default: // the generator sets tasks on the heating formula only
    case Quantity::c:
        if (secondWording && IsLiquid(use))
            text = "На нагрівання рідини масою " + massText + " від " + from + " до " + to
                + " витратили " + heatText + " теплоти. Яка питома теплоємність цієї рідини?";
        else if (secondWording)
            text = "На нагрівання тіла масою " + massText + " від " + from + " до " + to
                + " витратили " + heatText
                + " теплоти. Яка питома теплоємність речовини, з якої виготовлене тіло?";
        else
            text = "Визначте питому теплоємність речовини, якщо для нагрівання " + massText
                + " її від " + from + " до " + to + " знадобилося " + heatText + " теплоти.";
        break;
    }

    task.answer = Solve(sought, task.given).value; // which does not read the sought value
    return task;
}

bool IsRight(const PracticeTask& task, double answer)
{
    if (!std::isfinite(answer))
        return false;
    if (task.sought == Quantity::t1 || task.sought == Quantity::t2)
        return std::fabs(answer - task.answer) <= 0.5;
    return std::fabs(answer - task.answer) <= 0.01 * std::fabs(task.answer);
}

namespace {
    // The answer as printed: the double's noise in its last digits dropped (the tasks' values
    // have at most three places).
    Decimal printedAnswer(const PracticeTask& task)
    {
        return Decimal::Of(task.answer).roundedToPlaces(6).roundedToDigits(10);
    }
} // namespace

std::string AnswerText(const PracticeTask& task)
{
    const QuantityRow& row = Describe(task.sought);
    return std::string(row.symbol) + " = " + TextbookNumber(printedAnswer(task)) + " "
        + std::string(row.unit);
}

std::string Verdict(const PracticeTask& task, double answer)
{
    if (IsRight(task, answer))
        return "Правильно! " + AnswerText(task) + ".";
    const double change = task.given.t2 - task.given.t1;
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 0.5; };
    switch (task.sought) {
    case Quantity::Q:
        if (IsRight(task, answer * 1000))
            return "Неправильно: схоже, це кілоджоулі, а відповідь потрібна в джоулях.";
        break;
    case Quantity::m:
        if (IsRight(task, answer / 1000))
            return "Неправильно: схоже, це грами, а масу потрібно записати в кілограмах.";
        break;
    case Quantity::t1:
        if (near(answer, change))
            return "Неправильно: це зміна температури t₂ − t₁, а не початкова температура.";
        if (near(answer, task.given.t2 + change))
            return "Неправильно: тіло нагрівалося, тож початкова температура нижча за кінцеву.";
        break;
    case Quantity::t2:
        if (near(answer, change))
            return "Неправильно: це зміна температури t₂ − t₁, а не кінцева температура.";
        break;
    default:
        break;
    }
    if (task.sought != Quantity::t1 && task.sought != Quantity::t2 && IsRight(task, -answer))
        return "Неправильно: перевірте знак відповіді.";
    return "Неправильно. Перевірте обчислення й спробуйте ще раз.";
}

std::vector<SolutionLine> TaskSolution(const PracticeTask& task)
{
    const Solution solution = Solve(task.sought, task.given);
    const std::optional<std::size_t> substance
        = task.sought == Quantity::c ? std::nullopt : std::optional(task.substance);
    return WorkedSolution(task.given, solution, substance, { 24, 6 }, task.stated);
}

} // namespace physics
