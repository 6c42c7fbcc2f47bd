// SPDX-License-Identifier: MIT
// Practice tasks: what the generator sets, read back from its text as a pupil reads it, and
// how an answer is judged.

#include "physics/physics.h"

#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <set>

using namespace Qt::StringLiterals;
using physics::PracticeTask;
using physics::Quantity;

Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(std::size_t)

namespace {
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The values a pupil writes under «Дано» from the text: each number with its unit, in SI.
struct Read {
    QList<double> temperatures; // °C, in the order the text gives them
    QList<double> masses; // kg
    QList<double> heats; // J
};

Read readNumbers(const QString& text)
{
    static const QRegularExpression amount(
        u"(−?\\d[\\d\u00A0]*(?:,\\d+)?)\u00A0(г|кг|°C|Дж|кДж|МДж)(?![\\w/])"_s);
    Read read;
    for (const QRegularExpressionMatch& match : amount.globalMatch(text)) {
        QString digits = match.captured(1);
        digits.remove(QChar(0x00A0)).replace(u'−', u'-').replace(u',', u'.');
        bool ok = false;
        const double number = digits.toDouble(&ok);
        if (!ok)
            continue;
        const QString unit = match.captured(2);
        if (unit == u"°C"_s)
            read.temperatures << number;
        else if (unit == u"г"_s)
            read.masses << number / 1000;
        else if (unit == u"кг"_s)
            read.masses << number;
        else
            read.heats << number * (unit == u"МДж"_s ? 1e6 : unit == u"кДж"_s ? 1e3 : 1);
    }
    return read;
}

// The substances whose body the text names, in any of the cases the texts use, as whole words.
QList<std::size_t> namedSubstances(const QString& text)
{
    static const QList<QRegularExpression> bodies = [] {
        QList<QRegularExpression> all;
        for (const physics::tdani& substance : physics::SubstanceTable) {
            const physics::Body& body = substance.body;
            QStringList forms;
            for (const std::string_view form : { body.nominative, body.genitive, body.dative })
                forms << QRegularExpression::escape(fromUtf8(form));
            all << QRegularExpression(u"(?<![\\w-])("_s + forms.join(u'|') + u")(?![\\w-])"_s,
                QRegularExpression::CaseInsensitiveOption);
        }
        return all;
    }();
    QList<std::size_t> named;
    for (std::size_t row = 0; row < physics::SubstanceTable.size(); ++row)
        if (text.contains(bodies[qsizetype(row)]))
            named << row;
    return named;
}

double member(const physics::Given& given, Quantity quantity)
{
    return given.*physics::Member(quantity);
}

constexpr int Seeds = 2000;
} // namespace

class PracticeTest : public QObject {
    Q_OBJECT
private slots:
    void substanceCases_data();
    void substanceCases();
    void rangesKeepTheState_data();
    void rangesKeepTheState();
    void tasksReadBackAsSet_data();
    void tasksReadBackAsSet();
    void nextTaskIsNeverTheSame();
    void sameSeedSameTasks();
    void sheetMixesTheQuantities();
    void verdict_data();
    void verdict();
    void solutionConvertsTheGivenUnits();
};

void PracticeTest::substanceCases_data()
{
    QTest::addColumn<std::size_t>("row");
    for (std::size_t row = 0; row < physics::SubstanceTable.size(); ++row)
        QTest::newRow(std::string(physics::SubstanceTable[row].Name).c_str()) << row;
}

void PracticeTest::substanceCases()
{
    // The body of each substance as the texts name it: «Яка маса мідної деталі…»,
    // «…передати мідній деталі…», «Мідній деталі масою…». An adjective agrees with its noun in
    // gender and case; the forms of one body name no other.
    QFETCH(std::size_t, row);
    const physics::Body& body = physics::SubstanceTable[row].body;
    const QStringList nominative = fromUtf8(body.nominative).split(u' ');
    const QStringList genitive = fromUtf8(body.genitive).split(u' ');
    const QStringList dative = fromUtf8(body.dative).split(u' ');
    QCOMPARE(genitive.size(), nominative.size());
    QCOMPARE(dative.size(), nominative.size());
    const QString first = nominative.front();
    const bool feminine = body.gender == physics::Gender::Feminine;
    if (nominative.size() == 2 && first.endsWith(u"а"_s)) {
        QVERIFY(feminine);
        QVERIFY(genitive.front().endsWith(u"ої"_s));
        QVERIFY(dative.front().endsWith(u"ій"_s));
    } else if (nominative.size() == 2 && first.endsWith(u"ий"_s)) {
        QVERIFY(!feminine);
        QVERIFY(genitive.front().endsWith(u"ого"_s));
        QVERIFY(dative.front().endsWith(u"ому"_s));
    } else if (first == u"шматок"_s) {
        QVERIFY(!feminine);
        QCOMPARE(genitive.front(), u"шматка"_s);
        QCOMPARE(dative.front(), u"шматку"_s);
    }
    for (std::size_t other = 0; other < physics::SubstanceTable.size(); ++other) {
        if (other == row)
            continue;
        const physics::Body& theirs = physics::SubstanceTable[other].body;
        for (const std::string_view form : { body.nominative, body.genitive, body.dative })
            QVERIFY(form != theirs.nominative && form != theirs.genitive && form != theirs.dative);
    }
}

