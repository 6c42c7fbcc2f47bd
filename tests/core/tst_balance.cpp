// SPDX-License-Identifier: MIT
// The heat balance of two or three bodies: solved for θ and for each body's m, c and t, every
// solution read back by solving for the others; the failures with their causes and reasons; the
// worked page as a pupil writes it.

#include "controls/text.h"
#include "pages.h"
#include "pages/pages.h"
#include "physics/physics.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using physics::BalanceBody;
using physics::BalanceGiven;
using physics::CalculationError;
using physics::CalculationErrorKind;
using physics::Quantity;
using physics::Sought;
using physics::Term;

Q_DECLARE_METATYPE(Sought)
Q_DECLARE_METATYPE(BalanceGiven)
Q_DECLARE_METATYPE(CalculationErrorKind)
Q_DECLARE_METATYPE(Term)

namespace {
constexpr int None = -1; // no failure

using controls::fromUtf8;

std::size_t row(const char* name) { return physics::RowOf(*physics::FindSubstance(name)); }

// Water at 20 °C and water at 80 °C, 40 kg and 60 kg: the bath of the problem books.
const BalanceGiven bath { { { 4200, 40, 20 }, { 4200, 60, 80 } }, 56 };
// An aluminium calorimeter and its water at 20 °C, a copper cylinder from boiling water.
const BalanceGiven calorimeter { { { 900, 0.1, 20 }, { 4200, 0.2, 20 }, { 380, 0.15, 100 } }, 25 };

double& valueOf(BalanceGiven& given, Sought sought)
{
    if (sought.quantity == Quantity::theta)
        return given.theta;
    BalanceBody& body = given.bodies[std::size_t(sought.body - 1)];
    return sought.quantity == Quantity::m ? body.m
        : sought.quantity == Quantity::c  ? body.c
                                          : body.t;
}
} // namespace

class TestBalance : public QObject {
    Q_OBJECT

private slots:
    void solve_data();
    void solve();
    void notAQuantityOfTheBalance();
    void reason_data();
    void reason();
    void page_data();
    void page();
    void remark_data();
    void remark();
    void bodiesAreNamedFromTheTable();
};

