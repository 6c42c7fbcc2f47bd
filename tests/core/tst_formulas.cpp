// SPDX-License-Identifier: MIT
// The five ways of solving Q = c·m·(t₂ − t₁), in one table: the worked examples, signs and
// zeros, the values computed on the way, and the kind and cause of every degenerate case.

#include "physics/physics.h"

#include <QtTest>

#include <cmath>
#include <limits>

using physics::CalculationErrorKind;
using physics::Quantity;
using physics::Term;

// Runs one solver over a table in which a row names the sought quantity, the given values and
// either the full result or the failure expected. Successful rows check the intermediate values as
// well as the answer, which pins down the order of the operations. Failing rows check the kind of
// error and the term blamed for it. The types are declared to Qt's meta-type system so that they
// can be table columns. A separate slot checks that a number too large to read is blamed on the
// quantity it was typed for.
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(CalculationErrorKind)
Q_DECLARE_METATYPE(Term)
Q_DECLARE_METATYPE(physics::Given)

namespace {
constexpr double Max = std::numeric_limits<double>::max();
// The smallest positive double: a quarter of it rounds to zero, which lets a product vanish
// although both factors are nonzero.
constexpr double Tiny = std::numeric_limits<double>::denorm_min();
constexpr int None = -1; // no substance guessed, or no failure
} // namespace

class TestFormulas : public QObject {
    Q_OBJECT

private slots:
    void solve_data();
    void solve();
    void entryOverflowNamesItsQuantity();
};

