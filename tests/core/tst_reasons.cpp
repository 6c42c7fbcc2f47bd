// SPDX-License-Identifier: MIT
// The Ukrainian line that tells the pupil why a calculation failed.

#include "controls/text.h"
#include "physics/physics.h"
#include "physics/steps.h"
#include "physics/words.h"
#include "tasks/tasks.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using physics::CalculationError;
using physics::CalculationErrorKind;
using physics::Quantity;
using physics::Term;

Q_DECLARE_METATYPE(CalculationErrorKind)
Q_DECLARE_METATYPE(Term)
Q_DECLARE_METATYPE(Quantity)

class TestReasons : public QObject {
    Q_OBJECT

private slots:
    void reason_data();
    void reason();
    void everyCauseHasItsLine();
    void capitalised_data();
    void capitalised();
    void fieldsToMend_data();
    void fieldsToMend();
    void fieldsToMendAreTheOnesTheLineNames();
    void valueTooLargeIsSaidSo_data();
    void valueTooLargeIsSaidSo();
};

void TestReasons::reason_data()
{
    QTest::addColumn<CalculationErrorKind>("kind");
    QTest::addColumn<Term>("cause");
    QTest::addColumn<QString>("line");

    const auto byZero = CalculationErrorKind::DivisionByZero;
    QTest::newRow("t2 equal to t1") << byZero << Term::Difference
                                    << u"Різниця температур t₂ − t₁ дорівнює нулю, а ділити на "
                                       "нуль не можна. Перевірте t₁ і t₂."_s;
    QTest::newRow("no mass") << byZero << Term::m
                             << u"Маса m дорівнює нулю, а ділити на нуль не можна. "
                                "Перевірте m."_s;
    QTest::newRow("mc too small for a double")
        << byZero << Term::MassTimesCapacity
        << u"Добуток m·c такий малий, що під час обчислення стає нулем, а ділити на нуль не "
           "можна. Перевірте m."_s;
    QTest::newRow("zero by zero")
        << CalculationErrorKind::InvalidOperation << Term::Difference
        << u"І кількість теплоти Q, і різниця температур t₂ − t₁ дорівнюють нулю, а частка "
           "0 / 0 не має певного значення. Перевірте t₁ і t₂."_s;
    QTest::newRow("product too large")
        << CalculationErrorKind::Overflow << Term::CapacityTimesDifference
        << u"Добуток c·(t₂ − t₁) завеликий: програма обчислює лише з числами до 1,8·10³⁰⁸. "
           "Перевірте введені дані."_s;
    QTest::newRow("an entry too large")
        << CalculationErrorKind::Overflow << Term::m
        << u"Маса m завелика: програма обчислює лише з числами до 1,8·10³⁰⁸. Перевірте введені дані."_s;
    // A given value above 10³⁰⁸ is too large, not below its quantity's lower bound.
    QTest::newRow("a given mass above 10³⁰⁸")
        << CalculationErrorKind::TooLarge << Term::m
        << u"Маса m завелика: програма обчислює лише зі значеннями до 10³⁰⁸\u00A0кг. Перевірте m."_s;
    QTest::newRow("a given temperature above 10³⁰⁸")
        << CalculationErrorKind::TooLarge << Term::t2
        << u"Кінцева температура t₂ завелика: програма обчислює лише зі значеннями до "
           u"10³⁰⁸\u00A0°C. Перевірте t₂."_s;
}

void TestReasons::reason()
{
    QFETCH(CalculationErrorKind, kind);
    QFETCH(Term, cause);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(physics::Reason(CalculationError(kind, cause))), line);
}

void TestReasons::everyCauseHasItsLine()
{
    // Each term the formulas can name, with the symbols the windows write it with.
    const std::pair<Term, QString> terms[] = {
        { Term::Q, u"Q"_s },
        { Term::m, u"m"_s },
        { Term::c, u"c"_s },
        { Term::t1, u"t₁"_s },
        { Term::t2, u"t₂"_s },
        { Term::Difference, u"t₂ − t₁"_s },
        { Term::CapacityTimesDifference, u"c·(t₂ − t₁)"_s },
        { Term::MassTimesDifference, u"m·(t₂ − t₁)"_s },
        { Term::MassTimesCapacity, u"m·c"_s },
        { Term::HeatPerMassTimesCapacity, u"Q / (m·c)"_s },
    };
    QStringList lines;
    for (const auto kind : { CalculationErrorKind::DivisionByZero,
             CalculationErrorKind::InvalidOperation, CalculationErrorKind::Overflow }) {
        for (const auto& [term, symbol] : terms) {
            const QString line
                = QString::fromStdString(physics::Reason(CalculationError(kind, term)));
            QVERIFY2(line.contains(symbol), qPrintable(line));
            QVERIFY2(line.endsWith(u'.') && !line.contains(u"  "_s), qPrintable(line));
            QVERIFY2(!lines.contains(line), qPrintable(line));
            lines << line;
        }
    }
}