void TestBalance::solve_data()
{
    QTest::addColumn<Sought>("sought");
    QTest::addColumn<BalanceGiven>("given");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind"); // the failure's CalculationErrorKind, or None
    QTest::addColumn<Term>("cause");
    QTest::addColumn<int>("body"); // whose the cause is

    const auto solves = [](const char* name, Sought sought, BalanceGiven given, double value) {
        QTest::newRow(name) << sought << given << value << None << Term::None << 0;
    };
    const auto fails = [](const char* name, Sought sought, BalanceGiven given,
                           CalculationErrorKind kind, Term cause, int body) {
        QTest::newRow(name) << sought << given << 0.0 << int(kind) << cause << body;
    };
    const Sought theta { Quantity::theta };
    solves("θ of the bath", theta, bath, 56.0);
    solves("θ of the calorimeter", theta, calorimeter, 24300.0 / 987);
    solves("θ below zero", theta, { { { 2100, 1, -40 }, { 2100, 1, -10 } } }, -25.0);
    solves("m of the hot water", { Quantity::m, 2 }, bath, 60.0);
    solves("m of the cold water", { Quantity::m, 1 }, bath, 40.0);
    solves(
        "m of the water in the calorimeter", { Quantity::m, 2 }, calorimeter, 3825.0 / (4200 * 5));
    solves("c of the cylinder", { Quantity::c, 3 }, calorimeter, 4650.0 / (0.15 * 75));
    solves("c of the cold water", { Quantity::c, 1 }, bath, 4200.0);
    solves("t of the cylinder", { Quantity::t1, 3 }, calorimeter, 25 + 4650.0 / 57);
    solves("t of the cold water", { Quantity::t1, 1 }, bath, 20.0);
    solves("t of a body the others give nothing", { Quantity::t1, 2 },
        { { { 4200, 1, 30 }, { 380, 1, 0 } }, 30 }, 30.0);

    // A body of no mass takes no part in an exchange: a given mass is above zero, as the table
    // of quantities has it, and large enough to count beside the others'.
    fails("θ, the second body of no mass", theta, { { { 4200, 1, 20 }, { 380, 0, 100 } } },
        CalculationErrorKind::Impossible, Term::m, 2);
    fails("θ, a mass of minus zero", theta, { { { 4200, 1, 20 }, { 380, -0.0, 100 } } },
        CalculationErrorKind::Impossible, Term::m, 2);
    fails("θ, a mass too small to count", theta, { { { 4200, 1e-320, 20 }, { 380, 1, 100 } } },
        CalculationErrorKind::Impossible, Term::m, 1);
    fails("θ, no masses", theta, { { { 4200, 0, 20 }, { 380, 0, 100 } } },
        CalculationErrorKind::Impossible, Term::m, 1);
    fails("c, no mass", { Quantity::c, 2 }, { { { 4200, 1, 20 }, { 0, 0, 100 } }, 30 },
        CalculationErrorKind::Impossible, Term::m, 2);
    fails("t, no mass", { Quantity::t1, 1 }, { { { 4200, 0, 0 }, { 380, 1, 100 } }, 30 },
        CalculationErrorKind::Impossible, Term::m, 1);
    // Above 10³⁰⁸ a given value is too large, whichever bound it has below.
    fails("θ, a mass above 10³⁰⁸", theta, { { { 4200, 1.5e308, 20 }, { 380, 1, 100 } } },
        CalculationErrorKind::TooLarge, Term::m, 1);
    fails("θ, a temperature above 10³⁰⁸", theta, { { { 4200, 1, 20 }, { 380, 1, 1.5e308 } } },
        CalculationErrorKind::TooLarge, Term::t1, 2);
    // Zero divisors, named by their first zero factor as the page writes the formula.
    fails("m, θ equal to the body's t", { Quantity::m, 2 },
        { { { 4200, 1, 20 }, { 380, 0, 50 } }, 50 }, CalculationErrorKind::DivisionByZero,
        Term::BodyDifference, 2);
    fails("m, no substance", { Quantity::m, 2 }, { { { 4200, 1, 20 }, { 0, 0, 100 } }, 30 },
        CalculationErrorKind::DivisionByZero, Term::c, 2);
    fails("m, no substance and θ at its t: c is named first", { Quantity::m, 2 },
        { { { 4200, 1, 20 }, { 0, 0, 30 } }, 30 }, CalculationErrorKind::DivisionByZero, Term::c,
        2);
    fails("t, c and m too small for a double", { Quantity::t1, 1 },
        { { { 1e-200, 1e-200, 0 }, { 380, 1, 100 } }, 30 }, CalculationErrorKind::DivisionByZero,
        Term::ProductOfGiven, 0);
    // No exchange without losses ends there.
    fails("m, θ above both", { Quantity::m, 2 }, { { { 4200, 1, 20 }, { 380, 0, 100 } }, 120 },
        CalculationErrorKind::Impossible, Term::theta, 0);
    fails("m, θ below both", { Quantity::m, 1 }, { { { 4200, 0, 20 }, { 380, 1, 100 } }, 10 },
        CalculationErrorKind::Impossible, Term::theta, 0);
    fails("m, θ at the other's t: a body of no mass", { Quantity::m, 2 },
        { { { 4200, 1, 20 }, { 380, 0, 100 } }, 20 }, CalculationErrorKind::Impossible, Term::theta,
        0);
    fails("m, θ between them but the others take in more than they could give", { Quantity::m, 1 },
        { { { 4200, 0, 20 }, { 4200, 10, 22 }, { 380, 0.1, 30 } }, 25 },
        CalculationErrorKind::Impossible, Term::theta, 0);
    fails("c, θ above both", { Quantity::c, 1 }, { { { 0, 1, 20 }, { 380, 1, 100 } }, 150 },
        CalculationErrorKind::Impossible, Term::theta, 0);
    // Values no body has.
    fails("θ, a negative mass", theta, { { { 4200, -1, 20 }, { 380, 1, 100 } } },
        CalculationErrorKind::Impossible, Term::m, 1);
    fails("θ, below absolute zero", theta, { { { 4200, 1, 20 }, { 380, 1, -300 } } },
        CalculationErrorKind::Impossible, Term::t1, 2);
    fails("m, θ below absolute zero", { Quantity::m, 1 },
        { { { 4200, 0, 20 }, { 380, 1, 100 } }, -274 }, CalculationErrorKind::Impossible,
        Term::theta, 0);
    fails("t found below absolute zero", { Quantity::t1, 2 },
        { { { 4200, 1, 20 }, { 4200, 0.001, 0 } }, -200 }, CalculationErrorKind::Impossible,
        Term::t1, 2);
    // Beyond the double range.
    fails("θ, masses too large", theta, { { { 4200, 1e305, 20 }, { 380, 1, 100 } } },
        CalculationErrorKind::Overflow, Term::CapacitySum, 0);
    fails("t, a heat too large", { Quantity::t1, 2 },
        { { { 4200, 1e305, 20 }, { 380, 1, 0 } }, 30 }, CalculationErrorKind::Overflow, Term::Q, 1);
}

