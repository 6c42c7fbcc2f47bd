// SPDX-License-Identifier: MIT
// Class variants: the same kinds in the same order with other numbers in each variant, the same
// variants from the same seed; and the Moodle XML file of them, read back with a parser.

#include "controls/text.h"
#include "export/export.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "tasks/tasks.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <set>
#include <stdexcept>

using namespace Qt::StringLiterals;
using physics::ClassVariants;
using physics::PracticeTask;
using physics::Quantity;

namespace {
using controls::fromUtf8;

// Dereferences the result unchecked, so the option must be one that FindTopic knows. It returns a
// reference, not a copy, because sameKindsOtherNumbers compares the address with made.topic.
const physics::Topic& topic(const char* option) { return *physics::FindTopic(option); }

// A question of the file as a parser reads it.
struct Answer {
    QString fraction;
    QString text;
    QString feedback;
    // Stays at -1 when the answer has no <tolerance>, which tells a missing element from a written
    // 0.
    double tolerance = -1;
};
struct Question {
    QString category; // the category it was put in
    QString name;
    QString text; // the question's HTML
    QString feedback; // the general feedback's HTML
    QList<Answer> answers;
    QStringList units;
    QList<double> multipliers; // of the units, in order
    QStringList tags;
};

// The file read with QXmlStreamReader: the questions in order; a parse error fails the test.
QList<Question> readBack(const std::string& xml)
{
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    QList<Question> questions;
    QString category;
    QString type;
    const auto textOf = [&reader] {
        // <text> inside the element the reader stands on.
        QString text;
        while (reader.readNextStartElement()) {
            if (reader.name() == u"text"_s)
                text = reader.readElementText();
            else
                reader.skipCurrentElement();
        }
        return text;
    };
    if (!reader.readNextStartElement() || reader.name() != u"quiz"_s) {
        QTest::qFail("the file is no <quiz>", __FILE__, __LINE__);
        return {};
    }
    while (reader.readNextStartElement()) {
        if (reader.name() != u"question"_s) {
            reader.skipCurrentElement();
            continue;
        }
        type = reader.attributes().value(u"type"_s).toString();
        Question question;
        while (reader.readNextStartElement()) {
            const QString element = reader.name().toString();
            if (type == u"category"_s && element == u"category"_s) {
                category = textOf();
            } else if (element == u"name"_s) {
                question.name = textOf();
            } else if (element == u"questiontext"_s) {
                question.text = textOf();
            } else if (element == u"generalfeedback"_s) {
                question.feedback = textOf();
            } else if (element == u"answer"_s) {
                Answer answer;
                answer.fraction = reader.attributes().value(u"fraction"_s).toString();
                while (reader.readNextStartElement()) {
                    if (reader.name() == u"text"_s)
                        answer.text = reader.readElementText();
                    else if (reader.name() == u"feedback"_s)
                        answer.feedback = textOf();
                    else if (reader.name() == u"tolerance"_s)
                        answer.tolerance = reader.readElementText().toDouble();
                    else
                        reader.skipCurrentElement();
                }
                question.answers << answer;
            } else if (element == u"units"_s) {
                while (reader.readNextStartElement()) { // <unit>
                    while (reader.readNextStartElement()) {
                        if (reader.name() == u"unit_name"_s)
                            question.units << reader.readElementText();
                        else if (reader.name() == u"multiplier"_s)
                            question.multipliers << reader.readElementText().toDouble();
                        else
                            reader.skipCurrentElement();
                    }
                }
            } else if (element == u"tags"_s) {
                while (reader.readNextStartElement())
                    question.tags << textOf();
            } else {
                reader.skipCurrentElement();
            }
        }
        if (type == u"numerical"_s) {
            question.category = category;
            questions << question;
        }
    }
    if (reader.hasError())
        QTest::qFail(qPrintable(u"not well-formed: "_s + reader.errorString()), __FILE__, __LINE__);
    return questions;
}

// As Moodle grades a numerical answer: the first answer whose interval holds the value ("*"
// holds every one), the value typed in a unit first divided by its multiplier.
const Answer& graded(const Question& question, double typed, double multiplier = 1)
{
    const double value = typed / multiplier;
    for (const Answer& answer : question.answers)
        if (answer.text == u"*"_s || std::fabs(value - answer.text.toDouble()) <= answer.tolerance)
            return answer;
    return question.answers.back();
}
} // namespace

