// SPDX-License-Identifier: MIT
// Fuel: the table of heats of combustion, Q = q·m, and a heater whose fuel heats a body with an
// efficiency η; each solved for every quantity, read back, failing with its causes, and the
// worked pages.

#include "controls/text.h"
#include "pages.h"
#include "pages/pages.h"
#include "physics/physics.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using physics::BurningGiven;
using physics::CalculationErrorKind;
using physics::HeaterGiven;
using physics::Quantity;
using physics::Sought;
using physics::Term;

Q_DECLARE_METATYPE(Sought)
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(BurningGiven)
Q_DECLARE_METATYPE(HeaterGiven)
Q_DECLARE_METATYPE(Term)

namespace {
constexpr int None = -1; // no failure

using controls::fromUtf8;

std::size_t fuel(const char* name) { return physics::RowOf(*physics::FindFuel(name)); }

double& valueOf(HeaterGiven& given, Sought sought)
{
    switch (sought.quantity) {
    case Quantity::eta:
        return given.eta;
    case Quantity::q:
        return given.q;
    case Quantity::Dt:
        return given.Dt;
    default:
        return sought.body == 1 ? given.m : given.fuel;
    }
}

double& valueOf(BurningGiven& given, Quantity quantity)
{
    return quantity == Quantity::Q ? given.Q : quantity == Quantity::q ? given.q : given.m;
}

// A kettle of 2 kg of water heated from 20 °C to 100 °C on a spirit burner of 30 %.
const HeaterGiven burner { 4200, 2, 80, 27e6, 0.672e6 / 0.3 / 27e6, 30 };
} // namespace

class TestCombustion : public QObject {
    Q_OBJECT

private slots:
    void fuelTable();
    void burning_data();
    void burning();
    void heater_data();
    void heater();
    void uncheckedLimits_data();
    void uncheckedLimits();
    void burningPage();
    void heaterPage_data();
    void heaterPage();
};