void PracticeTest::rangesKeepTheState_data()
{
    // Where each substance changes its state, °C (school reference tables): a liquid freezes
    // and boils; a solid melts, or softens, chars or crumbles first. None: no such limit.
    QTest::addColumn<double>("freezes");
    QTest::addColumn<double>("changes");
    const double None = qQNaN();
    const struct {
        const char* name;
        double freezes;
        double changes;
    } rows[] = {
        { "Алюміній", None, 660 },
        { "Бензин", -60, 35 }, // its lightest part boils first
        { "Бетон", None, 500 }, // loses its water
        { "Вода", 0, 100 },
        { "Гас", -40, 150 },
        { "Гліцерин", 18, 290 },
        { "Дерево", None, 200 }, // chars
        { "Залізо", None, 1538 },
        { "Латунь", None, 900 },
        { "Лід", None, 0 },
        { "Мідь", None, 1085 },
        { "Нафталін", None, 80 },
        { "Нікель", None, 1455 },
        { "Олово", 13, 232 }, // below 13 °C white tin crumbles into grey
        { "Парафін", None, 50 },
        { "Полівінілхлорид", None, 80 }, // softens
        { "Ртуть", -39, 357 },
        { "Свинець", None, 327 },
        { "Скло", None, 600 }, // softens
        { "Смола", None, 70 }, // softens
        { "Спирт", -114, 78 },
        { "Срібло", None, 962 },
        { "Сталь", None, 1400 },
        { "Фарфор", None, 1500 },
        { "Фреон-12", -158, -30 },
        { "Цегла", None, 1000 },
        { "Цинк", None, 420 },
        { "Чавун", None, 1150 },
    };
    QCOMPARE(std::size(rows), physics::SubstanceTable.size());
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.freezes << row.changes;
}

void PracticeTest::rangesKeepTheState()
{
    QFETCH(double, freezes);
    QFETCH(double, changes);
    const auto row = std::find_if(physics::SubstanceTable.begin(), physics::SubstanceTable.end(),
        [](const physics::tdani& substance) {
            return fromUtf8(substance.Name) == QString::fromUtf8(QTest::currentDataTag());
        });
    QVERIFY(row != physics::SubstanceTable.end());
    const physics::tdani& use = *row;
    QVERIFY(use.lowest > -273.15);
    QVERIFY(use.highest - use.lowest >= 10); // room for a task
    if (!qIsNaN(freezes))
        QVERIFY(use.lowest >= freezes);
    // Water is heated up to its boiling point; anything else stays short of its change, and a
    // solid that melts above 100 °C stays below four fifths of its melting point.
    if (QTest::currentDataTag() == "Вода"_ba)
        QCOMPARE(use.highest, 100);
    else
        QVERIFY(use.highest < changes);
    if (qIsNaN(freezes) && changes > 100)
        QVERIFY(use.highest <= 0.8 * changes);
    QVERIFY(use.body.lightest > 0 && use.body.lightest < use.body.heaviest);
}

void PracticeTest::tasksReadBackAsSet_data()
{
    QTest::addColumn<Quantity>("sought");
    QTest::newRow("Q") << Quantity::Q;
    QTest::newRow("m") << Quantity::m;
    QTest::newRow("c") << Quantity::c;
    QTest::newRow("t1") << Quantity::t1;
    QTest::newRow("t2") << Quantity::t2;
}

