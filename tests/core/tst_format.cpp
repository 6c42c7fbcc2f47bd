// SPDX-License-Identifier: MIT
// Writing results into fixed-width fields, and heat capacities.

#include "physics/physics.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

// Feeds tables of numbers and expected texts through the two formatting calls and compares the
// strings character by character, padding included. Qt Test runs each slot ending in _data first
// and then calls the slot of the same name once per row, so the column names and types set up
// there must match what is fetched. The rows run from plain results to those that meet a limit:
// rounding, a field too narrow, exponent notation and values that are not finite.
class TestFormat : public QObject {
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void capacity_data();
    void capacity();
};

void TestFormat::result_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    // A power of two is exact in a double, so this is the threshold itself and nextafter gives its
    // closest neighbour below.
    const double twoTo120 = std::ldexp(1.0, 120);

    // Typical results of the exercises.
    QTest::newRow("heat") << 8400.0 << 17 << 6 << "      8400.000000";
    QTest::newRow("big heat") << 672000.0 << 17 << 6 << "    672000.000000";
    QTest::newRow("small integer") << 2.0 << 17 << 6 << "         2.000000";
    QTest::newRow("temperature") << 35.5 << 17 << 2 << "            35.50";
    QTest::newRow("two places") << 120.0 << 17 << 2 << "           120.00";
    QTest::newRow("narrow field") << 460.03 << 9 << 2 << "   460.03";
    QTest::newRow("narrow, capacity") << 4200.0 << 9 << 2 << "  4200.00";
    QTest::newRow("negative fraction") << -0.5 << 17 << 6 << "        -0.500000";
    QTest::newRow("zero") << 0.0 << 17 << 6 << "         0.000000";
    QTest::newRow("negative zero") << -0.0 << 17 << 6 << "        -0.000000";
    QTest::newRow("no decimals") << 12.5 << 5 << 0 << "   13";

    // Rounding: half away from zero, on the value taken to 17 places / 18 digits.
    QTest::newRow("half up, exact binary") << 0.125 << 17 << 2 << "             0.13";
    QTest::newRow("half away, negative") << -0.125 << 17 << 2 << "            -0.13";
    QTest::newRow("half away, seventh place") << 2.0000005 << 17 << 6 << "         2.000001";
    QTest::newRow("just below half") << 0.12499999 << 17 << 2 << "             0.12";
    QTest::newRow("binary value below half") << 1.005 << 9 << 2 << "     1.00";
    // The exact value 1000000000000000.125 has 19 digits. Taken to 18 it is already
    // 1000000000000000.12, so the second rounding no longer sees a half; rounding once would give
    // .13.
    QTest::newRow("18 digits first") << 1e15 + 0.125 << 20 << 2 << " 1000000000000000.12";
    QTest::newRow("carry into integer") << 9.9999996 << 17 << 6 << "        10.000000";
    QTest::newRow("carry into new digit") << 999.995 << 9 << 2 << "  1000.00";
    QTest::newRow("tiny rounds to zero") << 1e-300 << 17 << 6 << "         0.000000";
    QTest::newRow("tiny negative keeps sign") << -1e-300 << 17 << 6 << "        -0.000000";
    // The nearest double is 123456789012345683968; its first 18 digits round to
    // 123456789012345684, and zeros fill the other three places.
    QTest::newRow("beyond 18 digits are zeros")
        << 123456789012345678901.0 << 25 << 2 << " 123456789012345684000.00";

    // Too wide: the fraction is cut from the right, never the integer digits.
    QTest::newRow("cut fraction") << 123456789012.5 << 17 << 6 << "123456789012.5000";
    // To two places the text is 1234567.89, ten characters. Dropping the last leaves .8, where
    // rounding afresh would give .9.
    QTest::newRow("cut, not rounded") << 1234567.891 << 9 << 2 << "1234567.8";
    QTest::newRow("cut at the point") << 123456789.5 << 9 << 2 << "123456789";
    QTest::newRow("cut leaves the point") << 12345678.5 << 9 << 2 << "12345678.";
    QTest::newRow("negative cut") << -1234567.891 << 9 << 2 << "-1234567.";
    QTest::newRow("integer fills the field")
        << 12345678901234568.0 << 17 << 6 << "12345678901234568";

    // Integer digits that do not fit: exponent notation instead.
    QTest::newRow("1e17 in 17") << 1e17 << 17 << 6 << " 1.00000000E+0017";
    QTest::newRow("negative in 17") << -123456789012345678.0 << 17 << 2 << "-1.23456789E+0017";
    // The sign and nine digits need ten places. Exponent notation keeps at least one decimal, so
    // this result is ten characters long and overruns its field of nine.
    QTest::newRow("sign does not fit") << -123456789.0 << 9 << 2 << "-1.2E+0008";
    QTest::newRow("1e9 in 9") << 1e9 << 9 << 2 << " 1.0E+0009";

    // From 2^120 on: always exponent notation.
    QTest::newRow("2^120") << twoTo120 << 17 << 6 << " 1.32922800E+0036";
    QTest::newRow("2^120 narrow") << twoTo120 << 9 << 2 << " 1.3E+0036";
    QTest::newRow("2^120 negative") << -twoTo120 << 17 << 6 << "-1.32922800E+0036";
    QTest::newRow("just below 2^120")
        << std::nextafter(twoTo120, 0.0) << 40 << 0 << "   1329227995784915730000000000000000000";
    // Eight places turn 9.999999999 into 10, so the mantissa goes back to 1 and the exponent rises
    // by one.
    QTest::newRow("exponent rounds up") << 9.999999999e300 << 17 << 6 << " 1.00000000E+0301";
    // 2.95e37 lies just below 2.95 * 10^37, but its 18 digits are 2.95000000000000000.
    QTest::newRow("exponent half away") << 2.95e37 << 9 << 2 << " 3.0E+0037";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << 17 << 2 << " 1.79769313E+0308";
    // The decimals asked for play no part here: the places come from the width, 20 - 9 = 11, as 17
    // - 9 = 8 above.
    QTest::newRow("wider field, more places") << 1e40 << 20 << 2 << " 1.00000000000E+0040";
    // 1e40 is 10000000000000000303786028427003666890752 as a double.
    QTest::newRow("17 places at most")
        << 1e40 << 40 << 2 << QString(14, u' ') + u" 1.00000000000000003E+0040"_s;

    // Never produced by the checked arithmetic, but must not break the window.
    QTest::newRow("infinity") << inf << 9 << 2 << "      INF";
    QTest::newRow("negative infinity") << -inf << 9 << 2 << "     -INF";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 9 << 2 << "      NAN";
}

void TestFormat::result()
{
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(physics::FormatResult(value, width, decimals)), expected);
}

void TestFormat::capacity_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("expected");

    QTest::newRow("water") << 4200 << "4200";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("negative") << -126 << "-126";
    QTest::newRow("int32 max") << std::numeric_limits<std::int32_t>::max() << "2147483647";
    // The smallest int32 has no positive counterpart, so its digits cannot be had by simply
    // negating it.
    QTest::newRow("int32 min") << std::numeric_limits<std::int32_t>::min() << "-2147483648";
}

void TestFormat::capacity()
{
    QFETCH(int, c);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(physics::FormatCapacity(c)), expected);
}

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
