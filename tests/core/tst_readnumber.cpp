// SPDX-License-Identifier: MIT
// Reading entry fields: what is accepted, what value it gives, and what is refused.

#include "physics/physics.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

// Checks how typed text becomes a double, or an exception with a message for the pupil. Each
// `_data` function fills a table and the test of the same name runs once per row. Accepted text
// goes through `ReadNumber` and is compared bit for bit. Refused text must throw `EntryError`,
// whose reason, original text, field and Ukrainian message are checked, while a number beyond the
// range of double must throw `CalculationError`. The macro on this line lets a `Term` travel
// through a table column to `QFETCH`.
Q_DECLARE_METATYPE(physics::Term)

namespace {

// Compares bit patterns because `==` holds 0.0 and -0.0 equal, so the rows about a kept minus sign
// would pass even if the sign were lost. It also demands the exact double, without the tolerance
// that `QCOMPARE` allows for doubles.
bool sameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Seventeen significant digits tell any two different doubles apart, so a failure by one last bit
// is still visible in the report. The suffix makes the sign of a zero plain.
QByteArray describe(double v)
{
    return QByteArray::number(v, 'g', 17) + (std::signbit(v) ? " (sign set)" : "");
}

} // namespace

// Qt Test calls the private slots in the order declared and pairs `name_data()` with `name()`, so
// a table must keep the exact name of its test plus the suffix. A new test has to be declared here
// to be run at all.
class TestReadNumber : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void namesTheField_data();
    void namesTheField();
    void quoted_data();
    void quoted();
    void overflow_data();
    void overflow();
    void tooLong_data();
    void tooLong();
};

// Each row gives a text and the double nearest to its decimal value. The comparison is exact, so
// an expected value must be written as a literal or expression that yields precisely that double.
void TestReadNumber::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Plain numbers, signs and spaces.
    QTest::newRow("integer") << "42" << 42.0;
    QTest::newRow("leading spaces") << "  7" << 7.0;
    QTest::newRow("trailing spaces") << "12 " << 12.0;
    QTest::newRow("both spaces") << "  1.25   " << 1.25;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("minus sign") << "-15" << -15.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    // The literal is a negated 0.0, which is negative zero; only the bitwise comparison tells it
    // from the plain zero of other rows.
    QTest::newRow("minus zero keeps sign") << "-0" << -0.0;
    // The minus sign the program writes (U+2212), copied back from a page or a verdict.
    QTest::newRow("minus sign U+2212") << u"\u221215"_s << -15.0;
    // Three features meet in one text: the typographic minus, a no-break space between groups and
    // a decimal comma. The groups 1 and 000 make 1000, the comma adds 0.5, and the sign gives
    // -1000.5.
    QTest::newRow("minus sign U+2212 with groups and comma") << u"\u22121\u00A0000,5"_s << -1000.5;
    QTest::newRow("exponent sign U+2212") << u"1e\u22123"_s << 0.001;
    QTest::newRow("both signs U+2212") << u"\u22122,5E\u22121"_s << -0.25;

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

    // Digit groups of three, as numbers are printed: a space, a no-break space or a narrow
    // no-break space between them.
    QTest::newRow("groups with a space") << "672 000" << 672000.0;
    QTest::newRow("groups with a no-break space") << u"672\u00A0000"_s << 672000.0;
    QTest::newRow("groups and a decimal comma") << u"1\u202F000\u202F000,5"_s << 1000000.5;
    QTest::newRow("groups, sign and spaces") << " -12 345 " << -12345.0;
    // Groups belong to the mantissa only: 1 000 is read as 1000, and the exponent 3 then makes it
    // 1 000 000.
    QTest::newRow("groups and an exponent") << "1 000e3" << 1e6;

    // Exponents.
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent, negative") << "1.5E-2" << 0.015;
    QTest::newRow("exponent plus") << "2,5e+2" << 250.0;
    QTest::newRow("exponent after point") << "5.e1" << 50.0;
    QTest::newRow("exponent then spaces") << "1e3  " << 1000.0;
    // The exponent does not fit in 32 bits, yet a zero mantissa stays zero whatever the power, so
    // this must be neither an overflow nor a refusal.
    QTest::newRow("zero with huge exponent") << "0e99999999999" << 0.0;
    // The mantissa is 1 in the fortieth decimal place, that is 1e-40, and the exponent 40 brings
    // it back to 1. Mantissa and exponent must be weighed together, not range-checked apart.
    QTest::newRow("huge exponent cancelled by digits")
        << "0.0000000000000000000000000000000000000001e40" << 1.0;

    // Correct rounding at the ends of the range.
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("smallest normal")
        << "2.2250738585072014e-308" << std::numeric_limits<double>::min();
    QTest::newRow("subnormal") << "4.9406564584124654e-324"
                               << std::numeric_limits<double>::denorm_min();
    // The text lies a hair under half of the smallest subnormal, so the nearest double is zero.
    QTest::newRow("halfway below smallest subnormal rounds to zero")
        << "2.4703282292062327e-324" << 0.0;
    // Too small is not an error: the result quietly becomes zero, whereas too large throws, as the
    // overflow table shows.
    QTest::newRow("underflow to zero") << "1e-400" << 0.0;
    // The sign survives the underflow, so the result is -0.0 and not 0.0.
    QTest::newRow("negative underflow keeps sign") << "-1e-400" << -0.0;
    QTest::newRow("huge negative exponent") << "5e-99999999999" << 0.0;
    // 9007199254740993 is 2^53 + 1, midway between the doubles ending in 992 and 994. The 1 in the
    // fortieth decimal place lifts the value above the middle, so it must round up; a reader that
    // drops late digits would give 992.
    QTest::newRow("many digits round correctly")
        << "9007199254740993.0000000000000000000000000000000000000001" << 9007199254740994.0;
    // Without the extra decimals the value is an exact tie, and the tie goes to the neighbour with
    // the even mantissa, 992.
    QTest::newRow("exactly halfway rounds to even") << "9007199254740993" << 9007199254740992.0;
    // Four hundred ones are about 1.11e399, beyond double on their own; the exponent -399 brings
    // the value to 1.111…, which is 10/9.
    QTest::newRow("400 digits") << QString(400, u'1') + u"e-399"_s << 10.0 / 9.0;
    // The digits 25 end at decimal place 402, so the mantissa is 25e-402 and the exponent 402
    // restores 25. Reading the mantissa as a double first would have underflowed to zero.
    QTest::newRow("400 leading zeros") << u"0."_s + QString(400, u'0') + u"25e402"_s << 25.0;
}