void PracticeTest::tasksReadBackAsSet()
{
    // Over many seeds: the numbers printed in the text, with c from the table of the substance
    // the text names, give the task's answer; the temperatures stay where the substance keeps
    // its state.
    QFETCH(Quantity, sought);
    for (int seed = 0; seed < Seeds; ++seed) {
        physics::TaskGenerator generator(std::uint64_t(seed) * 7919);
        const PracticeTask task = generator.next(sought);
        const QString text = fromUtf8(task.text);
        const auto context = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                qWarning().noquote() << "seed" << seed << text;
        });
        QCOMPARE(task.sought, sought);
        QVERIFY(text.endsWith(u'?') || text.endsWith(u'.'));
        QVERIFY(text.front().isUpper());

        const physics::tdani& use = physics::SubstanceTable[task.substance];
        // Heated only, within the range, in whole degrees; no negative mass.
        QVERIFY(task.given.t1 >= use.lowest);
        QVERIFY(task.given.t2 <= use.highest);
        QVERIFY(task.given.t2 - task.given.t1 >= 5);
        QCOMPARE(task.given.t1, std::round(task.given.t1));
        QCOMPARE(task.given.t2, std::round(task.given.t2));
        QVERIFY(task.given.m * 1000 >= use.body.lightest - 1e-9);
        QVERIFY(task.given.m * 1000 <= use.body.heaviest + 1e-9);
        QCOMPARE(task.given.c, double(physics::SubstanceTable[task.substance].C));

        // What the pupil reads: the sought value is not in the text, the others are.
        const Read read = readNumbers(text);
        physics::Given given;
        const QList<std::size_t> named = namedSubstances(text);
        if (sought == Quantity::c) {
            QVERIFY2(named.isEmpty(), "the substance of a sought c is not named");
        } else {
            QCOMPARE(named, QList<std::size_t> { task.substance });
            given.c = physics::SubstanceTable[named.front()].C;
        }
        QCOMPARE(read.masses.size(), sought == Quantity::m ? 0 : 1);
        QCOMPARE(read.heats.size(), sought == Quantity::Q ? 0 : 1);
        QCOMPARE(
            read.temperatures.size(), sought == Quantity::t1 || sought == Quantity::t2 ? 1 : 2);
        if (!read.masses.isEmpty())
            given.m = read.masses.front();
        if (!read.heats.isEmpty())
            given.Q = read.heats.front();
        if (sought == Quantity::t1) {
            given.t2 = read.temperatures.front();
        } else if (sought == Quantity::t2) {
            given.t1 = read.temperatures.front();
        } else {
            given.t1 = read.temperatures.at(0);
            given.t2 = read.temperatures.at(1);
        }
        const double fromText = physics::Solve(sought, given).value;
        QVERIFY(physics::IsRight(task, fromText));
        QVERIFY(physics::IsRight(task, member(task.given, sought)));
        // The answer as printed is judged right, and it is the value the task was made from.
        const QString printed = fromUtf8(physics::AnswerText(task));
        QString number = printed.section(u" = "_s, 1).section(u' ', 0, -2);
        const double typed
            = physics::ReadNumber(number.remove(QChar(0x00A0)).replace(u'−', u'-').toStdString());
        QVERIFY(physics::IsRight(task, typed));
        QVERIFY(std::fabs(typed - member(task.given, sought))
            <= 1e-9 * std::fabs(member(task.given, sought)) + 1e-9);
        QVERIFY(fromUtf8(physics::AnswerText(task))
                    .startsWith(fromUtf8(physics::Describe(sought).symbol)));
        // The conversions the solution shows are of values the text writes so.
        // A textbook's numbers: no more than two places in the larger units of heat.
        for (const physics::Stated& stated : task.stated) {
            QVERIFY(text.contains(fromUtf8(stated.text).replace(u' ', QChar(0x00A0))));
            if (stated.quantity == Quantity::Q)
                QVERIFY(!fromUtf8(stated.text).contains(QRegularExpression(u",\\d{3}"_s)));
        }
    }
}

void PracticeTest::nextTaskIsNeverTheSame()
{
    physics::TaskGenerator generator(42);
    std::string before;
    for (int count = 0; count < 5 * Seeds; ++count) {
        const PracticeTask task = generator.next();
        QVERIFY(task.text != before);
        before = task.text;
    }
}

void PracticeTest::sameSeedSameTasks()
{
    physics::TaskGenerator first(2026);
    physics::TaskGenerator second(2026);
    physics::TaskGenerator other(2027);
    bool differs = false;
    for (int count = 0; count < 20; ++count) {
        const PracticeTask task = first.next();
        const PracticeTask again = second.next();
        QCOMPARE(again.text, task.text);
        QCOMPARE(again.answer, task.answer);
        differs = differs || other.next().text != task.text;
    }
    QVERIFY(differs);
}

void PracticeTest::sheetMixesTheQuantities()
{
    for (int seed = 0; seed < Seeds / 10; ++seed) {
        physics::TaskGenerator generator { std::uint64_t(seed) };
        const std::vector<PracticeTask> sheet = generator.sheet();
        QCOMPARE(sheet.size(), std::size_t(10));
        std::map<Quantity, int> perQuantity;
        std::set<std::string> texts;
        for (const PracticeTask& task : sheet) {
            ++perQuantity[task.sought];
            texts.insert(task.text);
        }
        QCOMPARE(texts.size(), sheet.size());
        for (const auto& [quantity, count] : perQuantity)
            QCOMPARE(count, 2);
        QCOMPARE(perQuantity.size(), std::size_t(5));
    }
}