void TestBalance::solve()
{
    QFETCH(Sought, sought);
    QFETCH(BalanceGiven, given);
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(Term, cause);
    QFETCH(int, body);
    // The sought value is not read: whatever stands in its place.
    valueOf(given, sought) = std::numeric_limits<double>::quiet_NaN();
    if (kind != None) {
        pages::failsWith([&] { physics::SolveBalance(sought, given); }, kind, cause, body);
        return;
    }
    const physics::BalanceSolution solution = physics::SolveBalance(sought, given);
    QCOMPARE(solution.value, value);
    QCOMPARE(valueOf(const_cast<BalanceGiven&>(solution.all), sought), value);
    // The bodies that were colder take in as much heat as the hotter ones give off.
    double taken = 0;
    double sum = 0;
    QCOMPARE(solution.heats.size(), solution.all.bodies.size());
    for (std::size_t at = 0; at < solution.heats.size(); ++at) {
        const BalanceBody& one = solution.all.bodies[at];
        QCOMPARE(solution.heats[at], one.c * one.m * (solution.all.theta - one.t));
        taken += std::max(0.0, solution.heats[at]);
        sum += solution.heats[at];
    }
    QVERIFY2(std::abs(sum) <= 1e-9 * std::max(1.0, taken), qPrintable(QString::number(sum)));
    // Read back: every other value of the bodies found again from the rest.
    std::vector<Sought> others { { Quantity::theta } };
    for (int number = 1; number <= int(given.bodies.size()); ++number)
        for (const Quantity quantity : { Quantity::m, Quantity::c, Quantity::t1 })
            others.push_back({ quantity, number });
    for (const Sought other : others) {
        BalanceGiven all = solution.all;
        const double expected = valueOf(all, other);
        if (other.quantity != Quantity::theta) {
            const BalanceBody& one = all.bodies[std::size_t(other.body - 1)];
            if (one.m == 0 || one.c == 0)
                continue; // a body of no mass: nothing to find it by
            if (other.quantity != Quantity::t1 && one.t == all.theta)
                continue; // a body that exchanges nothing: any mass will do
        }
        valueOf(all, other) = 0;
        const double found = physics::SolveBalance(other, all).value;
        QVERIFY2(std::abs(found - expected) <= 1e-9 * std::max(1.0, std::abs(expected)),
            qPrintable(QStringLiteral("%1 of body %2: %3, not %4")
                           .arg(int(other.quantity))
                           .arg(other.body)
                           .arg(found, 0, 'g', 17)
                           .arg(expected, 0, 'g', 17)));
    }
}

void TestBalance::notAQuantityOfTheBalance()
{
    const auto refused = [](Sought sought, const BalanceGiven& given) {
        try {
            physics::SolveBalance(sought, given);
        } catch (const std::invalid_argument&) {
            return true;
        }
        return false;
    };
    QVERIFY(refused({ Quantity::theta }, { { { 4200, 1, 20 } } }));
    QVERIFY(
        refused({ Quantity::theta }, { { { 1, 1, 1 }, { 1, 1, 1 }, { 1, 1, 1 }, { 1, 1, 1 } } }));
    QVERIFY(refused({ Quantity::q }, bath));
    QVERIFY(refused({ Quantity::m, 3 }, bath));
    QVERIFY(refused({ Quantity::m, 0 }, bath));
    QVERIFY(refused({ Quantity::theta, 1 }, bath));
    QVERIFY(!refused({ Quantity::m, 2 }, bath));
}