class VariantsTest : public QObject {
    Q_OBJECT
private slots:
    void sameKindsOtherNumbers_data();
    void sameKindsOtherNumbers();
    void countsOutsideTheBounds();
    void equalConversions_data();
    void equalConversions();
    void pointsAndScale_data();
    void pointsAndScale();
    void partValues_data();
    void partValues();
    void moodleFileReadsBack_data();
    void moodleFileReadsBack();
    void moodleKeepsTheTextsMarkup();
    void moodleFileIsWellFormedForXmllint();
    void sheetHasAPageForEachVariantThenTheKey();
};

void VariantsTest::equalConversions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<quint64>("code");
    for (const physics::Topic& topic : physics::Topics)
        for (const quint64 code : { 123456ULL, 7ULL, 999999ULL })
            QTest::addRow("%s %llu", topic.option.data(), code)
                << QString::fromLatin1(topic.option.data()) << code;
}

void VariantsTest::equalConversions()
{
    // Neighbours get equal work: at each place every variant converts as many units as the
    // first, one more or fewer; over a class of forty, whatever the topic.
    QFETCH(QString, option);
    QFETCH(quint64, code);
    const ClassVariants made
        = physics::MakeVariants(topic(option.toLatin1().constData()), 10, 40, code);
    for (std::size_t place = 0; place < made.variants.front().size(); ++place) {
        const int first = physics::ConversionsOf(made.variants.front()[place]);
        for (const std::vector<PracticeTask>& variant : made.variants)
            QVERIFY2(std::abs(physics::ConversionsOf(variant[place]) - first) <= 1,
                qPrintable(fromUtf8(variant[place].text)));
    }
}

void VariantsTest::pointsAndScale_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("mark");
    QTest::newRow("all of 14") << 14 << 14 << 12;
    QTest::newRow("none") << 0 << 14 << 1;
    QTest::newRow("half of 14") << 7 << 14 << 6;
    QTest::newRow("halfway rounds up: 13 of 20 is 7,8") << 13 << 20 << 8;
    QTest::newRow("halfway exactly: 5 of 8 is 7,5") << 5 << 8 << 8;
    QTest::newRow("one of 5") << 1 << 5 << 2;
    QTest::newRow("one of 20 is 0,6") << 1 << 20 << 1;
}

void VariantsTest::pointsAndScale()
{
    QFETCH(int, points);
    QFETCH(int, most);
    QFETCH(int, mark);
    QCOMPARE(physics::MarkOf(points, most), mark);
    // The scale line names every sum from the most down to none, each with its mark.
    const QString scale = fromUtf8(physics::MarkScale(most));
    QVERIFY2(scale.startsWith(u"Бали → оцінка за 12-бальною шкалою: %1 → 12"_s.arg(most)),
        qPrintable(scale));
    QVERIFY2(scale.endsWith(u" → 1."_s), qPrintable(scale));
    QVERIFY(scale.contains(u"→ %1"_s.arg(mark)));
}

void VariantsTest::partValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Quantity>("sought");
    for (const physics::KindRow& row : physics::Kinds)
        for (const Quantity sought : row.sought)
            QTest::addRow("%s %s", row.option.data(), physics::Describe(sought).symbol.data())
                << int(row.kind) << sought;
}