void TestFormulas::solve_data()
{
    QTest::addColumn<Quantity>("sought");
    QTest::addColumn<physics::Given>("given"); // Q, m, c, t1, t2
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("difference"); // NaN: the formula has none
    QTest::addColumn<double>("divisor");
    QTest::addColumn<double>("quotient");
    QTest::addColumn<int>("substance"); // for c
    QTest::addColumn<int>("kind"); // the failure's CalculationErrorKind, or None
    QTest::addColumn<Term>("cause");

    const double no = std::nan("");
    // Adds a row that must fail. The NaN columns are placeholders, since solve() returns before it
    // looks at them, and kind is stored as an int so that None can share the column.
    const auto fails = [no](const char* name, Quantity sought, physics::Given given,
                           CalculationErrorKind kind, Term cause) {
        QTest::newRow(name) << sought << given << no << no << no << no << None << int(kind)
                            << cause;
    };
    // The worked examples of the five windows.
    QTest::newRow("Q of water heated")
        << Quantity::Q << physics::Given { 0, 2, 4200, 20, 100 } << 672000.0 << 80.0 << no << no
        << None << None << Term::None;
    QTest::newRow("m of water") << Quantity::m << physics::Given { 672000, 0, 4200, 20, 100 } << 2.0
                                << 80.0 << 336000.0 << no << None << None << Term::None;
    // The divisor is c·m = 460 · 1 and the quotient 46000 / 460 = 100; added to t1 = 20 it gives
    // 120. No difference is formed on this path.
    QTest::newRow("t2 of iron") << Quantity::t2 << physics::Given { 46000, 1, 460, 20, 0 } << 120.0
                                << no << 460.0 << 100.0 << None << None << Term::None;
    QTest::newRow("t1 of iron") << Quantity::t1 << physics::Given { 46000, 1, 460, 0, 120 } << 20.0
                                << no << 460.0 << 100.0 << None << None << Term::None;
    QTest::newRow("c of water") << Quantity::c << physics::Given { 168000, 2, 0, 20, 40 } << 4200.0
                                << 20.0 << 40.0 << no << 3 << None << Term::None;
    // Negative results are computed like any other.
    QTest::newRow("Q of water cooled")
        << Quantity::Q << physics::Given { 0, 2, 4200, 100, 20 } << -672000.0 << -80.0 << no << no
        << None << None << Term::None;
    QTest::newRow("m negative: heat given off while heated")
        << Quantity::m << physics::Given { -8400, 0, 4200, 20, 21 } << -2.0 << 1.0 << 4200.0 << no
        << None << None << Term::None;
    QTest::newRow("t1 below zero") << Quantity::t1 << physics::Given { 42000, 1, 2100, 0, 0 }
                                   << -20.0 << no << 2100.0 << 20.0 << None << None << Term::None;
    // The nearest capacity is looked for even when the result is negative: -200 / (1 · 2) = -100,
    // and row 17 is expected.
    QTest::newRow("c negative: nearest is lead")
        << Quantity::c << physics::Given { -200, 1, 0, 0, 2 } << -100.0 << 2.0 << 2.0 << no << 17
        << None << Term::None;
    // Zeros, and the order of the operations: (c·d)·m keeps the sign of a zero.
    QTest::newRow("Q, no temperature change")
        << Quantity::Q << physics::Given { 0, 2, 4200, 20, 20 } << 0.0 << 0.0 << no << no << None
        << None << Term::None;
    // 0 · (3 - 5) is -0, and multiplying by a mass of 1 keeps the sign.
    QTest::newRow("Q, no specific heat, cooling gives -0")
        << Quantity::Q << physics::Given { 0, 1, 0, 5, 3 } << -0.0 << -2.0 << no << no << None
        << None << Term::None;
    QTest::newRow("t2, no heat") << Quantity::t2 << physics::Given { 0, 3, 900, 17, 0 } << 17.0
                                 << no << 2700.0 << 0.0 << None << None << Term::None;
    QTest::newRow("c far from every substance")
        << Quantity::c << physics::Given { 40000, 2, 0, 0, 1 } << 20000.0 << 1.0 << 2.0 << no
        << None << None << Term::None;
    // Each intermediate is a double: 0.1 + 0.2 is not 0.3, and t1 follows it.
    QTest::newRow("t1 rounding as stored")
        << Quantity::t1 << physics::Given { 0.2, 1, 1, 0, 0.1 } << 0.1 - 0.2 << no << 1.0 << 0.2
        << None << None << Term::None;

    const auto byZero = CalculationErrorKind::DivisionByZero;
    const auto invalid = CalculationErrorKind::InvalidOperation;
    const auto overflow = CalculationErrorKind::Overflow;
    using G = physics::Given;

    // Q = (c·(t₂ − t₁))·m
    fails(
        "Q: t2 - t1 too large", Quantity::Q, G { 0, 1, 1, -Max, Max }, overflow, Term::Difference);
    // 4200 · 1e306 = 4.2e309 lies beyond the largest double, about 1.8e308, before the mass comes
    // in.
    fails("Q: c(t2 - t1) too large", Quantity::Q, G { 0, 1, 4200, 0, 1e306 }, overflow,
        Term::CapacityTimesDifference);
    fails("Q too large", Quantity::Q, G { 0, 1e300, 4200, 0, 1e10 }, overflow, Term::Q);

    // m = Q / ((t₂ − t₁)·c)
    fails(
        "m: t2 equal to t1", Quantity::m, G { 672000, 0, 4200, 20, 20 }, byZero, Term::Difference);
    // Zero over zero is an invalid operation, while a nonzero heat over zero, as in the row above,
    // is a division by zero.
    fails("m: no heat, t2 equal to t1", Quantity::m, G { 0, 0, 4200, 20, 20 }, invalid,
        Term::Difference);
    fails("m: no specific heat", Quantity::m, G { 100, 0, 0, 0, 10 }, byZero, Term::c);
    // With two zero factors one has to be blamed: here c is named ahead of the difference.
    fails("m: no specific heat and t2 equal to t1", Quantity::m, G { 100, 0, 0, 10, 10 }, byZero,
        Term::c);
    fails("m: c(t2 - t1) too large", Quantity::m, G { 1, 0, 4200, 0, 1e306 }, overflow,
        Term::CapacityTimesDifference);
    fails("m too large", Quantity::m, G { 1e300, 0, 1, 0, 1e-300 }, overflow, Term::m);

    // t₁ = t₂ − Q / (c·m)
    fails("t1: no mass", Quantity::t1, G { 100, 0, 4200, 0, 10 }, byZero, Term::m);
    fails("t1: no mass, no heat", Quantity::t1, G { 0, 0, 4200, 0, 10 }, invalid, Term::m);
    fails("t1: no specific heat", Quantity::t1, G { 100, 1, 0, 0, 10 }, byZero, Term::c);
    // Neither m nor c is zero, but their product rounds to zero, so the product is blamed and not
    // a factor.
    fails("t1: mc too small for a double", Quantity::t1, G { 100, Tiny, 0.25, 0, 10 }, byZero,
        Term::MassTimesCapacity);
    fails("t1: mc too large", Quantity::t1, G { 100, 1e300, 1e10, 0, 10 }, overflow,
        Term::MassTimesCapacity);
    fails("t1: Q/(mc) too large", Quantity::t1, G { 1e300, 1e-10, 1, 0, 10 }, overflow,
        Term::HeatPerMassTimesCapacity);
    fails("t1 too large", Quantity::t1, G { Max, 1, 1, 0, -Max }, overflow, Term::t1);

    // t₂ = Q / (c·m) + t₁
    fails("t2: no mass", Quantity::t2, G { 100, 0, 460, 10, 0 }, byZero, Term::m);
    fails("t2: no specific heat, no heat", Quantity::t2, G { 0, 2, 0, 10, 0 }, invalid, Term::c);
    fails("t2 too large", Quantity::t2, G { Max, 1, 1, Max, 0 }, overflow, Term::t2);

    // c = Q / ((t₂ − t₁)·m)
    fails("c: t2 equal to t1", Quantity::c, G { 100, 1, 0, 20, 20 }, byZero, Term::Difference);
    // Mass and difference are both zero here, and the mass is named first.
    fails("c: nothing at all", Quantity::c, G {}, invalid, Term::m);
    fails("c: no mass", Quantity::c, G { 100, 0, 0, 20, 30 }, byZero, Term::m);
    fails("c: m(t2 - t1) too small for a double", Quantity::c, G { 100, Tiny, 0, 0, 0.25 }, byZero,
        Term::MassTimesDifference);
    fails("c: m(t2 - t1) too large", Quantity::c, G { 100, 1e300, 0, 0, 1e10 }, overflow,
        Term::MassTimesDifference);
    fails("c too large", Quantity::c, G { 1e300, 1e-10, 0, 0, 1e-10 }, overflow, Term::c);
}