void TestBalance::reason_data()
{
    QTest::addColumn<CalculationErrorKind>("kind");
    QTest::addColumn<Term>("cause");
    QTest::addColumn<int>("body");
    QTest::addColumn<QString>("line");

    const auto byZero = CalculationErrorKind::DivisionByZero;
    const auto impossible = CalculationErrorKind::Impossible;
    QTest::newRow("θ equal to t₂") << byZero << Term::BodyDifference << 2
                                   << u"Різниця температур θ − t₂ дорівнює нулю, а ділити на нуль "
                                      "не можна. Перевірте θ і t₂."_s;
    QTest::newRow("no substance for the first body")
        << byZero << Term::c << 1
        << u"Питома теплоємність c₁ дорівнює нулю, а ділити на нуль не можна. Оберіть речовину "
           "першого тіла."_s;
    QTest::newRow("no mass of the third") << byZero << Term::m << 3
                                          << u"Маса m₃ дорівнює нулю, а ділити на нуль не можна. "
                                             "Перевірте m₃."_s;
    QTest::newRow("no masses") << byZero << Term::CapacitySum << 0
                               << u"Сума добутків c·m усіх тіл дорівнює нулю, а ділити на нуль не "
                                  "можна. Перевірте маси тіл."_s;
    QTest::newRow("a product too small")
        << byZero << Term::ProductOfGiven << 0
        << u"Добуток даних величин такий малий, що під час обчислення стає нулем, а ділити на "
           "нуль не можна. Перевірте введені дані."_s;
    QTest::newRow("masses too large")
        << CalculationErrorKind::Overflow << Term::CapacitySum << 0
        << u"Сума добутків c·m усіх тіл завелика: програма обчислює лише з числами до "
           "1,8·10³⁰⁸. Перевірте введені дані."_s;
    QTest::newRow("θ beyond the bodies' temperatures")
        << impossible << Term::theta << 0
        << u"Без втрат теплоти гарячіші тіла віддають стільки теплоти, скільки отримують "
           "холодніші, тож спільна кінцева температура θ лежить між їхніми початковими "
           "температурами; за цих даних такої рівноваги бути не може. Перевірте θ, маси й "
           "температури тіл."_s;
    QTest::newRow("a negative mass") << impossible << Term::m << 2
                                     << u"Неможливе значення m₂. Маса тіла може бути лише "
                                        "додатною: перевірте знаки в умові задачі."_s;
    QTest::newRow("below absolute zero")
        << impossible << Term::t1 << 1
        << u"Неможливе значення t₁. Температура не може бути нижчою за абсолютний нуль "
           "(−273,15\u00A0°C): перевірте умову задачі."_s;
    QTest::newRow("an efficiency above 100 %")
        << impossible << Term::eta << 0
        << u"Коефіцієнт корисної дії не може бути від'ємним або більшим за 100\u00A0%: у "
           u"будь-якому "
           "нагрівнику частина теплоти втрачається. Перевірте введені дані."_s;
    QTest::newRow("a body that cools") << impossible << Term::Dt << 0
                                       << u"Паливо, згоряючи, нагріває тіло: зміна його "
                                          "температури Δt не може бути від'ємною. Перевірте "
                                          "температури тіла."_s;
}

void TestBalance::reason()
{
    QFETCH(CalculationErrorKind, kind);
    QFETCH(Term, cause);
    QFETCH(int, body);
    QFETCH(QString, line);
    const CalculationError failure(kind, cause, body);
    QCOMPARE(fromUtf8(physics::Reason(failure)), line);
    if (kind == CalculationErrorKind::Impossible)
        QCOMPARE(QString::fromUtf8(failure.what()), u"За таких даних задача не має розв'язку"_s);
}

