// SPDX-License-Identifier: MIT
// Prints what the numbers core makes of a fixed set of entries, values and tasks: numbers read,
// results formatted as the solvers show them, numbers as the textbook prints them, worked
// solutions, the practice tasks of a seed and their verdicts, the Moodle files of variants, the
// reasons of the errors. Built
// for Linux and for Windows, the two tables must be the same bytes: tools/windows/test.sh
// compares them.
//   numbers_table FILE   (written in binary, so that Windows writes no carriage returns)
#include "export/export.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "tasks/tasks.h"

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

using namespace physics;

// A double exactly, by its bits: the table must not depend on the C library's printf.
std::string bits(double value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, std::bit_cast<std::uint64_t>(value));
    return text;
}

std::FILE* out = nullptr;

void line(std::string_view what, std::string_view input, const std::string& output)
{
    std::fprintf(out, "%.*s|%.*s|%s\n", int(what.size()), what.data(), int(input.size()),
        input.data(), output.c_str());
}

// What the core says when a call fails: the kind of error and its message.
template <class Call> std::string outcome(Call call)
{
    try {
        return call();
    } catch (const CalculationError& error) {
        return "CalculationError: " + Reason(error) + " / " + error.what();
    } catch (const EntryError& error) {
        return std::string("EntryError: ") + error.what();
    } catch (const Error& error) {
        return std::string("Error: ") + error.what();
    }
}

const std::initializer_list<const char*> entries = { "", " ", "0", "-0", "2", " 2 ", "+2", "20",
    "100", "4200", "0.1", "0,1", ",5", "5.", "1e3", "1E-3", "2,5e+2", "1e308",
    "1.7976931348623157e308", "1.8e308", "1e-400", "-1e-400", "4.9e-324", "2.2250738585072011e-308",
    "0.30000000000000004", "123456789012345678901234567890", "9007199254740993", "1 000", "1.2.3",
    "e5", "-", ".", "abc", "١٢", "２",
    "1\xc2\xa0"
    "000",
    "0x10", "inf", "nan", "--1", "1e", "1e+", "12345678901234567890e-10" };

const std::initializer_list<double> values = { 0.0, -0.0, 1.0, -1.0, 0.5, 0.05, 0.005, 0.0005, 2.5,
    -2.5, 0.125, 1.0 / 3.0, 2.0 / 3.0, 672000.0, 67200.0, 4200.0, 1000000.0, 999999.5, 1e9, 6.72e9,
    1.2345678901234567e15, 1e17, 1e20, 1.329227995784916e36, 1.4e36, 1e100, 1.7976931348623157e308,
    2.5e-4, 1e-6, 5e-324, 123.456, -80.0, 0.1 + 0.2, 1001000000000.995, 9.87654321e-9, 42.0000001 };

void readNumbers()
{
    for (const char* entry : entries)
        line("ReadNumber", entry, outcome([&] { return bits(ReadNumber(entry)); }));
    for (const char* entry : { "1e400", "-1e400", "7" })
        line(
            "ReadQuantity t1", entry, outcome([&] { return bits(ReadQuantity(entry, Term::t1)); }));
}

void formatResults()
{
    struct Field {
        int width;
        int decimals;
    };
    for (const Field field : { Field { 17, 6 }, Field { 10, 2 }, Field { 12, 0 }, Field { 8, 3 } })
        for (const double value : values)
            line("FormatResult " + std::to_string(field.width) + " "
                    + std::to_string(field.decimals),
                bits(value),
                outcome([&] { return FormatResult(value, field.width, field.decimals); }));
    for (const std::int32_t c : { 0, 4200, -140, 2147483647, -2147483647 - 1 })
        line("FormatCapacity", std::to_string(c), FormatCapacity(c));
}

void textbookNumbers()
{
    for (const double value : values) {
        line("TextbookNumber", bits(value), outcome([&] { return TextbookNumber(value); }));
        line("Decimal.roundedToDigits 3", bits(value),
            outcome([&] { return TextbookNumber(Decimal::Of(value).roundedToDigits(3)); }));
        line("Decimal.roundedToPlaces 2", bits(value),
            outcome([&] { return TextbookNumber(Decimal::Of(value).roundedToPlaces(2)); }));
    }
}

void arithmetic()
{
    const double inf = 1e308 * 10;
    struct Case {
        const char* name;
        double (*operation)(double, double);
        double a;
        double b;
    };
    for (const Case& c : { Case { "Divide", Divide, 1, 0 }, Case { "Divide", Divide, 0, 0 },
             Case { "Divide", Divide, 1, 3 }, Case { "Multiply", Multiply, 1e200, 1e200 },
             Case { "Multiply", Multiply, 0, inf }, Case { "Subtract", Subtract, inf, inf },
             Case { "Add", Add, 1e308, 1e308 }, Case { "Add", Add, 0.1, 0.2 } })
        line(c.name, bits(c.a) + " " + bits(c.b),
            outcome([&] { return bits(c.operation(c.a, c.b)); }));
}

