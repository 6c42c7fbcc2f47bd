// SPDX-License-Identifier: MIT
#include "export/moodle.h"

#include "export/markup.h"
#include "tasks/checking.h"
#include "tasks/task_pages.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace physics {

namespace {

    // HTML as Moodle keeps it: in a CDATA section, which no "]]>" may end early.
    std::string cdata(std::string_view html)
    {
        std::string out = "<![CDATA[";
        for (std::size_t at = 0; at < html.size(); ++at) {
            if (html.substr(at, 3) == "]]>") {
                out += "]]]]><![CDATA[>";
                at += 2;
                continue;
            }
            out += html[at];
        }
        return out + "]]>";
    }

    // A number as Moodle reads it: a decimal point, six significant digits (far finer than any
    // tolerance), a power of ten where it is large or small: "80.2867", "4.6e+06".
    std::string number(double value)
    {
        char text[64] {};
        const auto [end, error]
            = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
        return error == std::errc() ? std::string(text, end) : std::string("0");
    }

    // The program's texts without the word joiners that keep a unit whole on its own pages.
    std::string plain(std::string_view text)
    {
        constexpr std::string_view joiner = "\u2060";
        std::string out(text);
        for (std::size_t at = out.find(joiner); at != std::string::npos; at = out.find(joiner, at))
            out.erase(at, joiner.size());
        return out;
    }

    std::string paragraph(std::string_view text, std::string_view tag = {})
    {
        std::string inner = Escaped(plain(text));
        const std::string element(tag);
        if (!element.empty())
            inner = "<" + element + ">" + inner + "</" + element + ">";
        return "<p>" + inner + "</p>";
    }

    // The worked page as HTML: headings and the answer in bold, a teacher's remark in italics.
    std::string pageHtml(const std::vector<SolutionLine>& page)
    {
        std::string html;
        for (const SolutionLine& line : page) {
            switch (line.role) {
            case LineRole::Heading:
            case LineRole::Answer:
                html += paragraph(line.text, "b");
                break;
            case LineRole::Remark:
                html += paragraph(line.text, "i");
                break;
            default:
                html += paragraph(line.text);
                break;
            }
        }
        return html;
    }

    std::string text(std::string_view element, const std::string& content,
        std::string_view format = {}, std::string_view indent = "    ")
    {
        std::string open = std::string(indent) + "<" + std::string(element);
        if (!format.empty())
            open += " format=\"" + std::string(format) + "\"";
        return open + "><text>" + content + "</text></" + std::string(element) + ">\n";
    }

    std::string answer(
        int fraction, const std::string& value, const std::string& feedback, double tolerance)
    {
        return "    <answer fraction=\"" + std::to_string(fraction)
            + "\" format=\"moodle_auto_format\">\n      <text>" + value + "</text>\n"
            + text("feedback", Escaped(plain(feedback)), "html", "      ") + "      <tolerance>"
            + number(tolerance) + "</tolerance>\n    </answer>\n";
    }

    std::string question(const PracticeTask& task, int variant, int place)
    {
        const std::string name = VariantTitle(variant) + ", задача " + std::to_string(place);
        // The statement, what the pupil takes from the tables, and what to write.
        std::string statement = paragraph(task.text);
        if (const std::string hint = CapacityHint(task); !hint.empty())
            statement += paragraph(hint, "i");
        statement += paragraph("Запишіть відповідь числом: " + task.symbol
            + (task.unit.empty() ? std::string() : ", " + std::string(task.unit)) + ".");
        std::string xml = "  <question type=\"numerical\">\n" + text("name", Escaped(name))
            + text("questiontext", cdata(statement), "html")
            + text("generalfeedback", cdata(pageHtml(TaskSolution(task))), "html")
            + "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n"
              "    <hidden>0</hidden>\n";
        // Moodle takes the first answer an entry is near enough to: the right one first.
        xml += answer(100, number(task.answer), Verdict(task, task.answer), Tolerance(task));
        for (const Slip& slip : Slips(task))
            xml += answer(0, number(slip.value), "Неправильно. " + slip.said, slip.tolerance);
        xml += answer(0, "*", "Неправильно. Перевірте обчислення й спробуйте ще раз.", 0);
        if (!task.unit.empty())
            xml += "    <units>\n      <unit>\n        <multiplier>1</multiplier>\n"
                   "        <unit_name>"
                + Escaped(task.unit)
                + "</unit_name>\n      </unit>\n    </units>\n"
                  "    <unitgradingtype>0</unitgradingtype>\n"
                  "    <unitpenalty>0.1000000</unitpenalty>\n    <showunits>0</showunits>\n"
                  "    <unitsleft>0</unitsleft>\n";
        else
            xml += "    <showunits>3</showunits>\n";
        xml += "    <tags>\n      <tag><text>" + Escaped(VariantTitle(variant))
            + "</text></tag>\n    </tags>\n  </question>\n";
        return xml;
    }

    std::string twoDigits(int number)
    {
        const std::string digits = std::to_string(number);
        return number < 10 ? "0" + digits : digits;
    }

} // namespace

std::string MoodleXml(const ClassVariants& variants)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    const std::string topic = variants.topic ? std::string(variants.topic->name) : std::string();
    const std::string root
        = "$course$/Тальмера — " + topic + ", код " + std::to_string(variants.seed) + "/";
    const std::size_t places = variants.variants.empty() ? 0 : variants.variants.front().size();
    for (std::size_t place = 0; place < places; ++place) {
        xml += "  <question type=\"category\">\n"
            + text("category", Escaped(root + "Задача " + twoDigits(int(place) + 1)), {}, "    ")
            + "  </question>\n";
        for (std::size_t variant = 0; variant < variants.variants.size(); ++variant)
            xml += question(variants.variants[variant][place], int(variant) + 1, int(place) + 1);
    }
    return xml + "</quiz>\n";
}

} // namespace physics