void TestBalance::page_data()
{
    QTest::addColumn<Sought>("sought");
    QTest::addColumn<BalanceGiven>("given");
    QTest::addColumn<QStringList>("names"); // what the page calls each body
    QTest::addColumn<QList<int>>("substances"); // their rows, or None
    QTest::addColumn<QStringList>("lines"); // "~" a no-break space
    QTest::addColumn<QString>("roles"); // a letter a line, as pages::roles() writes them

    const int water = int(row("Вода"));
    const int copper = int(row("Мідь"));
    const int aluminium = int(row("Алюміній"));
    QTest::newRow("θ of the bath")
        << Sought { Quantity::theta } << bath
        << QStringList { u"холодна вода"_s, u"гаряча вода"_s } << QList<int> { water, water }
        << QStringList {
               u"Дано:"_s,
               u"m₁ = 40~кг"_s,
               u"t₁ = 20~°C"_s,
               u"c₁ = 4200~Дж/(кг·°C) (вода)"_s,
               u"m₂ = 60~кг"_s,
               u"t₂ = 80~°C"_s,
               u"c₂ = 4200~Дж/(кг·°C) (вода)"_s,
               u"Знайти: θ — ?"_s,
               u"Розв'язання:"_s,
               u"Q₁ = c₁·m₁·(θ − t₁) — кількість теплоти, яку отримує холодна вода;"_s,
               u"Q₂ = c₂·m₂·(t₂ − θ) — кількість теплоти, яку віддає гаряча вода."_s,
               u"Втрат теплоти немає, тому Q₁ = Q₂:"_s,
               u"c₁·m₁·(θ − t₁) = c₂·m₂·(t₂ − θ), звідки"_s,
               u"θ = (c₁·m₁·t₁ + c₂·m₂·t₂) / (c₁·m₁ + c₂·m₂)."_s,
               u"c₁·m₁ = 4200~Дж/(кг·°C) · 40~кг = 168~000~Дж/°C;"_s,
               u"c₂·m₂ = 4200~Дж/(кг·°C) · 60~кг = 252~000~Дж/°C;"_s,
               u"θ = (168~000~Дж/°C · 20~°C + 252~000~Дж/°C · 80~°C) / (168~000~Дж/°C + "
               "252~000~Дж/°C) = 23~520~000~Дж / 420~000~Дж/°C = 56~°C."_s,
               u"Перевірка: Q₁ = 4200~Дж/(кг·°C) · 40~кг · (56~°C~−~20~°C) = 6~048~000~Дж; "
               "Q₂ = 4200~Дж/(кг·°C) · 60~кг · (80~°C~−~56~°C) = 6~048~000~Дж."_s,
               u"Відповідь: θ = 56~°C."_s,
           }
        << u"HGGGGGGSHFFFFFCCCCA"_s;
    QTest::newRow("m of a copper cylinder, in grams too")
        << Sought { Quantity::m, 2 } << BalanceGiven { { { 4200, 0.2, 20 }, { 380, 0, 100 } }, 25 }
        << QStringList { u"вода"_s, u"мідний циліндр"_s } << QList<int> { water, copper }
        << QStringList {
               u"Дано:"_s,
               u"m₁ = 0,2~кг"_s,
               u"t₁ = 20~°C"_s,
               u"c₁ = 4200~Дж/(кг·°C) (вода)"_s,
               u"t₂ = 100~°C"_s,
               u"c₂ = 380~Дж/(кг·°C) (мідь)"_s,
               u"θ = 25~°C"_s,
               u"Знайти: m₂ — ?"_s,
               u"Розв'язання:"_s,
               u"Q₁ = c₁·m₁·(θ − t₁) — кількість теплоти, яку отримує вода;"_s,
               u"Q₂ = c₂·m₂·(t₂ − θ) — кількість теплоти, яку віддає мідний циліндр."_s,
               u"Втрат теплоти немає, тому Q₁ = Q₂:"_s,
               u"c₁·m₁·(θ − t₁) = c₂·m₂·(t₂ − θ)."_s,
               u"Звідки Q₂ = Q₁ і m₂ = Q₂ / (c₂·(t₂ − θ))."_s,
               u"Q₁ = 4200~Дж/(кг·°C) · 0,2~кг · (25~°C~−~20~°C) = 4200~Дж;"_s,
               u"Q₂ = Q₁ = 4200~Дж;"_s,
               u"m₂ = 4200~Дж / (380~Дж/(кг·°C) · (100~°C~−~25~°C)) ≈ 0,147~кг."_s,
               u"Відповідь: m₂ ≈ 0,147~кг = 147~г."_s,
           }
        << u"HGGGGGGSHFFFFFCCCA"_s;
    QTest::newRow("c of the cylinder in a calorimeter, and what it may be")
        << Sought { Quantity::c, 3 } << calorimeter
        << QStringList { u"калориметр"_s, u"вода"_s, u"циліндр"_s }
        << QList<int> { aluminium, water, None }
        << QStringList {
               u"Дано:"_s,
               u"m₁ = 0,1~кг"_s,
               u"t₁ = 20~°C"_s,
               u"c₁ = 900~Дж/(кг·°C) (алюміній)"_s,
               u"m₂ = 0,2~кг"_s,
               u"t₂ = 20~°C"_s,
               u"c₂ = 4200~Дж/(кг·°C) (вода)"_s,
               u"m₃ = 0,15~кг"_s,
               u"t₃ = 100~°C"_s,
               u"θ = 25~°C"_s,
               u"Знайти: c₃ — ?"_s,
               u"Розв'язання:"_s,
               u"Q₁ = c₁·m₁·(θ − t₁) — кількість теплоти, яку отримує калориметр;"_s,
               u"Q₂ = c₂·m₂·(θ − t₂) — кількість теплоти, яку отримує вода;"_s,
               u"Q₃ = c₃·m₃·(t₃ − θ) — кількість теплоти, яку віддає циліндр."_s,
               u"Втрат теплоти немає, тому Q₁ + Q₂ = Q₃:"_s,
               u"c₁·m₁·(θ − t₁) + c₂·m₂·(θ − t₂) = c₃·m₃·(t₃ − θ)."_s,
               u"Звідки Q₃ = Q₁ + Q₂ і c₃ = Q₃ / (m₃·(t₃ − θ))."_s,
               u"Q₁ = 900~Дж/(кг·°C) · 0,1~кг · (25~°C~−~20~°C) = 450~Дж;"_s,
               u"Q₂ = 4200~Дж/(кг·°C) · 0,2~кг · (25~°C~−~20~°C) = 4200~Дж;"_s,
               u"Q₃ = Q₁ + Q₂ = 450~Дж + 4200~Дж = 4650~Дж;"_s,
               u"c₃ = 4650~Дж / (0,15~кг · (100~°C~−~25~°C)) ≈ 413~Дж/(кг·°C)."_s,
               u"Відповідь: c₃ ≈ 413~Дж/(кг·°C)."_s,
               u"Найближча за питомою теплоємністю речовина в таблиці: мідь — 380~Дж/(кг·°C)."_s,
           }
        << u"HGGGGGGGGGSHFFFFFFCCCCAN"_s;
    // Unnamed bodies are numbered; a body colder than θ whose start is sought takes heat in.
    QTest::newRow("t of the water in the calorimeter, below zero")
        << Sought { Quantity::t1, 2 } << BalanceGiven { { { 900, 0.1, 20 }, { 4200, 0.2, 0 } }, 5 }
        << QStringList {} << QList<int> {}
        << QStringList {
               u"Дано:"_s,
               u"m₁ = 0,1~кг"_s,
               u"t₁ = 20~°C"_s,
               u"c₁ = 900~Дж/(кг·°C)"_s,
               u"m₂ = 0,2~кг"_s,
               u"c₂ = 4200~Дж/(кг·°C)"_s,
               u"θ = 5~°C"_s,
               u"Знайти: t₂ — ?"_s,
               u"Розв'язання:"_s,
               u"Q₁ = c₁·m₁·(t₁ − θ) — кількість теплоти, яку віддає перше тіло;"_s,
               u"Q₂ = c₂·m₂·(θ − t₂) — кількість теплоти, яку отримує друге тіло."_s,
               u"Втрат теплоти немає, тому Q₂ = Q₁:"_s,
               u"c₂·m₂·(θ − t₂) = c₁·m₁·(t₁ − θ)."_s,
               u"Звідки Q₂ = Q₁ і t₂ = θ − Q₂ / (c₂·m₂)."_s,
               u"Q₁ = 900~Дж/(кг·°C) · 0,1~кг · (20~°C~−~5~°C) = 1350~Дж;"_s,
               u"Q₂ = Q₁ = 1350~Дж;"_s,
               u"t₂ = 5~°C − 1350~Дж / (4200~Дж/(кг·°C) · 0,2~кг) ≈ 5~°C − 1,61~°C ≈ 3,39~°C."_s,
               u"Відповідь: t₂ ≈ 3,39~°C."_s,
           }
        << u"HGGGGGGSHFFFFFCCCA"_s;
}