void TestCombustion::fuelTable()
{
    // The fuels of a school table, each once, in the alphabetical order a picker lists them.
    QStringList names;
    for (const physics::Fuel& row : physics::FuelTable) {
        names << fromUtf8(row.name);
        QVERIFY(row.q > 0);
        QVERIFY(!row.genitive.empty());
        QCOMPARE(physics::FindFuel(row.name), &row);
        QCOMPARE(&physics::FuelTable[physics::RowOf(row)], &row);
    }
    for (const char* name : { "Дрова сухі", "Торф", "Кам'яне вугілля", "Деревне вугілля", "Спирт",
             "Гас", "Бензин", "Дизельне пальне", "Природний газ", "Водень" })
        QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    QStringList sorted = names;
    const QCollator ukrainian(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    std::sort(sorted.begin(), sorted.end(), ukrainian);
    QCOMPARE(names, sorted);
    QCOMPARE(names.removeDuplicates(), 0);
    QVERIFY(!physics::FindFuel("Вода"));
    // A few values the problem books use all the time, in J/kg.
    QCOMPARE(physics::FindFuel("Спирт")->q, 27e6);
    QCOMPARE(physics::FindFuel("Природний газ")->q, 44e6);
    QCOMPARE(physics::FindFuel("Водень")->q, 120e6);
    QCOMPARE(physics::FindFuel("Дрова сухі")->q, 10e6);
}

void TestCombustion::burning_data()
{
    QTest::addColumn<Quantity>("sought");
    QTest::addColumn<BurningGiven>("given"); // Q, q, m
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind"); // CalculationErrorKind, or None
    QTest::addColumn<Term>("cause");

    QTest::newRow("Q of 5 kg of wood")
        << Quantity::Q << BurningGiven { 0, 10e6, 5 } << 50e6 << None << Term::None;
    QTest::newRow("m of gas for 100 MJ")
        << Quantity::m << BurningGiven { 100e6, 44e6, 0 } << 100e6 / 44e6 << None << Term::None;
    QTest::newRow("q from a burnt mass")
        << Quantity::q << BurningGiven { 13.5e6, 0, 0.5 } << 27e6 << None << Term::None;
    QTest::newRow("m, no q") << Quantity::m << BurningGiven { 1e6, 0, 0 } << 0.0
                             << int(CalculationErrorKind::DivisionByZero) << Term::q;
    QTest::newRow("q, no mass") << Quantity::q << BurningGiven { 1e6, 0, 0 } << 0.0
                                << int(CalculationErrorKind::DivisionByZero) << Term::m;
    QTest::newRow("Q, a negative mass") << Quantity::Q << BurningGiven { 0, 10e6, -1 } << 0.0
                                        << int(CalculationErrorKind::Impossible) << Term::m;
    QTest::newRow("m, a heat taken in") << Quantity::m << BurningGiven { -1e6, 10e6, 0 } << 0.0
                                        << int(CalculationErrorKind::Impossible) << Term::m;
    QTest::newRow("Q too large") << Quantity::Q << BurningGiven { 0, 1e200, 1e200 } << 0.0
                                 << int(CalculationErrorKind::Overflow) << Term::Q;
}

void TestCombustion::burning()
{
    QFETCH(Quantity, sought);
    QFETCH(BurningGiven, given);
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(Term, cause);
    valueOf(given, sought) = std::numeric_limits<double>::quiet_NaN(); // not read
    if (kind != None) {
        pages::failsWith([&] { physics::SolveBurning(sought, given); }, kind, cause, 0);
        return;
    }
    const physics::BurningSolution solution = physics::SolveBurning(sought, given);
    QCOMPARE(solution.value, value);
    QCOMPARE(solution.all.Q, solution.all.q * solution.all.m);
    for (const Quantity other : { Quantity::Q, Quantity::q, Quantity::m }) {
        BurningGiven all = solution.all;
        const double expected = valueOf(all, other);
        valueOf(all, other) = 0;
        QCOMPARE(physics::SolveBurning(other, all).value, expected);
    }
    bool refused = false;
    try {
        physics::SolveBurning(Quantity::eta, given);
    } catch (const std::invalid_argument&) {
        refused = true;
    }
    QVERIFY(refused);
}

void TestCombustion::heater_data()
{
    QTest::addColumn<Sought>("sought");
    QTest::addColumn<HeaterGiven>("given"); // c, m₁, Δt, q, m₂, η
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind"); // CalculationErrorKind, or None
    QTest::addColumn<Term>("cause");
    QTest::addColumn<int>("body");

    const auto solves = [](const char* name, Sought sought, HeaterGiven given, double value) {
        QTest::newRow(name) << sought << given << value << None << Term::None << 0;
    };
    const auto fails = [](const char* name, Sought sought, HeaterGiven given,
                           CalculationErrorKind kind, Term cause, int body) {
        QTest::newRow(name) << sought << given << 0.0 << int(kind) << cause << body;
    };
    const auto eta = Sought { Quantity::eta };
    const auto q = Sought { Quantity::q };
    const auto body = Sought { Quantity::m, 1 };
    const auto fuel = Sought { Quantity::m, 2 };
    const auto change = Sought { Quantity::Dt };
    solves("η of the burner", eta, burner, 30.0);
    solves("spirit burnt", fuel, burner, 0.672e6 / 0.3 / 27e6);
    solves("q of the spirit", q, burner, 27e6);
    solves("water heated", body, burner, 2.0);
    solves("Δt of the water", change, burner, 80.0);
    solves("with no losses, gas burnt", fuel, { 4200, 3, 80, 44e6, 0, 100 }, 1.008e6 / 44e6);
    solves("all of it taken in", eta, { 4200, 1, 10, 42e3, 1, 0 }, 100.0);
    // Zero divisors named as the formula writes them: Q₁ / (q·m₂), Q₂ / q, Q₁ / (c·Δt) …
    fails("η, no fuel burnt", eta, { 4200, 1, 10, 27e6, 0, 0 },
        CalculationErrorKind::DivisionByZero, Term::m, 2);
    fails(
        "η, no q", eta, { 4200, 1, 10, 0, 1, 0 }, CalculationErrorKind::DivisionByZero, Term::q, 0);
    fails("η, neither q nor fuel: q is named first", eta, { 4200, 1, 10, 0, 0, 0 },
        CalculationErrorKind::DivisionByZero, Term::q, 0);
    fails("m₂, no efficiency", fuel, { 4200, 1, 10, 27e6, 0, 0 },
        CalculationErrorKind::DivisionByZero, Term::eta, 0);
    fails("m₂, no q", fuel, { 4200, 1, 10, 0, 0, 30 }, CalculationErrorKind::DivisionByZero,
        Term::q, 0);
    fails("q, no fuel burnt", q, { 4200, 1, 10, 0, 0, 30 }, CalculationErrorKind::DivisionByZero,
        Term::m, 2);
    fails("m₁, not heated", body, { 4200, 0, 0, 27e6, 1, 30 }, CalculationErrorKind::DivisionByZero,
        Term::Dt, 0);
    fails("m₁, no substance", body, { 0, 0, 10, 27e6, 1, 30 }, CalculationErrorKind::DivisionByZero,
        Term::c, 0);
    fails("Δt, no body", change, { 4200, 0, 0, 27e6, 1, 30 }, CalculationErrorKind::DivisionByZero,
        Term::m, 1);
    // What no heater does.
    fails("η found above 100 %", eta, { 4200, 10, 80, 27e6, 0.1, 0 },
        CalculationErrorKind::Impossible, Term::eta, 0);
    fails("η given above 100 %", fuel, { 4200, 1, 80, 27e6, 0, 120 },
        CalculationErrorKind::Impossible, Term::eta, 0);
    fails("a negative η", fuel, { 4200, 1, 80, 27e6, 0, -5 }, CalculationErrorKind::Impossible,
        Term::eta, 0);
    fails("the body cools", fuel, { 4200, 1, -10, 27e6, 0, 30 }, CalculationErrorKind::Impossible,
        Term::Dt, 0);
    fails("a negative mass of fuel", eta, { 4200, 1, 10, 27e6, -1, 0 },
        CalculationErrorKind::Impossible, Term::m, 2);
    fails("a negative q", eta, { 4200, 1, 10, -27e6, 1, 0 }, CalculationErrorKind::Impossible,
        Term::q, 0);
    fails("a heat too large", eta, { 4200, 1e300, 1e10, 27e6, 1, 0 },
        CalculationErrorKind::Overflow, Term::Q, 1);
}

void TestCombustion::heater()
{
    QFETCH(Sought, sought);
    QFETCH(HeaterGiven, given);
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(Term, cause);
    QFETCH(int, body);
    valueOf(given, sought) = std::numeric_limits<double>::quiet_NaN(); // not read
    if (kind != None) {
        pages::failsWith([&] { physics::SolveHeater(sought, given); }, kind, cause, body);
        return;
    }
    const physics::HeaterSolution solution = physics::SolveHeater(sought, given);
    const auto near = [](double a, double b) {
        return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
    };
    QVERIFY2(near(solution.value, value), qPrintable(QString::number(solution.value, 'g', 17)));
    const HeaterGiven& all = solution.all;
    QVERIFY(near(solution.useful, all.c * all.m * all.Dt));
    QVERIFY(near(solution.total, all.q * all.fuel));
    QVERIFY(near(solution.useful, all.eta / 100 * solution.total));
    // Read back: each of the others found again from the rest.
    for (const Sought other : { Sought { Quantity::eta }, Sought { Quantity::q },
             Sought { Quantity::m, 1 }, Sought { Quantity::m, 2 }, Sought { Quantity::Dt } }) {
        HeaterGiven again = all;
        const double expected = valueOf(again, other);
        valueOf(again, other) = 0;
        QVERIFY(near(physics::SolveHeater(other, again).value, expected));
    }
}

void TestCombustion::uncheckedLimits_data()
{
    // What a slip in a pupil's working gives, which no real heater or fuel has: found without
    // the limits, refused with them; a zero divisor refused either way.
    QTest::addColumn<Sought>("sought");
    QTest::addColumn<HeaterGiven>("given"); // c, m₁, Δt, q, m₂, η
    QTest::addColumn<double>("value"); // without the limits; NaN: refused either way
    QTest::addColumn<int>("kind"); // with the limits
    QTest::addColumn<Term>("cause");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto fuelMass = Sought { Quantity::m, 2 };
    // η as 3000 % in place of 30 %: a hundredth of the fuel.
    QTest::newRow("efficiency over 100 %")
        << fuelMass << HeaterGiven { 4200, 2, 80, 27e6, 0, 3000 } << 0.672e6 * 100 / 3000 / 27e6
        << int(CalculationErrorKind::Impossible) << Term::eta;
    QTest::newRow("water that cools")
        << fuelMass << HeaterGiven { 4200, 2, -80, 27e6, 0, 100 } << -0.672e6 / 27e6
        << int(CalculationErrorKind::Impossible) << Term::Dt;
    QTest::newRow("q in MJ/kg, η found")
        << Sought { Quantity::eta } << HeaterGiven { 4200, 2, 80, 27, 0.1, 0 }
        << 0.672e6 / (27 * 0.1) * 100 << int(CalculationErrorKind::Impossible) << Term::eta;
    QTest::newRow("no fuel burnt")
        << Sought { Quantity::eta } << HeaterGiven { 4200, 2, 80, 27e6, 0, 0 } << nan
        << int(CalculationErrorKind::DivisionByZero) << Term::m;
}

void TestCombustion::uncheckedLimits()
{
    QFETCH(Sought, sought);
    QFETCH(HeaterGiven, given);
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(Term, cause);
    pages::failsWith(
        [&] { physics::SolveHeater(sought, given); }, kind, cause, cause == Term::m ? 2 : 0);
    if (std::isnan(value)) {
        pages::failsWith([&] { physics::SolveHeater(sought, given, physics::Limits::Unchecked); },
            kind, cause, 2);
        return;
    }
    const double found = physics::SolveHeater(sought, given, physics::Limits::Unchecked).value;
    QVERIFY2(
        std::fabs(found - value) <= 1e-12 * std::fabs(value), qPrintable(QString::number(found)));
}

void TestCombustion::burningPage()
{
    const auto page = [](Quantity sought, BurningGiven given, const char* name,
                          std::vector<physics::WrittenAs> written = {}) {
        return pages::texts(
            physics::BurningPage(physics::SolveBurning(sought, given), fuel(name), written));
    };
    QCOMPARE(page(Quantity::Q, { 0, 10e6, 5 }, "Дрова сухі"),
        pages::written({
            u"Дано:"_s,
            u"m = 5~кг"_s,
            u"q = 10~МДж/кг = 10~000~000~Дж/кг (дрова сухі)"_s,
            u"Знайти: Q — ?"_s,
            u"Розв'язання:"_s,
            u"Q = q·m"_s,
            u"Q = 10~000~000~Дж/кг · 5~кг = 50~000~000~Дж."_s,
            u"Відповідь: Q = 50~000~000~Дж = 50~МДж."_s,
        }));
    // A heat given in megajoules is converted in "Дано:"; a mass rounded to three digits.
    QCOMPARE(page(Quantity::m, { 100e6, 44e6, 0 }, "Природний газ",
                 { { { Quantity::Q }, "100\u00A0МДж" } }),
        pages::written({
            u"Дано:"_s,
            u"q = 44~МДж/кг = 44~000~000~Дж/кг (природний газ)"_s,
            u"Q = 100~МДж = 100~000~000~Дж"_s,
            u"Знайти: m — ?"_s,
            u"Розв'язання:"_s,
            u"Q = q·m, звідки m = Q / q."_s,
            u"m = 100~000~000~Дж / 44~000~000~Дж/кг ≈ 2,27~кг."_s,
            u"Відповідь: m ≈ 2,27~кг."_s,
        }));
    QCOMPARE(page(Quantity::q, { 13.5e6, 0, 0.5 }, "Спирт").mid(5),
        pages::written({
            u"Q = q·m, звідки q = Q / m."_s,
            u"q = 13~500~000~Дж / 0,5~кг = 27~000~000~Дж/кг."_s,
            u"Відповідь: q = 27~000~000~Дж/кг = 27~МДж/кг."_s,
        }));
}

void TestCombustion::heaterPage_data()
{
    QTest::addColumn<Sought>("sought");
    QTest::addColumn<HeaterGiven>("given");
    QTest::addColumn<bool>("temperatures"); // the page is given t₁ = 20 °C
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("spirit burnt for a kettle")
        << Sought { Quantity::m, 2 } << burner << true
        << QStringList {
               u"Дано:"_s,
               u"m₁ = 2~кг"_s,
               u"c = 4200~Дж/(кг·°C) (вода)"_s,
               u"t₁ = 20~°C"_s,
               u"t₂ = 100~°C"_s,
               u"q = 27~МДж/кг = 27~000~000~Дж/кг (спирт)"_s,
               u"η = 30~%"_s,
               u"Знайти: m₂ — ?"_s,
               u"Розв'язання:"_s,
               u"Q₁ = c·m₁·(t₂ − t₁) — корисна кількість теплоти, яку отримує вода;"_s,
               u"Q₂ = q·m₂ — повна кількість теплоти, що виділяється під час згоряння спирту."_s,
               u"η = Q₁ / Q₂ · 100~%, звідки Q₂ = Q₁ · 100~% / η і m₂ = Q₂ / q."_s,
               u"t₂ − t₁ = 100~°C − 20~°C = 80~°C;"_s,
               u"Q₁ = 4200~Дж/(кг·°C) · 2~кг · 80~°C = 672~000~Дж;"_s,
               u"Q₂ = 672~000~Дж · 100~% / 30~% = 2~240~000~Дж;"_s,
               u"m₂ = 2~240~000~Дж / 27~000~000~Дж/кг ≈ 0,083~кг."_s,
               u"Відповідь: m₂ ≈ 0,083~кг = 83~г."_s,
           };
    QTest::newRow("efficiency")
        << Sought { Quantity::eta } << HeaterGiven { 4200, 2, 80, 27e6, 0.1, 0 } << true
        << QStringList {
               u"Дано:"_s,
               u"m₁ = 2~кг"_s,
               u"c = 4200~Дж/(кг·°C) (вода)"_s,
               u"t₁ = 20~°C"_s,
               u"t₂ = 100~°C"_s,
               u"q = 27~МДж/кг = 27~000~000~Дж/кг (спирт)"_s,
               u"m₂ = 0,1~кг"_s,
               u"Знайти: η — ?"_s,
               u"Розв'язання:"_s,
               u"Q₁ = c·m₁·(t₂ − t₁) — корисна кількість теплоти, яку отримує вода;"_s,
               u"Q₂ = q·m₂ — повна кількість теплоти, що виділяється під час згоряння спирту."_s,
               u"η = Q₁ / Q₂ · 100~%."_s,
               u"t₂ − t₁ = 100~°C − 20~°C = 80~°C;"_s,
               u"Q₁ = 4200~Дж/(кг·°C) · 2~кг · 80~°C = 672~000~Дж;"_s,
               u"Q₂ = 27~000~000~Дж/кг · 0,1~кг = 2~700~000~Дж;"_s,
               u"η = 672~000~Дж / 2~700~000~Дж · 100~% ≈ 24,9~%."_s,
               u"Відповідь: η ≈ 24,9~%."_s,
           };
    // No losses: η is not given, Q₁ = Q₂; the water would boil, which the page says.
    QTest::newRow("how much warmer, with no losses")
        << Sought { Quantity::Dt } << HeaterGiven { 4200, 2, 0, 27e6, 0.1, 100 } << true
        << QStringList {
               u"Дано:"_s,
               u"m₁ = 2~кг"_s,
               u"c = 4200~Дж/(кг·°C) (вода)"_s,
               u"t₁ = 20~°C"_s,
               u"q = 27~МДж/кг = 27~000~000~Дж/кг (спирт)"_s,
               u"m₂ = 0,1~кг"_s,
               u"Знайти: Δt — ?"_s,
               u"Розв'язання:"_s,
               u"Q₁ = c·m₁·(t₂ − t₁) — корисна кількість теплоти, яку отримує вода;"_s,
               u"Q₂ = q·m₂ — повна кількість теплоти, що виділяється під час згоряння спирту."_s,
               u"Втрат теплоти немає, тому Q₁ = Q₂, звідки Δt = Q₁ / (c·m₁)."_s,
               u"Q₂ = 27~000~000~Дж/кг · 0,1~кг = 2~700~000~Дж;"_s,
               u"Q₁ = Q₂ = 2~700~000~Дж;"_s,
               u"Δt = 2~700~000~Дж / (4200~Дж/(кг·°C) · 2~кг) ≈ 321,4~°C."_s,
               u"t₂ = t₁ + Δt = 20~°C + 321,4~°C ≈ 341,4~°C."_s,
               u"Відповідь: Δt ≈ 321,4~°C; t₂ ≈ 341,4~°C."_s,
               u"Вода кипить при 100 °C: гарячішою вона була б парою, а цей розрахунок не "
               "враховує пароутворення."_s,
           };
    QTest::newRow("water heated, given its change of temperature")
        << Sought { Quantity::m, 1 } << HeaterGiven { 4200, 0, 50, 27e6, 0.03, 60 } << false
        << QStringList {
               u"Дано:"_s,
               u"c = 4200~Дж/(кг·°C) (вода)"_s,
               u"Δt = 50~°C"_s,
               u"q = 27~МДж/кг = 27~000~000~Дж/кг (спирт)"_s,
               u"m₂ = 0,03~кг"_s,
               u"η = 60~%"_s,
               u"Знайти: m₁ — ?"_s,
               u"Розв'язання:"_s,
               u"Q₁ = c·m₁·Δt — корисна кількість теплоти, яку отримує вода;"_s,
               u"Q₂ = q·m₂ — повна кількість теплоти, що виділяється під час згоряння спирту."_s,
               u"η = Q₁ / Q₂ · 100~%, звідки Q₁ = η · Q₂ / 100~% і m₁ = Q₁ / (c·Δt)."_s,
               u"Q₂ = 27~000~000~Дж/кг · 0,03~кг = 810~000~Дж;"_s,
               u"Q₁ = 60~% · 810~000~Дж / 100~% = 486~000~Дж;"_s,
               u"m₁ = 486~000~Дж / (4200~Дж/(кг·°C) · 50~°C) ≈ 2,31~кг."_s,
               u"Відповідь: m₁ ≈ 2,31~кг."_s,
           };
}

void TestCombustion::heaterPage()
{
    QFETCH(Sought, sought);
    QFETCH(HeaterGiven, given);
    QFETCH(bool, temperatures);
    QFETCH(QStringList, lines);
    physics::HeaterWords words;
    words.body = "вода";
    words.substance = physics::RowOf(*physics::FindSubstance("Вода"));
    words.fuel = fuel("Спирт");
    if (temperatures)
        words.t1 = 20;
    QCOMPARE(pages::texts(physics::HeaterPage(physics::SolveHeater(sought, given), words)),
        pages::written(lines));
}

QTEST_GUILESS_MAIN(TestCombustion)
#include "tst_combustion.moc"
