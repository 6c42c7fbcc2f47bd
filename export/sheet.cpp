// SPDX-License-Identifier: MIT
#include "export/sheet.h"

#include "export/markup.h"
#include "pages/page.h"
#include "tasks/task_pages.h"

namespace physics {

std::string VariantsHtml(const ClassVariants& made)
{
    const Topic& topic = *made.topic;
    const std::string topicLine = topic.kinds.empty()
        ? std::string("Кількість теплоти")
        : "Кількість теплоти. Тема: «" + Escaped(topic.name) + "»";
    std::string html;
    for (std::size_t at = 0; at < made.variants.size(); ++at) {
        const std::vector<PracticeTask>& tasks = made.variants[at];
        // Each variant on a page of its own, its title first.
        html += std::string("<h2") + (at == 0 ? "" : " style=\"page-break-before: always\"") + ">"
            + Escaped(VariantTitle(int(at) + 1)) + "</h2>";
        html += "<p>Прізвище, ім'я ______________________________ Клас ________</p>";
        html += "<p><b>" + topicLine + "</b></p><ol>";
        for (const PracticeTask& task : tasks)
            html += "<li><p>" + Escaped(task.text) + "</p></li>";
        html += "</ol>";
        // The capacities, densities and heats of combustion the pupils take from the tables.
        for (const std::string& line : SheetReference(tasks))
            html += "<p><i>" + Escaped(line) + "</i></p>";
    }
    // The key: every variant's answers, and how to make the same variants again.
    const std::size_t places = made.variants.empty() ? 0 : made.variants.front().size();
    html += "<h2 style=\"page-break-before: always\">Відповіді</h2>";
    html += "<p>" + topicLine + ". Варіантів: " + std::to_string(made.variants.size())
        + ", задач у кожному: " + std::to_string(places) + ".</p>";
    html += "<p><b>Код варіантів: " + std::to_string(made.seed)
        + ".</b> З тим самим кодом, темою, числом задач і числом варіантів програма складе ці "
          "самі варіанти знову.</p>";
    for (std::size_t at = 0; at < made.variants.size(); ++at) {
        std::string answers;
        for (std::size_t place = 0; place < made.variants[at].size(); ++place)
            // An answer is never broken across lines.
            answers += std::string(place == 0 ? "" : "; ") + "<span style=\"white-space: nowrap\">"
                + std::to_string(place + 1) + ") "
                + Escaped(page::Unbroken(AnswerText(made.variants[at][place]))) + "</span>";
        html += "<p><b>" + Escaped(VariantTitle(int(at) + 1)) + ".</b> " + answers + ".</p>";
    }
    return html;
}

std::string VariantsFileName(const ClassVariants& made, std::string_view extension)
{
    return "Варіанти. " + std::string(made.topic->name) + ". Код " + std::to_string(made.seed) + "."
        + std::string(extension);
}

} // namespace physics
