// SPDX-License-Identifier: MIT
#include "export/variants.h"

#include "physics/quantities.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

namespace physics {

int ConversionsOf(const PracticeTask& task)
{
    int conversions = task.unit != Describe(task.sought).unit ? 1 : 0;
    for (const Stated& written : task.written)
        conversions += FindUnit(written.unit) ? 1 : 0;
    return conversions;
}

namespace {

    // How far a sheet's conversions lie from those of the first variant at each place: the
    // places more than one off.
    int unequal(const std::vector<PracticeTask>& sheet, const std::vector<int>& first)
    {
        int off = 0;
        for (std::size_t place = 0; place < sheet.size() && place < first.size(); ++place)
            off += std::max(std::abs(ConversionsOf(sheet[place]) - first[place]) - 1, 0);
        return off;
    }

} // namespace

ClassVariants MakeVariants(const Topic& topic, int tasks, int variants, std::uint64_t seed)
{
    if (tasks < LeastVariantTasks || tasks > MostVariantTasks || variants < 1
        || variants > MostVariants)
        throw std::invalid_argument("variants of 5 to 10 tasks, 1 to 40 of them");
    TaskGenerator generator(seed);
    const TaskGenerator::Plan plan = generator.plan(topic, std::size_t(tasks));
    // The texts each place has had: a new variant takes others there.
    std::vector<std::set<std::string>> taken(plan.size());
    ClassVariants made { &topic, seed, {} };
    // Neighbours get equal work: at each place a variant converts as many units as the first
    // (one more or fewer), the sheet drawn again a bounded number of times where it does not.
    constexpr int Draws = 200;
    std::vector<int> first;
    for (int variant = 0; variant < variants; ++variant) {
        std::vector<PracticeTask> sheet = generator.fill(plan, taken);
        for (int draw = 1; variant > 0 && draw < Draws && unequal(sheet, first) > 0; ++draw) {
            std::vector<PracticeTask> other = generator.fill(plan, taken);
            if (unequal(other, first) < unequal(sheet, first))
                sheet = std::move(other);
        }
        if (variant == 0)
            for (const PracticeTask& task : sheet)
                first.push_back(ConversionsOf(task));
        for (std::size_t place = 0; place < sheet.size(); ++place)
            taken[place].insert(sheet[place].text);
        made.variants.push_back(std::move(sheet));
    }
    return made;
}

std::string VariantTitle(int number) { return "Варіант " + std::to_string(number); }

int PointsOf(const PracticeTask& task) { return Describe(task.kind).points; }

int MarkOf(int points, int most)
{
    if (most <= 0)
        return 1;
    // Rounded half up, in whole numbers: 12·points / most.
    return std::clamp((24 * points + most) / (2 * most), 1, 12);
}

std::string MarkScale(int most)
{
    std::string text = "Бали → оцінка за 12-бальною шкалою:";
    int from = most;
    while (from >= 0) {
        const int mark = MarkOf(from, most);
        int to = from;
        while (to > 0 && MarkOf(to - 1, most) == mark)
            --to;
        text += (from == most ? " " : "; ")
            + (to == from ? std::to_string(from) : std::to_string(to) + "–" + std::to_string(from))
            + " → " + std::to_string(mark);
        from = to - 1;
    }
    return text + ".";
}

} // namespace physics
