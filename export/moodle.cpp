// SPDX-License-Identifier: MIT
#include "export/moodle.h"

#include "export/markup.h"
#include "tasks/checking.h"
#include "tasks/task_pages.h"

#include "physics/quantities.h"
#include "physics/textbook.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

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

    // A number as Moodle reads it: a decimal point, by the program's own decimal rounding (the
    // same text on every system), to ten significant digits, so that the double's residue is
    // gone: "3.32", not "3.3200000000000003"; "80.2867", "4600000", "0.0025". That moves a value
    // by less than a ten-billionth of itself, far less than the room the tolerances leave
    // between a right answer and a slip (a slip keeps to under half the way to its neighbour).
    std::string number(double value)
    {
        return TypedAs(Decimal::Of(value).roundedToDigits(10).value());
    }

    // The units a numerical answer may be typed in, the field's own first, each with the
    // multiplier Moodle turns a value in it into one in the field's: кДж 0.001 beside Дж.
    std::vector<std::pair<std::string_view, double>> unitsOf(const PracticeTask& task)
    {
        std::vector<std::pair<std::string_view, double>> units;
        if (task.unit.empty())
            return units;
        const QuantityRow& sought = Describe(task.sought);
        std::vector<std::pair<std::string_view, int>> known = { { sought.unit, 0 } };
        for (const UnitRow& unit : OtherUnits)
            if (unit.quantity == task.sought)
                known.push_back({ unit.unit, unit.power });
        if (task.sought == TableHeatOfCombustion.quantity)
            known.push_back({ TableHeatOfCombustion.unit, TableHeatOfCombustion.power });
        const auto field = std::find_if(
            known.begin(), known.end(), [&](const auto& unit) { return unit.first == task.unit; });
        if (field == known.end())
            return { { task.unit, 1.0 } };
        units.push_back({ field->first, 1.0 });
        for (const auto& [unit, power] : known)
            if (unit != field->first)
                units.push_back({ unit, Decimal::Of(1).scaled(field->second - power).value() });
        return units;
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
        // Moodle takes the first answer an entry is near enough to, as the program judges: the
        // right ones first (with tolerances that keep every slip out, and the roundings a
        // teacher takes), then a value copied from the statement, a rounding one digit too
        // coarse, the slips (whose intervals never overlap), and anything else.
        const RightAnswers right = RightOf(task);
        // Each right value with its roundings, in the order the program tries them.
        for (std::size_t at = 0; at < right.values.size(); ++at) {
            xml += answer(
                100, number(right.values[at].first), RightSaid(task, at), right.values[at].second);
            for (std::size_t rounding = 0; rounding < right.roundings.size(); ++rounding)
                if (right.roundingOf[rounding] == at)
                    xml += answer(100, number(right.roundings[rounding]), RightSaid(task, at), 0);
        }
        const std::vector<Slip> slips = Slips(task);
        for (const Slip& slip : slips)
            if (slip.kind == SlipKind::Copied)
                xml += answer(0, number(slip.value), "Неправильно. " + slip.said, slip.tolerance);
        if (right.tooCoarse)
            xml += answer(0, number(*right.tooCoarse), Verdict(task, TypedAs(*right.tooCoarse)), 0);
        for (const Slip& slip : slips)
            if (slip.kind != SlipKind::Copied)
                xml += answer(0, number(slip.value), "Неправильно. " + slip.said, slip.tolerance);
        xml += answer(0, "*", "Неправильно. Перевірте обчислення й спробуйте ще раз.", 0);
        if (const auto units = unitsOf(task); !units.empty()) {
            // Optional: an answer with a unit is taken in it («24,5 кДж»), one without in the
            // field's.
            xml += "    <units>\n";
            for (const auto& [unit, multiplier] : units)
                xml += "      <unit>\n        <multiplier>" + number(multiplier)
                    + "</multiplier>\n        <unit_name>" + Escaped(unit)
                    + "</unit_name>\n      </unit>\n";
            xml += "    </units>\n"
                   "    <unitgradingtype>0</unitgradingtype>\n"
                   "    <unitpenalty>0.1000000</unitpenalty>\n    <showunits>0</showunits>\n"
                   "    <unitsleft>0</unitsleft>\n";
        } else {
            xml += "    <showunits>3</showunits>\n";
        }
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