void TestBalance::page()
{
    QFETCH(Sought, sought);
    QFETCH(BalanceGiven, given);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, substances);
    QFETCH(QStringList, lines);
    std::vector<physics::BodyWords> words;
    for (qsizetype at = 0; at < names.size(); ++at)
        words.push_back({ names.at(at).toStdString(),
            substances.at(at) == None
                ? std::nullopt
                : std::optional<std::size_t>(std::size_t(substances.at(at))) });
    const auto page = physics::BalancePage(physics::SolveBalance(sought, given), words);
    QFETCH(QString, roles);
    QCOMPARE(pages::texts(page), pages::written(lines));
    QCOMPARE(pages::roles(page), roles);
}

void TestBalance::remark_data()
{
    QTest::addColumn<BalanceGiven>("given");
    QTest::addColumn<QList<int>>("substances");
    QTest::addColumn<QString>("remark"); // empty: none

    const int water = int(row("Вода"));
    const int ice = int(row("Лід"));
    const int iron = int(row("Залізо"));
    QTest::newRow("water mixed") << bath << QList<int> { water, water } << QString();
    QTest::newRow("water above boiling")
        << BalanceGiven { { { 4200, 1, 20 }, { 4200, 1, 120 } } } << QList<int> { water, water }
        << u"Вода кипить при 100 °C: гарячішою вона була б парою, а цей розрахунок не враховує "
           "пароутворення."_s;
    QTest::newRow("water cooled below freezing by cold iron")
        << BalanceGiven { { { 4200, 0.1, 1 }, { 460, 10, -30 } } } << QList<int> { water, iron }
        << u"Вода замерзає при 0 °C: холоднішою вона була б льодом, а цей розрахунок не враховує "
           "тверднення."_s;
    QTest::newRow("ice in warm water")
        << BalanceGiven { { { 2100, 1, -10 }, { 4200, 1, 50 } } } << QList<int> { ice, water }
        << u"Лід тане при 0 °C: теплішим він був би водою, а цей розрахунок не враховує "
           "плавлення."_s;
    QTest::newRow("iron and ice, all below zero")
        << BalanceGiven { { { 2100, 1, -10 }, { 460, 1, -2 } } } << QList<int> { ice, iron }
        << QString();
}

