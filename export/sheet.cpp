// SPDX-License-Identifier: MIT
#include "export/sheet.h"

#include "export/markup.h"
#include "pages/page.h"
#include "tasks/task_pages.h"

#include <algorithm>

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
    // The key to mark from: a grid of variants by tasks on each page, never a variant split
    // across pages, each cell the answer and the values on the way that earn part marks; the
    // points of each task, their sum and the 12-point scale; how to make the same variants.
    const std::size_t places = made.variants.empty() ? 0 : made.variants.front().size();
    int most = 0;
    for (std::size_t place = 0; place < places; ++place)
        most += PointsOf(made.variants.front()[place]);
    for (std::size_t first = 0; first < made.variants.size(); first += KeyVariantsPerPage) {
        html += "<h3 style=\"page-break-before: always\">Відповіді</h3>";
        if (first == 0) {
            html += "<p>" + topicLine + ". Варіантів: " + std::to_string(made.variants.size())
                + ", задач у кожному: " + std::to_string(places) + ".</p>";
            html += "<p><b>Код варіантів: " + std::to_string(made.seed)
                + ".</b> З тим самим кодом, темою, числом задач і числом варіантів програма "
                  "складе ці самі варіанти знову.</p>";
        }
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
                "style=\"font-size: 8pt; border-collapse: collapse\"><tr><th>№</th>";
        // Each place's points, what is sought and the values on the way, with their units: the
        // same at that place in every variant; the cells hold the numbers alone.
        for (std::size_t place = 0; place < places; ++place) {
            const PracticeTask& task = made.variants.front()[place];
            const int points = PointsOf(task);
            std::string head = std::to_string(place + 1) + "<br>" + std::to_string(points)
                + "&nbsp;" + (points == 1 ? "бал" : "бали") + "<br>"
                + Escaped(task.symbol + (task.unit.empty() ? "" : ", " + std::string(task.unit)));
            for (const PartValue& part : PartValues(task))
                head += "<br><span style=\"font-weight: normal; font-size: 7pt\">"
                    + Escaped(part.symbol) + ", " + Escaped(part.unit) + "</span>";
            html += "<th>" + head + "</th>";
        }
        // The sum of the points, and a cell for the pupil's.
        html += "<th width=\"6%\">Σ<br>з&nbsp;" + std::to_string(most) + "</th></tr>";
        const std::size_t last = std::min(made.variants.size(), first + KeyVariantsPerPage);
        for (std::size_t at = first; at < last; ++at) {
            html += "<tr><td align=\"center\"><b>" + std::to_string(at + 1) + "</b></td>";
            for (const PracticeTask& task : made.variants[at]) {
                const page::Value answer = page::Answered(task.answer, task.sought);
                std::string cell = "<b>" + Escaped(TextbookNumber(answer.number)) + "</b>";
                for (const PartValue& part : PartValues(task))
                    cell += "<br><span style=\"font-size: 7pt\">"
                        + Escaped(TextbookNumber(part.value.number)) + "</span>";
                html += "<td align=\"right\" style=\"white-space: nowrap\">" + cell + "</td>";
            }
            html += "<td>&nbsp;</td></tr>";
        }
        html += "</table>";
        html += "<p style=\"font-size: 9pt\">" + Escaped(MarkScale(most)) + "</p>";
    }
    return html;
}

std::string VariantsFileName(const ClassVariants& made, std::string_view extension)
{
    return "Варіанти. " + std::string(made.topic->name) + ". Код " + std::to_string(made.seed) + "."
        + std::string(extension);
}

} // namespace physics
