// SPDX-License-Identifier: MIT
// The Ukrainian line that tells the pupil why a calculation failed.

#include "physics/physics.h"
#include "physics/words.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using physics::CalculationError;
using physics::CalculationErrorKind;
using physics::Term;

Q_DECLARE_METATYPE(CalculationErrorKind)
Q_DECLARE_METATYPE(Term)

class TestReasons : public QObject {
    Q_OBJECT

private slots:
    void reason_data();
    void reason();
    void everyCauseHasItsLine();
    void capitalised_data();
    void capitalised();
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

QTEST_GUILESS_MAIN(TestReasons)
#include "tst_reasons.moc"