void TestFormulas::solve()
{
    QFETCH(Quantity, sought);
    QFETCH(physics::Given, given);
    QFETCH(double, value);
    QFETCH(double, difference);
    QFETCH(double, divisor);
    QFETCH(double, quotient);
    QFETCH(int, substance);
    QFETCH(int, kind);
    QFETCH(Term, cause);
    if (kind != None) {
        try {
            const physics::Solution solution = physics::Solve(sought, given);
            // Reached when nothing was thrown. The macro records the failure and returns, so the
            // value that came back appears in the message.
            QFAIL(qPrintable(QStringLiteral("solved as %1").arg(solution.value)));
        } catch (const physics::CalculationError& failure) {
            QCOMPARE(int(failure.kind()), kind);
            QCOMPARE(failure.cause(), cause);
        }
        return;
    }
    const physics::Solution solution = physics::Solve(sought, given);
    QCOMPARE(solution.sought, sought);
    QCOMPARE(solution.value, value);
    // QCOMPARE holds 0.0 and -0.0 equal, so the sign needs its own check for the rows that expect
    // a negative zero.
    QCOMPARE(std::signbit(solution.value), std::signbit(value));
    // NaN in a row means the step must be missing from the solution. Otherwise the stored value
    // has to equal the expected one exactly, without the small allowance QCOMPARE makes for
    // doubles.
    const auto same = [](const std::optional<double>& got, double expected) {
        return std::isnan(expected) ? !got.has_value() : got == expected;
    };
    QVERIFY(same(solution.difference, difference));
    QVERIFY(same(solution.divisor, divisor));
    QVERIFY(same(solution.quotient, quotient));
    QCOMPARE(solution.substance ? int(*solution.substance) : None, substance);
}

void TestFormulas::entryOverflowNamesItsQuantity()
{
    // A comma is accepted as the decimal sign.
    QCOMPARE(physics::ReadQuantity("2,5", Term::m), 2.5);
    try {
        // 1e400 is well formed but beyond a double, so reading has to fail as an overflow and
        // carry the term passed in.
        physics::ReadQuantity("1e400", Term::t2);
        QFAIL("1e400 was read");
    } catch (const physics::CalculationError& failure) {
        QCOMPARE(failure.kind(), CalculationErrorKind::Overflow);
        QCOMPARE(failure.cause(), Term::t2);
    }
}

QTEST_GUILESS_MAIN(TestFormulas)
#include "tst_formulas.moc"
