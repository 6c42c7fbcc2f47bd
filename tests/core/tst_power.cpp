// SPDX-License-Identifier: MIT
// A heater of known power heating water with no losses, Q = P·t = c·m·Δt: solved for each of
// its quantities, read back, failing with its causes; and the practice tasks of it, whose pages
// and slips come from the same solver.

#include "pages.h"
#include "physics/physics.h"
#include "tasks/tasks.h"

#include <QtTest>

#include <cmath>
#include <limits>

using physics::CalculationErrorKind;
using physics::PowerHeatingGiven;
using physics::Quantity;
using physics::Term;

Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(PowerHeatingGiven)
Q_DECLARE_METATYPE(Term)

namespace {
constexpr int None = -1; // no failure

double& valueOf(PowerHeatingGiven& given, Quantity quantity)
{
    switch (quantity) {
    case Quantity::time:
        return given.time;
    case Quantity::Dt:
        return given.Dt;
    default:
        return given.m;
    }
}
} // namespace

class TestPower : public QObject {
    Q_OBJECT
private slots:
    void solve_data();
    void solve();
    void tasksOfTheKind();
};

void TestPower::solve_data()
{
    QTest::addColumn<Quantity>("sought");
    QTest::addColumn<PowerHeatingGiven>("given"); // P, t, c, m, Δt
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind"); // CalculationErrorKind, or None
    QTest::addColumn<Term>("cause");

    // A kettle of 2000 W heats 1,5 kg of water by 80 °C in 252 s: 504 000 J.
    const PowerHeatingGiven kettle { 2000, 252, 4200, 1.5, 80 };
    QTest::newRow("Q") << Quantity::Q << kettle << 504000.0 << None << Term::None;
    QTest::newRow("time") << Quantity::time << kettle << 252.0 << None << Term::None;
    QTest::newRow("Dt") << Quantity::Dt << kettle << 80.0 << None << Term::None;
    QTest::newRow("m") << Quantity::m << kettle << 1.5 << None << Term::None;
    QTest::newRow("no power") << Quantity::time << PowerHeatingGiven { 0, 0, 4200, 1, 10 } << 0.0
                              << int(CalculationErrorKind::DivisionByZero) << Term::P;
    QTest::newRow("no mass") << Quantity::Dt << PowerHeatingGiven { 100, 60, 4200, 0, 0 } << 0.0
                             << int(CalculationErrorKind::DivisionByZero) << Term::m;
    QTest::newRow("no change") << Quantity::m << PowerHeatingGiven { 100, 60, 4200, 0, 0 } << 0.0
                               << int(CalculationErrorKind::DivisionByZero) << Term::Dt;
    QTest::newRow("water that cools") << Quantity::m << PowerHeatingGiven { 100, 60, 4200, 0, -5 }
                                      << 0.0 << int(CalculationErrorKind::Impossible) << Term::Dt;
    QTest::newRow("a negative time") << Quantity::Q << PowerHeatingGiven { 100, -60, 0, 0, 0 }
                                     << 0.0 << int(CalculationErrorKind::Impossible) << Term::time;
}

void TestPower::solve()
{
    QFETCH(Quantity, sought);
    QFETCH(PowerHeatingGiven, given);
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(Term, cause);
    if (sought != Quantity::Q)
        valueOf(given, sought) = std::numeric_limits<double>::quiet_NaN(); // not read
    if (kind != None) {
        pages::failsWith([&] { physics::SolvePowerHeating(sought, given); }, kind, cause, 0);
        return;
    }
    const physics::PowerHeatingSolution solution = physics::SolvePowerHeating(sought, given);
    QCOMPARE(solution.value, value);
    // The heat given is the heat taken in, and each quantity is found again from the others.
    const PowerHeatingGiven& all = solution.all;
    QCOMPARE(solution.Q, all.P * all.time);
    QVERIFY(std::fabs(solution.Q - all.c * all.m * all.Dt) <= 1e-9 * solution.Q);
    for (const Quantity other : { Quantity::time, Quantity::Dt, Quantity::m }) {
        PowerHeatingGiven again = all;
        const double expected = valueOf(again, other);
        valueOf(again, other) = 0;
        QVERIFY(std::fabs(physics::SolvePowerHeating(other, again).value - expected)
            <= 1e-12 * expected);
    }
}

void TestPower::tasksOfTheKind()
{
    // The tasks of the kind, each in its own topic: the answer its slips take as right is the
    // one its page ends with, and a slip of its own is said.
    const physics::Topic* topic = physics::FindTopic("power");
    QVERIFY(topic);
    QCOMPARE(physics::KindsOf(*topic), std::vector<physics::TaskKind> { physics::TaskKind::Power });
    int inverse = 0;
    int change = 0;
    for (int seed = 0; seed < 40; ++seed) {
        for (const Quantity sought : physics::Describe(physics::TaskKind::Power).sought) {
            const physics::PracticeTask task = physics::TaskGenerator(std::uint64_t(seed))
                                                   .make(physics::TaskKind::Power, sought);
            QVERIFY(physics::IsRight(task, task.answer));
            QVERIFY(!physics::IsRight(task, task.answer * 1.2));
            for (const physics::Slip& slip : physics::Slips(task)) {
                inverse += slip.kind == physics::SlipKind::Inverse;
                change += slip.kind == physics::SlipKind::ForgottenChange;
                QVERIFY2(physics::Verdict(task, slip.value).starts_with("Неправильно. Схоже"),
                    task.text.c_str());
            }
        }
    }
    QVERIFY(inverse > 0 && change > 0);
}

QTEST_APPLESS_MAIN(TestPower)
#include "tst_power.moc"