void PracticeTest::verdict_data()
{
    // A task with t₁ = 20 °C, t₂ = 70 °C; the sought value is `answer`.
    QTest::addColumn<Quantity>("sought");
    QTest::addColumn<double>("answer");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("said"); // how the verdict begins
    const QString right = u"Правильно! "_s;
    const QString wrong = u"Неправильно. Перевірте обчислення"_s;
    QTest::newRow("Q exact") << Quantity::Q << 57000.0 << 57000.0
                             << right + u"Q = 57\u00A0000 Дж."_s;
    QTest::newRow("Q within 1 %") << Quantity::Q << 57000.0 << 57500.0 << right;
    QTest::newRow("Q beyond 1 %") << Quantity::Q << 57000.0 << 57600.0 << wrong;
    QTest::newRow("Q in kJ") << Quantity::Q << 57000.0 << 57.0
                             << u"Неправильно: схоже, це кілоджоулі"_s;
    QTest::newRow("Q with the wrong sign")
        << Quantity::Q << 57000.0 << -57000.0 << u"Неправильно: перевірте знак"_s;
    QTest::newRow("m in grams") << Quantity::m << 0.2 << 200.0 << u"Неправильно: схоже, це грами"_s;
    QTest::newRow("m a little under") << Quantity::m << 0.25 << 0.248 << right + u"m = 0,25 кг."_s;
    QTest::newRow("c rounded") << Quantity::c << 4200.0 << 4190.0 << right;
    QTest::newRow("c far off") << Quantity::c << 4200.0 << 4000.0 << wrong;
    QTest::newRow("t1 within half a degree") << Quantity::t1 << 20.0 << 20.4 << right;
    QTest::newRow("t1 beyond half a degree") << Quantity::t1 << 20.0 << 20.6 << wrong;
    QTest::newRow("t1 the change only")
        << Quantity::t1 << 20.0 << 50.0 << u"Неправильно: це зміна температури"_s;
    QTest::newRow("t1 added instead of taken away")
        << Quantity::t1 << 20.0 << 120.0 << u"Неправильно: тіло нагрівалося"_s;
    QTest::newRow("t2 the change only")
        << Quantity::t2 << 70.0 << 50.0 << u"Неправильно: це зміна температури"_s;
    QTest::newRow("t2 exact") << Quantity::t2 << 70.0 << 70.0 << right + u"t₂ = 70 °C."_s;
    QTest::newRow("a slip that is no number") << Quantity::Q << 57000.0 << qQNaN() << wrong;
}

void PracticeTest::verdict()
{
    QFETCH(Quantity, sought);
    QFETCH(double, answer);
    QFETCH(double, typed);
    QFETCH(QString, said);
    PracticeTask task {};
    task.sought = sought;
    task.given = { 57000, 0.2, 4200, 20, 70 };
    task.answer = answer;
    const QString verdict = fromUtf8(physics::Verdict(task, typed));
    QVERIFY2(verdict.startsWith(said), qPrintable(verdict));
    QCOMPARE(physics::IsRight(task, typed), said.startsWith(u"Правильно"_s));
}

void PracticeTest::solutionConvertsTheGivenUnits()
{
    // «Визначте питому теплоємність речовини, якщо для нагрівання 500 г її від 20 °C до 40 °C
    // знадобилося 4,6 кДж теплоти.»
    PracticeTask task {};
    task.sought = Quantity::c;
    task.substance = 22; // steel
    task.given = { 4600, 0.5, 460, 20, 40 };
    task.answer = 460;
    task.stated = { { Quantity::m, "500 г" }, { Quantity::Q, "4,6 кДж" } };
    const QString page = fromUtf8(physics::PlainText(physics::TaskSolution(task)));
    QCOMPARE(page,
        u"Дано:\n"
        "Q = 4,6 кДж = 4600 Дж\n"
        "m = 500 г = 0,5 кг\n"
        "t₁ = 20 °C\n"
        "t₂ = 40 °C\n"
        "Знайти: c — ?\n"
        "Розв'язання:\n"
        "c = Q / (m·(t₂ − t₁))\n"
        "t₂ − t₁ = 40 °C − 20 °C = 20 °C\n"
        "c = 4600 Дж / (0,5 кг · 20 °C) = 460 Дж/(кг·°C)\n"
        "Відповідь: c = 460 Дж/(кг·°C).\n"
        "Найближчі за питомою теплоємністю речовини в таблиці: Залізо, Нікель, Сталь — 460 "
        "Дж/(кг·°C)."_s);
}

QTEST_APPLESS_MAIN(PracticeTest)
#include "tst_practice.moc"
