// SPDX-License-Identifier: MIT
// Reading entry fields: what is accepted, what value it gives, and what is refused.

#include "physics/physics.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool sameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QByteArray describe(double v)
{
    return QByteArray::number(v, 'g', 17) + (std::signbit(v) ? " (sign set)" : "");
}

} // namespace

class TestReadNumber : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void overflow_data();
    void overflow();
};

void TestReadNumber::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Entries with nothing to read yet count as zero.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("spaces only") << "   " << 0.0;
    QTest::newRow("minus alone") << "-" << 0.0;
    QTest::newRow("plus alone") << "+" << 0.0;
    QTest::newRow("minus with spaces") << " - " << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("comma alone") << "," << 0.0;
    QTest::newRow("sign and comma") << "-," << 0.0;
    QTest::newRow("exponent without mantissa") << "e5" << 0.0;
    QTest::newRow("sign then exponent") << "+e3" << 0.0;
    QTest::newRow("point then exponent") << ".e2" << 0.0;

    // Plain numbers, signs and spaces.
    QTest::newRow("integer") << "42" << 42.0;
    QTest::newRow("leading spaces") << "  7" << 7.0;
    QTest::newRow("trailing spaces") << "12 " << 12.0;
    QTest::newRow("both spaces") << "  1.25   " << 1.25;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("minus sign") << "-15" << -15.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("minus zero keeps sign") << "-0" << -0.0;

    // Both decimal separators, in every position.
    QTest::newRow("point") << "1.5" << 1.5;
    QTest::newRow("comma") << "1,5" << 1.5;
    QTest::newRow("negative comma") << "-3,7" << -3.7;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("comma first") << ",5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("comma last") << "5," << 5.0;
    QTest::newRow("decimal not binary") << "0.1" << 0.1;
    QTest::newRow("many decimals") << "2.0000005" << 2.0000005;

    // Exponents.
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent, negative") << "1.5E-2" << 0.015;
    QTest::newRow("exponent plus") << "2,5e+2" << 250.0;
    QTest::newRow("exponent after point") << "5.e1" << 50.0;
    QTest::newRow("exponent then spaces") << "1e3  " << 1000.0;
    QTest::newRow("zero with huge exponent") << "0e99999999999" << 0.0;
    QTest::newRow("huge exponent cancelled by digits")
        << "0.0000000000000000000000000000000000000001e40" << 1.0;

    // Correct rounding at the ends of the range.
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("smallest normal")
        << "2.2250738585072014e-308" << std::numeric_limits<double>::min();
    QTest::newRow("subnormal") << "4.9406564584124654e-324"
                               << std::numeric_limits<double>::denorm_min();
    QTest::newRow("halfway below smallest subnormal rounds to zero")
        << "2.4703282292062327e-324" << 0.0;
    QTest::newRow("underflow to zero") << "1e-400" << 0.0;
    QTest::newRow("negative underflow keeps sign") << "-1e-400" << -0.0;
    QTest::newRow("huge negative exponent") << "5e-99999999999" << 0.0;
    QTest::newRow("many digits round correctly")
        << "9007199254740993.0000000000000000000000000000000000000001" << 9007199254740994.0;
    QTest::newRow("exactly halfway rounds to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("400 digits") << QString(400, u'1') + u"e-399"_s << 10.0 / 9.0;
    QTest::newRow("400 leading zeros") << u"0."_s + QString(400, u'0') + u"25e402"_s << 25.0;
}

void TestReadNumber::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double got = physics::ReadNumber(text.toStdString());
    QVERIFY2(sameDouble(got, expected), describe(got) + " instead of " + describe(expected));
}

void TestReadNumber::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("letters") << "abc";
    QTest::newRow("letter after number") << "1.5x";
    QTest::newRow("second separator") << "1.2.3";
    QTest::newRow("point and comma") << "1,2.3";
    QTest::newRow("space inside") << "1 000";
    QTest::newRow("space after sign") << "- 5";
    QTest::newRow("tab before") << "\t5";
    QTest::newRow("tab after") << "5\t";
    QTest::newRow("no-break space") << QString::fromUtf8("5\u00a0");
    QTest::newRow("exponent without digits") << "2e";
    QTest::newRow("exponent sign without digits") << "2e+";
    QTest::newRow("bare exponent") << "e";
    QTest::newRow("trailing text after exponent") << "1e5x";
    QTest::newRow("exponent with point") << "1e2.5";
    QTest::newRow("two signs") << "--5";
    QTest::newRow("sign at the end") << "5-";
    QTest::newRow("infinity word") << "inf";
    QTest::newRow("nan word") << "nan";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("Cyrillic letter") << QString::fromUtf8("1,5м");
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0661");
}

void TestReadNumber::rejected()
{
    QFETCH(QString, text);
    const std::string typed = text.toStdString();
    try {
        const double got = physics::ReadNumber(typed);
        QFAIL(QByteArray("read as " + describe(got)).constData());
    } catch (const physics::EntryError& error) {
        QCOMPARE(QString::fromStdString(error.text()), text);
        QCOMPARE(QString::fromUtf8(error.what()),
            QString::fromUtf8("Введене значення «") + text + QString::fromUtf8("» не є числом"));
    }
}

void TestReadNumber::overflow_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("1e400") << "1e400";
    QTest::newRow("negative") << "-1e400";
    QTest::newRow("just above the largest double") << "1.7976931348623159e308";
    QTest::newRow("huge exponent") << "1e99999999999";
    QTest::newRow("400 digits") << QString(400, u'9');
}

void TestReadNumber::overflow()
{
    QFETCH(QString, text);
    try {
        const double got = physics::ReadNumber(text.toStdString());
        QFAIL(QByteArray("read as " + describe(got)).constData());
    } catch (const physics::CalculationError& error) {
        QVERIFY(error.kind() == physics::CalculationErrorKind::Overflow);
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Floating point overflow"));
    }
}

QTEST_GUILESS_MAIN(TestReadNumber)
#include "tst_readnumber.moc"