void TestReadNumber::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double got = physics::ReadNumber(text.toStdString());
    QVERIFY2(sameDouble(got, expected), describe(got) + " instead of " + describe(expected));
}

// Every text here must be refused. The flag separates an untouched field, which gets its own
// message, from text that is not a number.
void TestReadNumber::rejected_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("missing"); // nothing typed, rather than no number

    // Nothing typed: the pupil forgot the field.
    QTest::newRow("empty") << "" << true;
    // Spaces around a number are ignored, so spaces alone count as nothing typed and not as a bad
    // number.
    QTest::newRow("spaces only") << "   " << true;
    // No digit in it: no number was written.
    QTest::newRow("minus alone") << "-" << false;
    QTest::newRow("plus alone") << "+" << false;
    QTest::newRow("minus with spaces") << " - " << false;
    QTest::newRow("point alone") << "." << false;
    QTest::newRow("comma alone") << "," << false;
    QTest::newRow("sign and comma") << "-," << false;
    QTest::newRow("exponent without mantissa") << "e5" << false;
    QTest::newRow("sign then exponent") << "-e" << false;
    QTest::newRow("point then exponent") << ".e2" << false;
    // Groups that are not of three digits.
    QTest::newRow("group of one") << "1 5" << false;
    QTest::newRow("group of two") << "10 00" << false;
    QTest::newRow("first group of four") << "1234 567" << false;
    QTest::newRow("group of four") << "1 0000" << false;
    // Exactly one space may stand between groups, even though several are allowed at the ends.
    QTest::newRow("two spaces between groups") << "1  000" << false;
    // Grouping applies to the integer part only; digits after the separator must be unbroken.
    QTest::newRow("groups after the comma") << "0,123 456" << false;

    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("letter after number") << "1.5x" << false;
    QTest::newRow("second separator") << "1.2.3" << false;
    QTest::newRow("point and comma") << "1,2.3" << false;
    QTest::newRow("space after sign") << "- 5" << false;
    // Only the ordinary space is trimmed at the ends. A tab is refused on either side.
    QTest::newRow("tab before") << "\t5" << false;
    QTest::newRow("tab after") << "5\t" << false;
    // A no-break space is accepted between groups of three but not at the end of the text, so it
    // must not be trimmed like an ordinary space.
    QTest::newRow("no-break space") << QString::fromUtf8("5\u00a0") << false;
    QTest::newRow("exponent without digits") << "2e" << false;
    QTest::newRow("exponent sign without digits") << "2e+" << false;
    QTest::newRow("bare exponent") << "e" << false;
    QTest::newRow("trailing text after exponent") << "1e5x" << false;
    QTest::newRow("exponent with point") << "1e2.5" << false;
    QTest::newRow("two signs") << "--5" << false;
    QTest::newRow("minus sign U+2212 alone") << u"\u2212"_s << false;
    QTest::newRow("minus sign U+2212 twice") << u"\u2212\u22125"_s << false;
    QTest::newRow("minus sign U+2212 after a sign") << u"+\u22125"_s << false;
    QTest::newRow("minus sign U+2212 at the end") << u"5\u2212"_s << false;
    QTest::newRow("en dash is no minus") << u"\u20135"_s << false;
    QTest::newRow("sign at the end") << "5-" << false;
    // `std::strtod` takes this word, the next one and the hexadecimal form as numbers. These rows
    // would catch a switch to it without a check of the characters.
    QTest::newRow("infinity word") << "inf" << false;
    QTest::newRow("nan word") << "nan" << false;
    QTest::newRow("hexadecimal") << "0x10" << false;
    QTest::newRow("Cyrillic letter") << QString::fromUtf8("1,5м") << false;
    // Unicode classes this character as a digit, so a test such as `QChar::isDigit` would let it
    // through; only the ASCII digits count.
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0661") << false;
}