void TestReasons::capitalised_data()
{
    // Whatever the length of the first letter in UTF-8: one byte, two, or none of a letter.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("Cyrillic") << u"маса m"_s << u"Маса m"_s;
    QTest::newRow("є") << u"єдине"_s << u"Єдине"_s;
    QTest::newRow("ї") << u"їжак"_s << u"Їжак"_s;
    QTest::newRow("і") << u"іній"_s << u"Іній"_s;
    QTest::newRow("ґ") << u"ґудзик"_s << u"Ґудзик"_s;
    QTest::newRow("Latin") << u"q"_s << u"Q"_s;
    QTest::newRow("already a capital") << u"Вода"_s << u"Вода"_s;
    QTest::newRow("a sign of three bytes") << u"−20 °C"_s << u"−20 °C"_s;
    QTest::newRow("a quotation mark") << u"«вода»"_s << u"«вода»"_s;
    QTest::newRow("a digit") << u"2 кг"_s << u"2 кг"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestReasons::capitalised()
{
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    QCOMPARE(QString::fromStdString(physics::Capitalised(text.toStdString())), sentence);
}

void TestReasons::fieldsToMend_data()
{
    QTest::addColumn<CalculationErrorKind>("kind");
    QTest::addColumn<Term>("cause");
    QTest::addColumn<QList<Quantity>>("mend");
    const auto byZero = CalculationErrorKind::DivisionByZero;
    const auto tooLarge = CalculationErrorKind::Overflow;
    // «Перевірте t₁ і t₂.»: the window's focus goes to t₁.
    QTest::newRow("t2 equal to t1")
        << byZero << Term::Difference << QList { Quantity::t1, Quantity::t2 };
    QTest::newRow("zero by zero") << CalculationErrorKind::InvalidOperation
                                  << Term::MassTimesDifference
                                  << QList { Quantity::m, Quantity::t1, Quantity::t2 };
    QTest::newRow("no mass") << byZero << Term::m << QList { Quantity::m };
    QTest::newRow("mc too small") << byZero << Term::MassTimesCapacity << QList { Quantity::m };
    QTest::newRow("no substance's c") << byZero << Term::c << QList { Quantity::c };
    // «Добуток c·(t₂ − t₁) завеликий»: t₂ first, as written; c comes from the table.
    QTest::newRow("product too large")
        << tooLarge << Term::CapacityTimesDifference << QList { Quantity::t2, Quantity::t1 };
    QTest::newRow("an entry too large") << tooLarge << Term::Q << QList { Quantity::Q };
    QTest::newRow("no term") << tooLarge << Term::None << QList<Quantity> {};
}

void TestReasons::fieldsToMend()
{
    QFETCH(CalculationErrorKind, kind);
    QFETCH(Term, cause);
    QFETCH(QList<Quantity>, mend);
    const std::vector<Quantity> found = physics::ToMend(CalculationError(kind, cause));
    QCOMPARE(QList<Quantity>(found.begin(), found.end()), mend);
}

void TestReasons::fieldsToMendAreTheOnesTheLineNames()
{
    // For every failure, the quantities to mend are named in its line, in the same order: in
    // the closing sentence where a value is zero, in the opening words where one is too large.
    const Term terms[] = { Term::Q, Term::m, Term::c, Term::t1, Term::t2, Term::Difference,
        Term::CapacityTimesDifference, Term::MassTimesDifference, Term::MassTimesCapacity,
        Term::HeatPerMassTimesCapacity };
    for (const auto kind : { CalculationErrorKind::DivisionByZero,
             CalculationErrorKind::InvalidOperation, CalculationErrorKind::Overflow }) {
        for (const Term term : terms) {
            const CalculationError failure(kind, term);
            const QString line = QString::fromStdString(physics::Reason(failure));
            const QString part = kind == CalculationErrorKind::Overflow ? line.section(u':', 0, 0)
                                                                        : line.section(u". "_s, -1);
            const std::vector<Quantity> mend = physics::ToMend(failure);
            QVERIFY2(!mend.empty(), qPrintable(line));
            qsizetype from = 0;
            for (const Quantity quantity : mend) {
                const physics::QuantityRow& row = physics::Describe(quantity);
                // c is named by its symbol, or by the substance it comes from.
                const QString named = quantity == Quantity::c && !part.contains(u'c')
                    ? u"речовину"_s
                    : controls::fromUtf8(row.symbol);
                const qsizetype at = part.indexOf(named, from);
                QVERIFY2(at >= 0, qPrintable(line + u" — "_s + named));
                from = at + named.size();
            }
        }
    }
}

void TestReasons::valueTooLargeIsSaidSo_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("cannot"); // as an answer goes on
    QTest::addColumn<QString>("beyond"); // as a remark on the given values says it

    QTest::newRow("a negative mass")
        << Quantity::m << -1.0 << u"маса тіла може бути лише додатною"_s
        << u"Маса тіла може бути лише додатною: перевірте знаки в умові задачі."_s;
    QTest::newRow("no mass") << Quantity::m << 0.0 << u"маса тіла може бути лише додатною"_s
                             << u"Маса тіла може бути лише додатною: перевірте знаки в умові "
                                u"задачі."_s;
    QTest::newRow("a mass above 10³⁰⁸")
        << Quantity::m << 1.5e308
        << u"маса завелика: програма обчислює лише зі значеннями до 10³⁰⁸\u00A0кг"_s
        << u"Маса завелика: програма обчислює лише зі значеннями до 10³⁰⁸\u00A0кг. Перевірте "
           u"умову задачі."_s;
    QTest::newRow("a capacity above 10³⁰⁸")
        << Quantity::c << 1.5e308
        << u"питома теплоємність завелика: програма обчислює лише зі значеннями до "
           u"10³⁰⁸\u00A0Дж/(кг·°C)"_s
        << u"Питома теплоємність завелика: програма обчислює лише зі значеннями до "
           u"10³⁰⁸\u00A0Дж/(кг·°C). Перевірте умову задачі."_s;
    QTest::newRow("a temperature above 10³⁰⁸")
        << Quantity::t1 << 1.5e308
        << u"початкова температура завелика: програма обчислює лише зі значеннями до "
           u"10³⁰⁸\u00A0°C"_s
        << u"Початкова температура завелика: програма обчислює лише зі значеннями до "
           u"10³⁰⁸\u00A0°C. Перевірте умову задачі."_s;
    QTest::newRow("a temperature below absolute zero")
        << Quantity::t1 << -1.5e308
        << u"температура не може бути нижчою за абсолютний нуль (−273,15\u00A0°C)"_s
        << u"Температура не може бути нижчою за абсолютний нуль (−273,15\u00A0°C): перевірте "
           u"умову задачі."_s;
}

void TestReasons::valueTooLargeIsSaidSo()
{
    QFETCH(Quantity, quantity);
    QFETCH(double, value);
    QFETCH(QString, cannot);
    QFETCH(QString, beyond);
    const physics::QuantityRow& row = physics::Describe(quantity);
    QVERIFY(!physics::CanBe(row, value));
    QCOMPARE(QString::fromStdString(physics::Cannot(row, value)), cannot);
    QCOMPARE(QString::fromStdString(physics::Beyond(row, value)), beyond);
    // A given value above 10³⁰⁸ fails a calculation as too large, naming its quantity; one
    // below its bound, as impossible.
    if (value == 0)
        return;
    try {
        physics::steps::Check(value, quantity);
        QFAIL("a value its quantity cannot have passed");
    } catch (const CalculationError& failure) {
        QCOMPARE(failure.kind(),
            value > 1e308 ? CalculationErrorKind::TooLarge : CalculationErrorKind::Impossible);
        QCOMPARE(failure.cause(), row.term);
    }
}

QTEST_GUILESS_MAIN(TestReasons)
#include "tst_reasons.moc"
