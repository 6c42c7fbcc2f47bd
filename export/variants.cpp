// SPDX-License-Identifier: MIT
#include "export/variants.h"

#include <set>
#include <stdexcept>

namespace physics {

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
    for (int variant = 0; variant < variants; ++variant) {
        std::vector<PracticeTask> sheet = generator.fill(plan, taken);
        for (std::size_t place = 0; place < sheet.size(); ++place)
            taken[place].insert(sheet[place].text);
        made.variants.push_back(std::move(sheet));
    }
    return made;
}

std::string VariantTitle(int number) { return "Варіант " + std::to_string(number); }

} // namespace physics