// The call has to throw, and a returned value fails the row with that value shown. A field is
// passed so that the error can be checked to carry it on.
void TestReadNumber::rejected()
{
    QFETCH(QString, text);
    QFETCH(bool, missing);
    const std::string typed = text.toStdString();
    try {
        const double got = physics::ReadQuantity(typed, physics::Term::t1);
        QFAIL(QByteArray("read as " + describe(got)).constData());
    } catch (const physics::EntryError& error) {
        // The error holds the text exactly as typed, outer spaces included, although the reader
        // ignores those spaces.
        QCOMPARE(QString::fromStdString(error.text()), text);
        QCOMPARE(error.quantity(), physics::Term::t1);
        QCOMPARE(error.reason(),
            missing ? physics::EntryError::Reason::Missing
                    : physics::EntryError::Reason::NotANumber);
        // The wording for a missing entry quotes nothing. The other one is built with
        // `QuoteEntry`, so this checks the frame of the sentence; the quoting itself is checked
        // against fixed strings in `quoted()`.
        QCOMPARE(QString::fromUtf8(error.what()),
            missing ? u"Не введено значення t₁"_s
                    : u"Введене значення t₁ «"_s
                    + QString::fromStdString(physics::QuoteEntry(typed)) + u"» не є числом"_s);
    }
}

void TestReadNumber::namesTheField_data()
{
    QTest::addColumn<physics::Term>("quantity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // As the box for an empty field names it («Не введено значення m»).
    QTest::newRow("m") << physics::Term::m << u"2кг"_s << u"Введене значення m «2кг» не є числом"_s;
    QTest::newRow("Q") << physics::Term::Q << u"1e"_s << u"Введене значення Q «1e» не є числом"_s;
    QTest::newRow("t₂") << physics::Term::t2 << u"сто"_s
                        << u"Введене значення t₂ «сто» не є числом"_s;
    QTest::newRow("c") << physics::Term::c << u"4200 Дж"_s
                       << u"Введене значення c «4200 Дж» не є числом"_s;
    // With `Term::None` the name drops out together with its space, leaving a single space before
    // the quotation mark.
    QTest::newRow("no field known")
        << physics::Term::None << u"2кг"_s << u"Введене значення «2кг» не є числом"_s;
}

// Whole messages are compared with literals here, so nothing in the expected text depends on the
// code under test.
void TestReadNumber::namesTheField()
{
    QFETCH(physics::Term, quantity);
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        physics::ReadQuantity(text.toStdString(), quantity);
        QFAIL("read as a number");
    } catch (const physics::EntryError& error) {
        QCOMPARE(error.reason(), physics::EntryError::Reason::NotANumber);
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void TestReadNumber::quoted_data()
{
    // Bytes are used because a `QString` could not carry broken UTF-8 to the code under test.
    QTest::addColumn<QByteArray>("entry"); // UTF-8, not always valid
    QTest::addColumn<QString>("quoted");

    // Forty two-byte letters take 80 bytes and are still quoted whole, so the limit of forty
    // counts characters.
    QTest::newRow("forty characters whole") << QString(40, u'ж').toUtf8() << QString(40, u'ж');
    QTest::newRow("longer: forty and an ellipsis")
        << QString(6000, u'x').toUtf8() << QString(40, u'x') + u'…';
    // The literal is split because `\034` would be read as one octal escape. The length 5 is given
    // since the NUL would otherwise end the array after "12".
    QTest::newRow("a NUL") << QByteArray("12\0"
                                         "34",
        5) << u"12\uFFFD34"_s;
    QTest::newRow("a line break") << QByteArray("1\n2") << u"1\uFFFD2"_s;
    // Invisible direction marks could reorder the rest of the message on screen, so each becomes
    // one replacement character and the digits and comma stay.
    QTest::newRow("direction marks")
        << u"\u200F\u202E42,5\u202C"_s.toUtf8() << u"\uFFFD\uFFFD42,5\uFFFD"_s;
    QTest::newRow("a byte that is no UTF-8") << QByteArray("5\xff") << u"5\uFFFD"_s;
    // The byte 0xD0 opens a two-byte character whose second byte is absent; it becomes one
    // replacement character.
    QTest::newRow("a character cut short") << QByteArray("5\xd0") << u"5\uFFFD"_s;
    QTest::newRow("letters of other scripts") << u"2,5 кг"_s.toUtf8() << u"2,5 кг"_s;
}

// Cleaning is for display only: `what()` shows the quoted form, while `text()` keeps the raw
// bytes. A raw NUL in the message would also cut it short, because `what()` is a C string.
void TestReadNumber::quoted()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, quoted);
    QCOMPARE(QString::fromStdString(physics::QuoteEntry(entry.toStdString())), quoted);
    try {
        physics::ReadNumber(entry.toStdString());
        QFAIL("read as a number");
    } catch (const physics::EntryError& error) {
        QCOMPARE(error.text(), entry.toStdString()); // kept exactly as typed
        QCOMPARE(
            QString::fromUtf8(error.what()), u"Введене значення «"_s + quoted + u"» не є числом"_s);
    }
}