void solutions()
{
    struct Case {
        Quantity sought;
        Given given;
        std::size_t substance;
    };
    // Water is the fourth row of the table; the cases cover each sought quantity, a cooling, a
    // division by zero and results that are rounded on the page.
    for (const Case& c : {
             Case { Quantity::Q, { 0, 2, 4200, 20, 100 }, 3 },
             Case { Quantity::Q, { 0, 0.3, 4200, 80, 15 }, 3 },
             Case { Quantity::m, { 672000, 0, 4200, 20, 100 }, 3 },
             Case { Quantity::m, { 1000, 0, 4200, 20, 20 }, 3 },
             Case { Quantity::c, { 672000, 2, 0, 20, 100 }, 3 },
             Case { Quantity::c, { 1000, 0.7, 0, 10, 17.3 }, 3 },
             Case { Quantity::t1, { 10000, 0.3, 4200, 0, 60 }, 3 },
             Case { Quantity::t2, { 12345.678, 1.5, 4200, 21.5, 0 }, 3 },
             Case { Quantity::t2, { 1e300, 1e-300, 4200, 0, 0 }, 3 },
         }) {
        const std::string input = std::string(Describe(c.sought).symbol) + " " + bits(c.given.Q)
            + " " + bits(c.given.m) + " " + bits(c.given.c) + " " + bits(c.given.t1) + " "
            + bits(c.given.t2);
        line("Solve", input, outcome([&] {
            const Solution solution = Solve(c.sought, c.given);
            std::string text = bits(solution.value);
            if (solution.substance)
                text += " substance " + std::to_string(*solution.substance);
            const auto page = WorkedSolution(c.given, solution, c.substance);
            return text + "\n" + PlainText(page);
        }));
    }
}

void practice()
{
    // Every topic's sheet: the heating paragraph's tasks and the heat balance's, fuel's and
    // heaters', each with its page and the verdicts on answers right, nearly right and wrong.
    for (const std::uint64_t seed : { 0ULL, 7ULL, 2024ULL, 18446744073709551615ULL }) {
        TaskGenerator generator(seed);
        for (std::size_t topic = 0; topic < Topics.size(); ++topic) {
            int number = 0;
            for (const PracticeTask& task : generator.sheet(Topics[topic])) {
                const std::string where = "seed " + std::to_string(seed) + " topic "
                    + std::to_string(topic) + " task " + std::to_string(++number);
                line(
                    "Task", where, task.text + " => " + bits(task.answer) + " " + AnswerText(task));
                line("TaskSolution", where, PlainText(TaskSolution(task)));
                for (const double factor : { 1.0, 1.005, 1e-3, -1.0, 1000.0 })
                    line("Verdict x" + bits(factor), where, Verdict(task, task.answer * factor));
            }
            for (int step = 0; step < 3; ++step) {
                const PracticeTask task = generator.next(Topics[topic]);
                line("Next", "seed " + std::to_string(seed) + " topic " + std::to_string(topic),
                    task.text + " => " + bits(task.answer));
            }
        }
    }
}

void moodle()
{
    // The Moodle files of every topic for two codes, byte for byte, and the numbers they write
    // of halfway values and of values a double holds only nearly.
    for (const double value :
        { 750457.5, 0.125, 1.75, 2.675, 1e-7, 0.1 + 0.2, 3.552713678800501e-15 })
        line("TypedAs", bits(value), TypedAs(value));
    for (const std::uint64_t code : { 123456ULL, 750457ULL })
        for (const Topic& topic : Topics)
            line("MoodleXml", std::string(topic.option) + " " + std::to_string(code),
                MoodleXml(MakeVariants(topic, 6, 3, code)));
}

void guesses()
{
    for (const double c : { 4200.0, 4100.0, 130.0, 900.0, 0.5, 1e6, -4200.0 }) {
        const auto guess = GuessSubstance(c);
        line("GuessSubstance", bits(c), guess ? std::to_string(*guess) : "none");
    }
    for (const std::string_view entry : { std::string_view("ab\x01\xff"), std::string_view("") })
        line("QuoteEntry", bits(double(entry.size())), QuoteEntry(entry));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: numbers_table FILE\n", stderr);
        return 2;
    }
    out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    readNumbers();
    formatResults();
    textbookNumbers();
    arithmetic();
    solutions();
    practice();
    moodle();
    guesses();
    return std::fclose(out) == 0 ? 0 : 1;
}