void VariantsTest::partValues()
{
    // The values on the way a teacher gives part marks for, worked out again here from the
    // task's own numbers: Δt of one body, each body's heat, the heat exchanged, the useful and
    // the whole heat of a heater, as the answer rounds them.
    QFETCH(int, kind);
    QFETCH(Quantity, sought);
    using K = physics::TaskKind;
    for (int seed = 0; seed < 30; ++seed) {
        const PracticeTask task = physics::TaskGenerator(std::uint64_t(seed)).make(K(kind), sought);
        const std::vector<physics::PartValue> parts = physics::PartValues(task);
        const auto capacity = [&](std::size_t at) {
            return double(
                physics::TaskCapacity(physics::SubstanceTable[task.bodies[at].substance]));
        };
        std::vector<double> expected;
        // A task of burning fuel has no body.
        const physics::TaskBody none {};
        const physics::TaskBody& one = task.bodies.empty() ? none : task.bodies.front();
        switch (K(kind)) {
        case K::Heating:
        case K::Cooling:
            expected = { std::fabs(one.t2 - one.t1) };
            break;
        case K::Volume:
            if (sought != Quantity::V)
                expected = { one.m };
            break;
        case K::TwoBodies:
            expected = { capacity(0) * one.m * (one.t2 - one.t1),
                capacity(1) * task.bodies[1].m * (one.t2 - one.t1) };
            break;
        case K::Mixing:
        case K::Calorimeter: {
            // Of a body whose c is known: the other one's, where the first's is sought.
            const std::size_t at = sought == Quantity::c && task.of == 1 ? 1 : 0;
            const physics::TaskBody& body = task.bodies[at];
            expected = { capacity(at) * body.m * std::fabs(body.t2 - body.t1) };
            break;
        }
        case K::FuelHeating:
        case K::Efficiency:
            expected = { capacity(0) * one.m * (one.t2 - one.t1),
                physics::FuelTable[task.fuel->fuel].q * task.fuel->m };
            break;
        default:
            break;
        }
        QCOMPARE(parts.size(), expected.size());
        for (std::size_t at = 0; at < parts.size(); ++at) {
            const double value = parts[at].value.number.value();
            // As the answer rounds: three significant digits, or whole.
            QVERIFY2(std::fabs(value - expected[at]) <= 0.005 * std::fabs(expected[at]) + 0.05,
                qPrintable(fromUtf8(parts[at].text()) + u" | "_s + QString::number(expected[at])));
        }
    }
}

void VariantsTest::sameKindsOtherNumbers_data()
{
    // The column names and types must match the QFETCH calls of the test.
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("count");
    QTest::newRow("balance, 10 × 30") << u"balance"_s << 10 << 30;
    QTest::newRow("fuel, 5 × 40") << u"fuel"_s << 5 << 40;
    QTest::newRow("efficiency, 7 × 12") << u"efficiency"_s << 7 << 12;
    QTest::newRow("heating, 6 × 20") << u"heating"_s << 6 << 20;
    QTest::newRow("all, 10 × 8") << u"all"_s << 10 << 8;
    // With a single variant the texts cannot repeat, so this row mainly checks that another seed
    // gives other tasks.
    QTest::newRow("compare, 5 × 1") << u"compare"_s << 5 << 1;
}

void VariantsTest::sameKindsOtherNumbers()
{
    // Every variant has the same kinds, seeking the same quantities, in the same order; at
    // each place the variants' texts differ; the seed gives the same variants again, another
    // seed others.
    QFETCH(QString, option);
    QFETCH(int, tasks);
    QFETCH(int, count);
    const physics::Topic& chosen = topic(option.toLatin1().constData());
    const ClassVariants made = physics::MakeVariants(chosen, tasks, count, 4242);
    QCOMPARE(made.seed, std::uint64_t(4242));
    QCOMPARE(made.topic, &chosen);
    QCOMPARE(made.variants.size(), std::size_t(count));
    const std::vector<PracticeTask>& first = made.variants.front();
    QCOMPARE(first.size(), std::size_t(tasks));
    for (std::size_t place = 0; place < first.size(); ++place) {
        // A set drops duplicates, so its size equals count only if no two variants share a text:
        // one repeat among 30 leaves 29.
        std::set<std::string> texts;
        for (const std::vector<PracticeTask>& variant : made.variants) {
            // QCOMPARE leaves the test on a mismatch, so this also guards the indexing by place
            // below.
            QCOMPARE(variant.size(), first.size());
            QCOMPARE(variant[place].kind, first[place].kind);
            QCOMPARE(variant[place].sought, first[place].sought);
            QVERIFY(physics::Covers(chosen, variant[place].kind));
            texts.insert(variant[place].text);
        }
        QVERIFY2(texts.size() == std::size_t(count), first[place].text.c_str());
    }
    const ClassVariants again = physics::MakeVariants(chosen, tasks, count, 4242);
    const ClassVariants other = physics::MakeVariants(chosen, tasks, count, 4243);
    // One differing text is enough, since two seeds may agree at some place by chance.
    bool differs = false;
    for (std::size_t variant = 0; variant < made.variants.size(); ++variant)
        for (std::size_t place = 0; place < first.size(); ++place) {
            QCOMPARE(again.variants[variant][place].text, made.variants[variant][place].text);
            QCOMPARE(again.variants[variant][place].answer, made.variants[variant][place].answer);
            differs = differs
                || other.variants[variant][place].text != made.variants[variant][place].text;
        }
    QVERIFY(differs);
}