void TestBalance::remark()
{
    QFETCH(BalanceGiven, given);
    QFETCH(QList<int>, substances);
    QFETCH(QString, remark);
    std::vector<physics::BodyWords> words;
    for (const int substance : substances)
        words.push_back({ {}, std::size_t(substance) });
    const auto page
        = physics::BalancePage(physics::SolveBalance({ Quantity::theta }, given), words);
    QStringList remarks;
    for (const physics::SolutionLine& line : page)
        if (line.role == physics::LineRole::Remark)
            remarks << fromUtf8(line.text);
    QCOMPARE(remarks, remark.isEmpty() ? QStringList() : QStringList { remark });
}

void TestBalance::bodiesAreNamedFromTheTable()
{
    // Symbols with the body's number, the table's name and unit.
    QCOMPARE(fromUtf8(physics::IndexedSymbol(Quantity::m, 2)), u"m₂"_s);
    QCOMPARE(fromUtf8(physics::IndexedSymbol(Quantity::t1, 3)), u"t₃"_s);
    QCOMPARE(fromUtf8(physics::IndexedSymbol(Quantity::t2, 1)), u"t₁"_s);
    QCOMPARE(fromUtf8(physics::IndexedSymbol(Quantity::theta, 0)), u"θ"_s);
    QCOMPARE(fromUtf8(physics::IndexedSymbol(Term::Difference, 1)), QString());
    QCOMPARE(fromUtf8(physics::DescriptionOf(Quantity::m, physics::OfBody(2))),
        u"Маса другого тіла, кг"_s);
    QCOMPARE(fromUtf8(physics::DescriptionOf(Quantity::t1, physics::OfBody(1))),
        u"Початкова температура першого тіла, °C"_s);
    QCOMPARE(fromUtf8(physics::NameOf(Quantity::m, "палива")), u"маса палива"_s);
    // An empty entry names the field with the body's number.
    QCOMPARE(QString::fromUtf8(
                 physics::EntryError("", physics::EntryError::Reason::Missing, Term::m, 2).what()),
        u"Не введено значення m₂"_s);
    // Names from the tables set inside a sentence.
    QCOMPARE(fromUtf8(physics::InLowerCase("Вода")), u"вода"_s);
    QCOMPARE(fromUtf8(physics::InLowerCase("Ґрунт")), u"ґрунт"_s);
    QCOMPARE(fromUtf8(physics::InLowerCase("Їжак")), u"їжак"_s);
    QCOMPARE(fromUtf8(physics::InLowerCase("Єнот")), u"єнот"_s);
    QCOMPARE(fromUtf8(physics::InLowerCase("Фреон-12")), u"фреон-12"_s);
    QCOMPARE(fromUtf8(physics::InLowerCase("θ")), u"θ"_s);
}

QTEST_GUILESS_MAIN(TestBalance)
#include "tst_balance.moc"
