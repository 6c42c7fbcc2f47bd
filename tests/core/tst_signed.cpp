// SPDX-License-Identifier: MIT
// What a teacher signs: every task's worked page, in every kind, read back as a teacher reads
// it. Each calculation's printed result is what its printed numbers give (rounded as printed);
// the answer has at most three significant digits (a temperature to tenths); no number is the
// double's residue; the heating kinds' pages check the unit of the result.
#include "controls/text.h"
#include "pages/page.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "tasks/tasks.h"

#include <QtTest>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;
using controls::fromUtf8;
using physics::PracticeTask;
using physics::Quantity;
using physics::TaskKind;

namespace {

// The units a page writes, longest first, so that "Дж/(кг·°C)" goes before "Дж".
const QStringList units = { u"Дж/(кг·°C)"_s, u"МДж/кг"_s, u"Дж/кг"_s, u"Дж/°C"_s, u"кг/м³"_s,
    u"кДж"_s, u"МДж"_s, u"Дж"_s, u"кг"_s, u"°C"_s, u"м³"_s, u"мл"_s, u"л"_s, u"г"_s, u"%"_s };

// A number as a page prints it: "2 760 000", "0,4", "6,72·10⁹", "−20"; its value and the place
// of its last digit (a power of ten). Reads from `at`, which it moves past the number.
struct Printed {
    double value = 0;
    int last = 0;
    int significant = 0; // the digits from the first that is not zero
    int places = 0; // after the decimal comma
};

std::optional<Printed> readNumber(const QString& text, qsizetype& at)
{
    qsizetype end = at;
    QString digits;
    bool negative = false;
    if (end < text.size() && text[end] == QChar(0x2212)) {
        negative = true;
        ++end;
    }
    int fraction = -1;
    while (end < text.size()) {
        const QChar letter = text[end];
        if (letter.isDigit()) {
            digits += letter;
            if (fraction >= 0)
                ++fraction;
        } else if (letter == u',' && fraction < 0 && end + 1 < text.size()
            && text[end + 1].isDigit()) {
            fraction = 0;
        } else if (letter == QChar(0x00A0) && fraction < 0 && end + 1 < text.size()
            && text[end + 1].isDigit() && !digits.isEmpty()) {
            // a space between groups of three
        } else {
            break;
        }
        ++end;
    }
    if (digits.isEmpty())
        return std::nullopt;
    int exponent = 0;
    if (text.mid(end, 3) == u"·10"_s) {
        static const QString superscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;
        qsizetype power = end + 3;
        bool minus = false;
        if (power < text.size() && text[power] == QChar(0x207B)) {
            minus = true;
            ++power;
        }
        int read = 0;
        const qsizetype first = power;
        while (power < text.size() && superscripts.contains(text[power]))
            read = read * 10 + int(superscripts.indexOf(text[power++]));
        if (power > first) {
            exponent = minus ? -read : read;
            end = power;
        }
    }
    at = end;
    const int places = std::max(fraction, 0);
    // The last digit's place: the zeros that end an integer are only place holders.
    int last = exponent - places;
    if (places == 0) {
        qsizetype zeros = 0;
        while (zeros + 1 < digits.size() && digits[digits.size() - 1 - zeros] == u'0')
            ++zeros;
        last += int(zeros);
    }
    const double value = digits.toDouble() * std::pow(10.0, exponent - places);
    QString significant = digits;
    while (significant.startsWith(u'0'))
        significant.remove(0, 1);
    return Printed { negative ? -value : value, last, int(significant.size()), places - exponent };
}

// An arithmetic of printed numbers: terms joined by " · ", " / ", " + ", " − ", in brackets;
// none where the text has anything else (a symbol, a word).
class Arithmetic {
public:
    explicit Arithmetic(QString text)
        : text_(std::move(text))
    {
    }
    std::optional<double> value()
    {
        const std::optional<double> sum = this->sum();
        skip();
        if (!sum || at_ != text_.size() || operations_ == 0)
            return std::nullopt;
        return sum;
    }

private:
    void skip()
    {
        while (at_ < text_.size() && (text_[at_] == u' ' || text_[at_] == QChar(0x00A0)))
            ++at_;
    }
    bool take(QChar sign)
    {
        skip();
        if (at_ < text_.size() && text_[at_] == sign) {
            ++at_;
            ++operations_;
            return true;
        }
        return false;
    }
    std::optional<double> sum()
    {
        std::optional<double> value = product();
        while (value) {
            if (take(u'+')) {
                const auto term = product();
                value = term ? std::optional(*value + *term) : std::nullopt;
            } else if (take(QChar(0x2212))) {
                const auto term = product();
                value = term ? std::optional(*value - *term) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> product()
    {
        std::optional<double> value = factor();
        while (value) {
            if (take(u'·')) {
                const auto term = factor();
                value = term ? std::optional(*value * *term) : std::nullopt;
            } else if (take(u'/')) {
                const auto term = factor();
                value = term ? std::optional(*value / *term) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> factor()
    {
        skip();
        if (at_ < text_.size() && text_[at_] == u'(') {
            ++at_;
            const std::optional<double> inner = sum();
            skip();
            if (!inner || at_ >= text_.size() || text_[at_] != u')')
                return std::nullopt;
            ++at_;
            return inner;
        }
        const std::optional<Printed> number = readNumber(text_, at_);
        if (!number)
            return std::nullopt;
        return number->value;
    }

    QString text_;
    qsizetype at_ = 0;
    int operations_ = 0;
};

// A line of a page without its units and the characters that only keep it whole.
QString withoutUnits(QString line)
{
    line.remove(QChar(0x2060));
    for (const QString& unit : units)
        line.replace(QChar(0x00A0) + unit, QString());
    return line;
}

// The calculations of a line that do not match what they print: "expression ≈ result" where
// the result is not the expression's value rounded to the result's last digit.
QStringList wrongResults(const QString& text)
{
    QStringList wrong;
    QString line = withoutUnits(text);
    if (line.startsWith(u"Перевірка: "_s))
        line = line.mid(11);
    static const QRegularExpression separator(u"[;:]\\s|,\\s(?=[^\\d])|\\.$"_s);
    for (const QString& part : line.split(separator)) {
        static const QRegularExpression is(u"[ \u00A0](=|≈) "_s);
        QStringList pieces;
        QStringList signs;
        qsizetype from = 0;
        for (auto match = is.globalMatch(part); match.hasNext();) {
            const auto found = match.next();
            pieces << part.mid(from, found.capturedStart() - from);
            signs << found.captured(1);
            from = found.capturedEnd();
        }
        pieces << part.mid(from);
        for (qsizetype at = 0; at + 1 < pieces.size(); ++at) {
            QString result = pieces[at + 1].trimmed();
            if (result.endsWith(u'.'))
                result.chop(1);
            qsizetype read = 0;
            const std::optional<Printed> printed = readNumber(result, read);
            if (!printed || read != result.size())
                continue;
            const std::optional<double> value = Arithmetic(pieces[at]).value();
            if (!value)
                continue;
            const double unit = std::pow(10.0, printed->last);
            const double off = std::fabs(*value - printed->value);
            const bool rounded = signs[at] == u"≈"_s;
            const bool right = rounded ? off <= unit / 2 * (1 + 1e-9)
                                       : off <= 1e-9 * std::max(std::fabs(*value), 1.0);
            if (!right)
                wrong << part;
        }
    }
    return wrong;
}

// Every kind with each quantity it asks for.
void everyKindAndQuantity()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Quantity>("sought");
    for (const physics::KindRow& row : physics::Kinds)
        for (const Quantity sought : row.sought)
            QTest::addRow("%s %s", row.option.data(), physics::Describe(sought).symbol.data())
                << int(row.kind) << sought;
}

bool heatingKind(TaskKind kind)
{
    return kind == TaskKind::Heating || kind == TaskKind::Cooling || kind == TaskKind::Change
        || kind == TaskKind::Volume || kind == TaskKind::TwoBodies;
}

} // namespace

class SignedTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheArithmetic_data();
    void readsTheArithmetic();
    void everyResultIsItsProduct_data() { everyKindAndQuantity(); }
    void everyResultIsItsProduct();
    void answersKeepThreeDigits_data() { everyKindAndQuantity(); }
    void answersKeepThreeDigits();
    void unitCheckOnHeatingPages_data() { everyKindAndQuantity(); }
    void unitCheckOnHeatingPages();
    void noResidue_data();
    void noResidue();
    void nearestOfTheSameKind();
};

void SignedTest::nearestOfTheSameKind()
{
    // A capacity found for a metal body names the nearest metals, never a plastic or a brick.
    int metals = 0;
    for (int seed = 0; seed < 300; ++seed) {
        const PracticeTask task
            = physics::TaskGenerator(std::uint64_t(seed)).make(TaskKind::Calorimeter, Quantity::c);
        const physics::tdani& body
            = physics::SubstanceTable[task.bodies[std::size_t(task.of - 1)].substance];
        for (const physics::SolutionLine& line : physics::TaskSolution(task)) {
            if (line.role != physics::LineRole::Substance)
                continue;
            const QString text = fromUtf8(line.text);
            for (const physics::tdani& other : physics::SubstanceTable) {
                const QString name = fromUtf8(other.Name).toLower();
                if (!text.contains(name + u' ') && !text.contains(name + u','))
                    continue;
                QVERIFY2(other.metal == body.metal
                        && physics::IsLiquid(other) == physics::IsLiquid(body),
                    qPrintable(text + u" | "_s + fromUtf8(body.Name)));
                metals += other.metal ? 1 : 0;
            }
        }
    }
    QVERIFY(metals > 0);
}

void SignedTest::noResidue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("written");
    QTest::newRow("zero of a subtraction")
        << 16.2 - 4200 * 0.3 * 16.2 / (4200 * 0.3) - 7.105427357601002e-15 << Quantity::t1
        << u"0"_s;
    QTest::newRow("zero of the noise alone") << 3.552713678800501e-15 << Quantity::Q << u"0"_s;
    QTest::newRow("a whole number and noise") << 2.0000000000001 << Quantity::m << u"2"_s;
    QTest::newRow("one tenth and two") << 0.1 + 0.2 << Quantity::m << u"0,3"_s;
    QTest::newRow("a milligram stays") << 0.000001 << Quantity::m << u"0,000001"_s;
}

void SignedTest::noResidue()
{
    // A value within 1e-9 of a round one is that value, on the page and in the answer.
    QFETCH(double, value);
    QFETCH(Quantity, quantity);
    QFETCH(QString, written);
    const physics::page::Value computed
        = physics::page::Computed(value, physics::page::Style::Heating, quantity);
    QCOMPARE(fromUtf8(physics::TextbookNumber(computed.number, -6)), written);
    QCOMPARE(fromUtf8(physics::TextbookNumber(physics::page::Answered(value, quantity).number, -6)),
        written);
}

void SignedTest::readsTheArithmetic_data()
{
    // The reader of this test, on lines whose arithmetic is known: it must find what is wrong.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("wrong");
    const QString c = u"\u00A0Дж/\u2060(кг·°C)"_s;
    QTest::newRow("a product rounded right")
        << u"Q₁ = 230"_s + c + u" · 0,4\u00A0кг · (80\u00A0°C − 24,1\u00A0°C) ≈ 5140\u00A0Дж."_s
        << 0;
    QTest::newRow("a product that is not its numbers'")
        << u"Q₂ = 4200"_s + c + u" · 0,3\u00A0кг · (24,1\u00A0°C − 20\u00A0°C) ≈ 5140\u00A0Дж."_s
        << 1;
    QTest::newRow("exact") << u"Q = 4200"_s + c
            + u" · 2\u00A0кг · 10\u00A0°C = 84\u00A0000\u00A0Дж."_s
                           << 0;
    QTest::newRow("exact, but not")
        << u"Q = 4200"_s + c + u" · 2\u00A0кг · 10\u00A0°C = 84\u00A0100\u00A0Дж."_s << 1;
    QTest::newRow("a quotient with a power of ten")
        << u"m = 6,72·10⁹\u00A0Дж / 4,4·10⁷\u00A0Дж/\u2060кг ≈ 153\u00A0кг."_s << 0;
    QTest::newRow("a chain") << u"θ = (168\u00A0000 · 20 + 252\u00A0000 · 80) / (168\u00A0000 + "
                                u"252\u00A0000) = 23\u00A0520\u00A0000 / 420\u00A0000 = 56."_s
                             << 0;
    QTest::newRow("a formula is not arithmetic") << u"Q = c·m·(t₂ − t₁)."_s << 0;
}

void SignedTest::readsTheArithmetic()
{
    QFETCH(QString, line);
    QFETCH(int, wrong);
    QCOMPARE(wrongResults(line).size(), wrong);
}

void SignedTest::everyResultIsItsProduct()
{
    QFETCH(int, kind);
    QFETCH(Quantity, sought);
    int calculations = 0;
    for (int seed = 0; seed < 250; ++seed) {
        const PracticeTask task
            = physics::TaskGenerator(std::uint64_t(seed)).make(TaskKind(kind), sought);
        for (const physics::SolutionLine& line : physics::TaskSolution(task)) {
            const QString text = fromUtf8(line.text);
            const QStringList wrong = wrongResults(text);
            QVERIFY2(wrong.isEmpty(), qPrintable(text));
            calculations += text.contains(u'·') ? 1 : 0;
        }
    }
    QVERIFY(calculations > 0);
}

void SignedTest::answersKeepThreeDigits()
{
    // The answer line and the key's answer: at most three significant digits, a temperature to
    // tenths (more where it has more integer digits); no residue of the double anywhere.
    QFETCH(int, kind);
    QFETCH(Quantity, sought);
    static const QRegularExpression residue(u"\\d[,.]?\\d*·10⁻(1[0-9]|[5-9])|e-1[0-9]"_s);
    for (int seed = 0; seed < 80; ++seed) {
        const PracticeTask task
            = physics::TaskGenerator(std::uint64_t(seed)).make(TaskKind(kind), sought);
        const QString answer = withoutUnits(fromUtf8(physics::AnswerText(task)));
        const qsizetype is = answer.indexOf(QRegularExpression(u"[=≈] "_s));
        QVERIFY(is > 0);
        qsizetype at = is + 2;
        const std::optional<Printed> printed = readNumber(answer, at);
        QVERIFY2(printed, qPrintable(answer));
        const bool degrees = sought == Quantity::t1 || sought == Quantity::t2
            || sought == Quantity::theta || sought == Quantity::Dt;
        if (degrees)
            QVERIFY2(printed->places <= 1, qPrintable(answer));
        else
            QVERIFY2(printed->significant <= 3 || printed->places <= 0, qPrintable(answer));
        for (const physics::SolutionLine& line : physics::TaskSolution(task))
            QVERIFY2(!fromUtf8(line.text).contains(residue), qPrintable(fromUtf8(line.text)));
    }
}

void SignedTest::unitCheckOnHeatingPages()
{
    // «[Q] = Дж/(кг·°C) · кг · °C = Дж» under the calculation of the heating kinds' pages: the
    // units put in give the unit of the quantity found.
    QFETCH(int, kind);
    QFETCH(Quantity, sought);
    if (!heatingKind(TaskKind(kind)))
        return;
    for (int seed = 0; seed < 20; ++seed) {
        const PracticeTask task
            = physics::TaskGenerator(std::uint64_t(seed)).make(TaskKind(kind), sought);
        const std::vector<physics::SolutionLine> page = physics::TaskSolution(task);
        const auto check = std::find_if(page.begin(), page.end(),
            [](const auto& line) { return fromUtf8(line.text).startsWith(u'['); });
        QVERIFY2(check != page.end(), qPrintable(fromUtf8(physics::PlainText(page))));
        const QString text = fromUtf8(check->text).remove(QChar(0x2060));
        const QString unit = fromUtf8(physics::Describe(sought == Quantity::Dt ? Quantity::Dt
                : sought == Quantity::V                                        ? Quantity::V
                                                                               : sought)
                                          .unit);
        QVERIFY2(text.endsWith(u" = "_s + unit + u'.'), qPrintable(text));
        QVERIFY2(text.startsWith(u"["_s + fromUtf8(task.symbol).left(1)), qPrintable(text));
    }
}

QTEST_APPLESS_MAIN(SignedTest)
#include "tst_signed.moc"