void VariantsTest::countsOutsideTheBounds()
{
    // The first four pairs each break one limit alone: 4 and 11 tasks with a valid count, then
    // counts of 0 and 41 with valid tasks. The last breaks both.
    const physics::Topic& all = topic("all");
    for (const auto& [tasks, count] : { std::pair { 4, 2 }, std::pair { 11, 2 }, std::pair { 5, 0 },
             std::pair { 10, 41 }, std::pair { -1, -1 } })
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument, physics::MakeVariants(all, tasks, count, 1));
    // The limits themselves are accepted: 5 to 10 tasks, 1 to 40 variants.
    QCOMPARE(physics::MakeVariants(all, 5, 1, 1).variants.size(), std::size_t(1));
    QCOMPARE(physics::MakeVariants(all, 10, 40, 1).variants.size(), std::size_t(40));
}

void VariantsTest::moodleFileReadsBack_data()
{
    QTest::addColumn<QString>("option");
    for (const physics::Topic& topic : physics::Topics)
        QTest::newRow(topic.option.data()) << QString::fromLatin1(topic.option.data());
}

void VariantsTest::moodleFileReadsBack()
{
    // One category per place, holding every variant's task there; each question numerical,
    // its right answer with the practice's tolerance and unit, each slip a wrong answer with its
    // words, any other answer last, the worked page as the general feedback.
    QFETCH(QString, option);
    constexpr int Tasks = 6;
    constexpr int Count = 4;
    const ClassVariants made
        = physics::MakeVariants(topic(option.toLatin1().constData()), Tasks, Count, 77);
    const std::string xml = physics::MoodleXml(made);
    // Numbers as the program writes them: no residue of a double («3.55271e-15»), no exponent.
    QVERIFY(!QString::fromStdString(xml).contains(QRegularExpression(u"<text>-?[0-9.]+e"_s)));
    QVERIFY(!QString::fromStdString(xml).contains(QRegularExpression(u"<tolerance>-?[0-9.]+e"_s)));
    // Nor a double's residue in its last digits («3.3200000000000003»): ten significant digits
    // at most.
    const QRegularExpression numberElement(
        u"<(text|tolerance|multiplier)>-?([0-9]+(\\.[0-9]+)?)</"_s);
    for (auto match = numberElement.globalMatch(QString::fromStdString(xml)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        QString digits = found.captured(2);
        digits.remove(u'.');
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        while (digits.endsWith(u'0'))
            digits.chop(1);
        QVERIFY2(digits.size() <= 10, qPrintable(found.captured(0)));
    }
    const QList<Question> questions = readBack(xml);
    QCOMPARE(questions.size(), Tasks * Count);
    const QString root = u"$course$/Тальмера — %1, код 77/"_s.arg(fromUtf8(made.topic->name));
    for (int place = 0; place < Tasks; ++place)
        for (int variant = 0; variant < Count; ++variant) {
            const Question& question = questions[place * Count + variant];
            const PracticeTask& task = made.variants[std::size_t(variant)][std::size_t(place)];
            QCOMPARE(question.category, root + u"Задача %1"_s.arg(place + 1, 2, 10, QChar(u'0')));
            QCOMPARE(question.name, u"Варіант %1, задача %2"_s.arg(variant + 1).arg(place + 1));
            QCOMPARE(question.tags, QStringList { u"Варіант %1"_s.arg(variant + 1) });
            QVERIFY(question.text.contains(fromUtf8(task.text).toHtmlEscaped()));
            QVERIFY(!question.text.contains(QChar(0x2060)));
            QVERIFY(question.feedback.startsWith(u"<p><b>Дано:</b></p>"_s));
            // The page's answer: "Q = 75 600 Дж = 75,6 кДж", its first amount at least.
            QString answer = fromUtf8(physics::AnswerText(task));
            answer = answer.mid(answer.indexOf(QRegularExpression(u"[=≈] "_s)) + 2);
            answer = answer.left(answer.indexOf(QRegularExpression(u"[\u00A0 ][=≈] "_s)));
            QVERIFY2(question.feedback.contains(u"<p><b>Відповідь: "_s)
                    && question.feedback.contains(answer.remove(QChar(0x2060)).toHtmlEscaped()),
                qPrintable(question.feedback));
            // The field's unit first, then the page's others with their multipliers.
            QCOMPARE(question.units.isEmpty(), task.unit.empty());
            QCOMPARE(question.units.size(), question.multipliers.size());
            if (!task.unit.empty()) {
                QCOMPARE(question.units.front(), fromUtf8(task.unit));
                QCOMPARE(question.multipliers.front(), 1.0);
            }
            // Moodle grades as the program judges: the right answer, and in each other unit;
            // every slip's value (its own words); the roundings taken and the one too coarse.
            const auto agree = [&](double typed, const QString& program, double multiplier = 1) {
                const Answer& moodle = graded(question, typed, multiplier);
                const QString said = program.trimmed().remove(QChar(0x2060));
                QVERIFY2(moodle.feedback == said
                        && moodle.fraction == (said.startsWith(u"Правильно"_s) ? u"100"_s : u"0"_s),
                    qPrintable(QString::number(typed, 'g', 17) + u" | "_s + moodle.feedback
                        + u" | "_s + said));
            };
            const QString right = fromUtf8(physics::Verdict(task, task.answer));
            QVERIFY(right.startsWith(u"Правильно! "_s));
            agree(task.answer, right);
            for (qsizetype unit = 1; unit < question.units.size(); ++unit)
                agree(task.answer * question.multipliers[unit], right, question.multipliers[unit]);
            const std::vector<physics::Slip> slips = physics::Slips(task);
            for (const physics::Slip& slip : slips)
                agree(slip.value, fromUtf8(physics::Verdict(task, slip.value)));
            const physics::RightAnswers taken = physics::RightOf(task);
            for (std::size_t at = 0; at < taken.roundings.size(); ++at)
                agree(
                    taken.roundings[at], fromUtf8(physics::RightSaid(task, taken.roundingOf[at])));
            // The program's table's answer: right, said so.
            if (taken.values.size() > 1)
                agree(
                    taken.values[1].first, fromUtf8(physics::Verdict(task, taken.values[1].first)));
            if (taken.tooCoarse) {
                const QString coarse = fromUtf8(physics::Verdict(task, *taken.tooCoarse));
                QVERIFY2(coarse.startsWith(u"Округлено забагато"_s), qPrintable(coarse));
                agree(*taken.tooCoarse, coarse);
            }
            // No two slips' intervals meet, nor a slip's a right answer's (a rounding taken, or
            // one too coarse, exact, is said as it stands before them).
            const auto interval = [](const Answer& answer) {
                return answer.text != u"*"_s
                    && (answer.feedback.startsWith(u"Неправильно"_s) || answer.tolerance > 0);
            };
            for (const Answer& one : question.answers)
                for (const Answer& another : question.answers)
                    if (&one != &another && interval(one) && interval(another))
                        QVERIFY2(std::fabs(one.text.toDouble() - another.text.toDouble())
                                    > one.tolerance + another.tolerance
                                || (one.fraction == u"100"_s && another.fraction == u"100"_s),
                            qPrintable(one.text + u" "_s + another.text));
            const Answer& other = question.answers.back();
            QCOMPARE(other.text, u"*"_s);
            QCOMPARE(other.fraction, u"0"_s);
        }
}

void VariantsTest::moodleKeepsTheTextsMarkup()
{
    // Marks that mean something to XML or HTML in a statement, and the end of a CDATA section,
    // come out as the text they are.
    ClassVariants made = physics::MakeVariants(topic("heating"), 5, 1, 3);
    made.variants[0][0].text = "a < b & c ]]> d \"e\"";
    const std::string xml = physics::MoodleXml(made);
    // Numbers as the program writes them: no residue of a double («3.55271e-15»), no exponent.
    QVERIFY(!QString::fromStdString(xml).contains(QRegularExpression(u"<text>-?[0-9.]+e"_s)));
    QVERIFY(!QString::fromStdString(xml).contains(QRegularExpression(u"<tolerance>-?[0-9.]+e"_s)));
    const QList<Question> questions = readBack(xml);
    QCOMPARE(questions.size(), 5);
    QVERIFY2(questions[0].text.startsWith(u"<p>a &lt; b &amp; c ]]&gt; d &quot;e&quot;</p>"_s),
        qPrintable(questions[0].text));
}

void VariantsTest::moodleFileIsWellFormedForXmllint()
{
    const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
    if (xmllint.isEmpty())
        QSKIP("xmllint (libxml2-utils) is not installed");
    // Removes the folder when destroyed. It is declared before the file and the process, so it
    // outlives both.
    QTemporaryDir folder;
    const QString file = folder.filePath(u"variants.xml"_s);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(
        physics::MoodleXml(physics::MakeVariants(topic("all"), 10, 3, 5))));
    // Flushes what QFile has buffered, so that xmllint reads the whole file.
    out.close();
    QProcess lint;
    lint.start(xmllint, { u"--noout"_s, file });
    // Also false if the program could not be started. The exit code means something only once it
    // has finished.
    QVERIFY(lint.waitForFinished(60000));
    QCOMPARE(lint.exitCode(), 0);
    // With --noout the document is not printed, and a warning fails the test even when the exit
    // code is 0.
    QCOMPARE(lint.readAllStandardError(), QByteArray());
}

