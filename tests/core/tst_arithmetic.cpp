// SPDX-License-Identifier: MIT
// Checked arithmetic: results, and the errors that stand in for infinities and NaNs.

#include "physics/physics.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

enum class Op { Add, Subtract, Multiply, Divide };

double apply(Op op, double a, double b)
{
    switch (op) {
    case Op::Add:
        return physics::Add(a, b);
    case Op::Subtract:
        return physics::Subtract(a, b);
    case Op::Multiply:
        return physics::Multiply(a, b);
    case Op::Divide:
        return physics::Divide(a, b);
    }
    return 0.0;
}

constexpr double Max = std::numeric_limits<double>::max();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Tiny = std::numeric_limits<double>::denorm_min();

} // namespace

Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(physics::CalculationErrorKind)

class TestArithmetic : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void errors_data();
    void errors();
    void errorFamily();
};

void TestArithmetic::results_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");

    QTest::newRow("add") << Op::Add << 20.0 << 15.5 << 35.5;
    QTest::newRow("subtract") << Op::Subtract << 20.0 << 80.0 << -60.0;
    QTest::newRow("multiply") << Op::Multiply << 4200.0 << 2.0 << 8400.0;
    QTest::newRow("divide") << Op::Divide << 8400.0 << 4200.0 << 2.0;
    QTest::newRow("divide negative") << Op::Divide << 1.0 << -8.0 << -0.125;
    QTest::newRow("zero divided") << Op::Divide << 0.0 << 5.0 << 0.0;
    QTest::newRow("reaching the largest double") << Op::Add << Max / 2 << Max / 2 << Max;
    QTest::newRow("underflow is no error") << Op::Multiply << 1e-200 << 1e-200 << 0.0;
    QTest::newRow("underflow in division") << Op::Divide << Tiny << 4.0 << 0.0;
    QTest::newRow("subnormal result") << Op::Divide << Tiny * 8 << 2.0 << Tiny * 4;
}

void TestArithmetic::results()
{
    QFETCH(Op, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    const double got = apply(op, a, b);
    QVERIFY2(std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(expected),
        QByteArray::number(got, 'g', 17).constData());
}

void TestArithmetic::errors_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<physics::CalculationErrorKind>("kind");
    QTest::addColumn<QString>("message");

    using physics::CalculationErrorKind;
    const QString byZero = u"Floating point division by zero"_s;
    const QString invalid = u"Invalid floating point operation"_s;
    const QString overflow = u"Floating point overflow"_s;
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("non-zero by zero")
        << Op::Divide << 5.0 << 0.0 << CalculationErrorKind::DivisionByZero << byZero;
    QTest::newRow("negative by negative zero")
        << Op::Divide << -5.0 << -0.0 << CalculationErrorKind::DivisionByZero << byZero;
    QTest::newRow("tiny by zero") << Op::Divide << Tiny << 0.0
                                  << CalculationErrorKind::DivisionByZero << byZero;
    QTest::newRow("zero by zero") << Op::Divide << 0.0 << 0.0
                                  << CalculationErrorKind::InvalidOperation << invalid;
    QTest::newRow("negative zero by zero")
        << Op::Divide << -0.0 << 0.0 << CalculationErrorKind::InvalidOperation << invalid;
    QTest::newRow("inf minus inf")
        << Op::Subtract << Inf << Inf << CalculationErrorKind::InvalidOperation << invalid;
    QTest::newRow("inf plus -inf")
        << Op::Add << Inf << -Inf << CalculationErrorKind::InvalidOperation << invalid;
    QTest::newRow("zero times inf")
        << Op::Multiply << 0.0 << Inf << CalculationErrorKind::InvalidOperation << invalid;
    QTest::newRow("inf by inf") << Op::Divide << Inf << -Inf
                                << CalculationErrorKind::InvalidOperation << invalid;
    QTest::newRow("nan operand") << Op::Add << nan << 1.0 << CalculationErrorKind::InvalidOperation
                                 << invalid;
    QTest::newRow("nan by zero") << Op::Divide << nan << 0.0
                                 << CalculationErrorKind::InvalidOperation << invalid;
    QTest::newRow("sum too big") << Op::Add << Max << Max << CalculationErrorKind::Overflow
                                 << overflow;
    QTest::newRow("difference too big")
        << Op::Subtract << -Max << Max << CalculationErrorKind::Overflow << overflow;
    QTest::newRow("product too big")
        << Op::Multiply << 1e200 << -1e200 << CalculationErrorKind::Overflow << overflow;
    QTest::newRow("quotient too big")
        << Op::Divide << 1e300 << 1e-300 << CalculationErrorKind::Overflow << overflow;
}

void TestArithmetic::errors()
{
    QFETCH(Op, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(physics::CalculationErrorKind, kind);
    QFETCH(QString, message);
    try {
        const double got = apply(op, a, b);
        QFAIL(QByteArray("no error, result " + QByteArray::number(got, 'g', 17)).constData());
    } catch (const physics::CalculationError& error) {
        QVERIFY(error.kind() == kind);
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

// The windows catch physics::Error (and std::runtime_error in general) for both kinds of error.
void TestArithmetic::errorFamily()
{
    try {
        physics::Divide(1.0, 0.0);
        QFAIL("no error");
    } catch (const physics::Error& error) {
        QVERIFY(dynamic_cast<const physics::CalculationError*>(&error) != nullptr);
    }
    try {
        physics::ReadNumber("x");
        QFAIL("no error");
    } catch (const std::runtime_error& error) {
        QVERIFY(dynamic_cast<const physics::EntryError*>(&error) != nullptr);
    }
}

QTEST_GUILESS_MAIN(TestArithmetic)
#include "tst_arithmetic.moc"