void TestReadNumber::overflow_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("1e400") << "1e400";
    QTest::newRow("negative") << "-1e400";
    // The largest double is about 1.79769313486231571e308. This text lies more than half a step
    // above it, so rounding cannot bring it back into range.
    QTest::newRow("just above the largest double") << "1.7976931348623159e308";
    QTest::newRow("huge exponent") << "1e99999999999";
    QTest::newRow("400 digits") << QString(400, u'9');
}

// A well-formed number that is too large is a calculation failure, not a bad entry, hence the
// other exception type. Its `what()` is a fixed English phrase.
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

// 0,5 written with `zeros` more zeros, and then the exponent 1: it means 5, and its first
// characters alone mean 0,5.
QString five(int zeros) { return u"0,5"_s + QString(zeros, u'0') + u"e1"_s; }

void TestReadNumber::tooLong_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // empty where the text is read

    // The helper adds five characters to the zeros, so this text has 32767 characters and is the
    // longest one read; the next row has 32768 and is refused.
    QTest::newRow("as long as an entry holds") << five(32762) << QString();
    QTest::newRow("one character more")
        << five(32763) << u"Введене значення задовге: 32\u00A0768 символів"_s;
    QTest::newRow("5 kg in 40 005 characters")
        << five(40000) << u"Введене значення задовге: 40\u00A0005 символів"_s;
    // The noun must agree with the number in Ukrainian: 32 771 ends in 1 and takes the singular
    // form.
    QTest::newRow("a count that ends in 1")
        << five(32766) << u"Введене значення задовге: 32\u00A0771 символ"_s;
    QTest::newRow("a count that ends in 2")
        << five(32767) << u"Введене значення задовге: 32\u00A0772 символи"_s;
    // Numbers ending in 11 to 14 take the genitive plural, so the last digit alone cannot choose
    // the form.
    QTest::newRow("a count that ends in 11")
        << five(32806) << u"Введене значення задовге: 32\u00A0811 символів"_s;
    QTest::newRow("a count that ends in 13")
        << five(32808) << u"Введене значення задовге: 32\u00A0813 символів"_s;
    QTest::newRow("a million") << five(999995)
                               << u"Введене значення задовге: 1\u00A0000\u00A0000 символів"_s;
    // Characters are counted, not bytes: 20 000 two-byte letters are not too long.
    QTest::newRow("letters of two bytes each") << QString(
        20000, u'ж') << u"Введене значення m «"_s + QString(40, u'ж') + u"…» не є числом"_s;
}

void TestReadNumber::tooLong()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    const std::string typed = text.toStdString();
    try {
        const double got = physics::ReadQuantity(typed, physics::Term::m);
        // Being read is right only for a row with an empty refusal. The value must then be 5; a
        // reader that cut the text before its exponent would return 0.5.
        QVERIFY2(refusal.isEmpty(), QByteArray("read as " + describe(got)).constData());
        QCOMPARE(got, 5.0);
    } catch (const physics::EntryError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), refusal);
        // Even a million characters are kept whole in the error; only the message is short.
        QCOMPARE(error.text(), typed);
        QCOMPARE(error.quantity(), physics::Term::m);
        // The reason must be `TooLong` exactly when the message says so. The row of 20 000 letters
        // checks the other side: it is refused, but as no number.
        QCOMPARE(error.reason() == physics::EntryError::Reason::TooLong,
            refusal.startsWith(u"Введене значення задовге"_s));
    }
}

// Runs the tests on a `QCoreApplication`, so no display is needed. The moc include below is
// required because the `Q_OBJECT` class is defined in this source file.
QTEST_GUILESS_MAIN(TestReadNumber)
#include "tst_readnumber.moc"