void VariantsTest::sheetHasAPageForEachVariantThenTheKey()
{
    // Twelve variants: a page each, then the key on two pages, ten variants and two, each a row
    // of the grid with every task's answer.
    ClassVariants made = physics::MakeVariants(topic("balance"), 5, 12, 42);
    made.variants[1][2].text = "a < b & c";
    const QString html = fromUtf8(physics::VariantsHtml(made));
    // Well formed (as XML once its line breaks are closed), every mark of the statement's text as
    // the text it is.
    QXmlStreamReader reader(u"<html>"_s
        + QString(html).replace(u"&nbsp;"_s, u"\u00A0"_s).replace(u"<br>"_s, u"<br/>"_s)
        + u"</html>"_s);
    QStringList headings;
    QStringList items;
    QStringList answers;
    int rows = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const bool breaks = reader.attributes().value(u"style"_s) == u"page-break-before: always"_s;
        if (reader.name() == u"h2"_s || reader.name() == u"h3"_s)
            headings << (breaks ? u"/"_s : QString()) + reader.readElementText();
        else if (reader.name() == u"li"_s)
            items << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (reader.name() == u"tr"_s)
            ++rows;
        else if (reader.name() == u"b"_s)
            answers << reader.readElementText();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QStringList expected;
    for (int number = 1; number <= 12; ++number)
        expected << (number > 1 ? u"/"_s : QString()) + fromUtf8(physics::VariantTitle(number));
    expected << u"/Відповіді"_s << u"/Відповіді"_s;
    QCOMPARE(headings, expected);
    QCOMPARE(items.size(), 60);
    QCOMPARE(items[7], u"a < b & c"_s);
    QCOMPARE(items[0], fromUtf8(made.variants[0][0].text));
    QCOMPARE(rows, 12 + 2); // a row a variant, and a head on each page
    const QString first = fromUtf8(physics::TextbookNumber(
        physics::page::Answered(made.variants[0][0].answer, made.variants[0][0].sought).number));
    QVERIFY2(answers.contains(first), qPrintable(answers.join(u" | "_s)));
    QVERIFY(html.contains(u"Код варіантів: 42."_s));
    QCOMPARE(fromUtf8(physics::VariantsFileName(made, "pdf")),
        u"Варіанти. Теплова рівновага. Код 42.pdf"_s);
}

// No application object is created; waitForFinished blocks by itself and needs no event loop.
QTEST_APPLESS_MAIN(VariantsTest)
#include "tst_variants.moc"
