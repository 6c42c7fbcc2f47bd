// SPDX-License-Identifier: MIT
// The worked solution as a pupil writes it in a notebook, line by line, and numbers as a
// textbook prints them.

#include "pages.h"
#include "pages/pages.h"
#include "physics/physics.h"

#include <QRegularExpression>
#include <QtTest>

#include <limits>

using namespace Qt::StringLiterals;
using physics::Given;
using physics::LineRole;
using physics::Quantity;

Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(physics::Given)

namespace {
constexpr int None = -1; // no substance picked
} // namespace

class TestSolution : public QObject {
    Q_OBJECT

private slots:
    void page_data();
    void page();
    void number_data();
    void number();
    void stateNote_data();
    void stateNote();
};

void TestSolution::page_data()
{
    QTest::addColumn<Quantity>("sought");
    QTest::addColumn<Given>("given"); // Q, m, c, t1, t2
    QTest::addColumn<int>("substance"); // the picked row, or None
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("roles");

    // The five solvers' worked examples; their result fields as the windows have them.
    QTest::newRow("Q of water heated")
        << Quantity::Q << Given { 0, 2, 4200, 20, 100 } << 3
        << QStringList { u"Дано:"_s, u"m = 2 кг"_s, u"t₁ = 20 °C"_s, u"t₂ = 100 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: Q — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁)"_s, u"t₂ − t₁ = 100 °C − 20 °C = 80 °C"_s,
               u"Q = 4200 Дж/(кг·°C) · 2 кг · 80 °C = 672 000 Дж"_s,
               u"Відповідь: Q = 672 000 Дж = 672 кДж."_s }
        << u"HGGGGSHFCCA"_s;
    QTest::newRow("m of water") << Quantity::m << Given { 672000, 0, 4200, 20, 100 } << 3
                                << QStringList { u"Дано:"_s, u"Q = 672 000 Дж"_s, u"t₁ = 20 °C"_s,
                                       u"t₂ = 100 °C"_s, u"c = 4200 Дж/(кг·°C) (вода)"_s,
                                       u"Знайти: m — ?"_s, u"Розв'язання:"_s,
                                       u"Q = c·m·(t₂ − t₁), звідки m = Q / (c·(t₂ − t₁))"_s,
                                       u"t₂ − t₁ = 100 °C − 20 °C = 80 °C"_s,
                                       u"m = 672 000 Дж / (4200 Дж/(кг·°C) · 80 °C) = 2 кг"_s,
                                       u"Відповідь: m = 2 кг."_s }
                                << u"HGGGGSHFCCA"_s;
    QTest::newRow("t1 of iron") << Quantity::t1 << Given { 46000, 1, 460, 0, 120 } << 7
                                << QStringList { u"Дано:"_s, u"Q = 46 000 Дж"_s, u"m = 1 кг"_s,
                                       u"t₂ = 120 °C"_s, u"c = 460 Дж/(кг·°C) (залізо)"_s,
                                       u"Знайти: t₁ — ?"_s, u"Розв'язання:"_s,
                                       u"Q = c·m·(t₂ − t₁), звідки t₂ − t₁ = Q / (c·m)"_s,
                                       u"t₂ − t₁ = 46 000 Дж / (460 Дж/(кг·°C) · 1 кг) = 100 °C"_s,
                                       u"t₁ = t₂ − (t₂ − t₁) = 120 °C − 100 °C = 20 °C"_s,
                                       u"Відповідь: t₁ = 20 °C."_s }
                                << u"HGGGGSHFCCA"_s;
    QTest::newRow("t2 of iron") << Quantity::t2 << Given { 46000, 1, 460, 20, 0 } << 7
                                << QStringList { u"Дано:"_s, u"Q = 46 000 Дж"_s, u"m = 1 кг"_s,
                                       u"t₁ = 20 °C"_s, u"c = 460 Дж/(кг·°C) (залізо)"_s,
                                       u"Знайти: t₂ — ?"_s, u"Розв'язання:"_s,
                                       u"Q = c·m·(t₂ − t₁), звідки t₂ − t₁ = Q / (c·m)"_s,
                                       u"t₂ − t₁ = 46 000 Дж / (460 Дж/(кг·°C) · 1 кг) = 100 °C"_s,
                                       u"t₂ = t₁ + (t₂ − t₁) = 20 °C + 100 °C = 120 °C"_s,
                                       u"Відповідь: t₂ = 120 °C."_s }
                                << u"HGGGGSHFCCA"_s;
    QTest::newRow("c of water")
        << Quantity::c << Given { 168000, 2, 0, 20, 40 } << None
        << QStringList { u"Дано:"_s, u"Q = 168 000 Дж"_s, u"m = 2 кг"_s, u"t₁ = 20 °C"_s,
               u"t₂ = 40 °C"_s, u"Знайти: c — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки c = Q / (m·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 40 °C − 20 °C = 20 °C"_s,
               u"c = 168 000 Дж / (2 кг · 20 °C) = 4200 Дж/(кг·°C)"_s,
               u"Відповідь: c = 4200 Дж/(кг·°C)."_s,
               u"Найближча за питомою теплоємністю речовина в таблиці: вода — 4200 Дж/(кг·°C)."_s }
        << u"HGGGGSHFCCAN"_s;

    // What a teacher points out. Negative terms inside a formula stand in brackets.
    QTest::newRow("Q negative: the water cools")
        << Quantity::Q << Given { 0, 2, 4200, 100, 20 } << 3
        << QStringList { u"Дано:"_s, u"m = 2 кг"_s, u"t₁ = 100 °C"_s, u"t₂ = 20 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: Q — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁)"_s, u"t₂ − t₁ = 20 °C − 100 °C = −80 °C"_s,
               u"Q = 4200 Дж/(кг·°C) · 2 кг · (−80 °C) = −672 000 Дж"_s,
               u"Відповідь: Q = −672 000 Дж."_s,
               u"Кількість теплоти від'ємна: тіло не отримує теплоту, а віддає її, тобто охолоджується."_s }
        << u"HGGGGSHFCCAR"_s;
    QTest::newRow("t1 with heat given away")
        << Quantity::t1 << Given { -46000, 1, 460, 0, -15.5 } << 22
        << QStringList { u"Дано:"_s, u"Q = −46 000 Дж"_s, u"m = 1 кг"_s, u"t₂ = −15,5 °C"_s,
               u"c = 460 Дж/(кг·°C) (сталь)"_s, u"Знайти: t₁ — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки t₂ − t₁ = Q / (c·m)"_s,
               u"t₂ − t₁ = −46 000 Дж / (460 Дж/(кг·°C) · 1 кг) = −100 °C"_s,
               u"t₁ = t₂ − (t₂ − t₁) = −15,5 °C − (−100 °C) = 84,5 °C"_s,
               u"Відповідь: t₁ = 84,5 °C."_s,
               u"Кількість теплоти від'ємна: тіло не отримує теплоту, а віддає її, тобто охолоджується."_s }
        << u"HGGGGSHFCCAR"_s;
    QTest::newRow("t1 below absolute zero")
        << Quantity::t1 << Given { 460000, 1, 460, 0, 20 } << 7
        << QStringList { u"Дано:"_s, u"Q = 460 000 Дж"_s, u"m = 1 кг"_s, u"t₂ = 20 °C"_s,
               u"c = 460 Дж/(кг·°C) (залізо)"_s, u"Знайти: t₁ — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки t₂ − t₁ = Q / (c·m)"_s,
               u"t₂ − t₁ = 460 000 Дж / (460 Дж/(кг·°C) · 1 кг) = 1000 °C"_s,
               u"t₁ = t₂ − (t₂ − t₁) = 20 °C − 1000 °C = −980 °C"_s,
               u"Відповідь: за таких умов задача не має розв'язку: температура не може бути нижчою за абсолютний нуль (−273,15 °C)."_s }
        << u"HGGGGSHFCCA"_s;
    QTest::newRow("m negative")
        << Quantity::m << Given { -8400, 0, 4200, 20, 21 } << 3
        << QStringList { u"Дано:"_s, u"Q = −8400 Дж"_s, u"t₁ = 20 °C"_s, u"t₂ = 21 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: m — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки m = Q / (c·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 21 °C − 20 °C = 1 °C"_s,
               u"m = −8400 Дж / (4200 Дж/(кг·°C) · 1 °C) = −2 кг"_s,
               u"Відповідь: за таких умов задача не має розв'язку: маса тіла може бути лише додатною."_s,
               u"Тіло нагрівається (t₂ > t₁) і отримує теплоту, тож кількість теплоти Q має бути додатною."_s }
        << u"HGGGGSHFCCAR"_s;

    // The substances nearest to a computed c.
    QTest::newRow("c of 460: three substances alike")
        << Quantity::c << Given { 9200, 1, 0, 20, 40 } << None
        << QStringList { u"Дано:"_s, u"Q = 9200 Дж"_s, u"m = 1 кг"_s, u"t₁ = 20 °C"_s,
               u"t₂ = 40 °C"_s, u"Знайти: c — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки c = Q / (m·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 40 °C − 20 °C = 20 °C"_s,
               u"c = 9200 Дж / (1 кг · 20 °C) = 460 Дж/(кг·°C)"_s,
               u"Відповідь: c = 460 Дж/(кг·°C)."_s,
               u"Найближчі за питомою теплоємністю речовини в таблиці: залізо, нікель, сталь — 460 Дж/(кг·°C)."_s }
        << u"HGGGGSHFCCAN"_s;
    QTest::newRow("c of 378: as near below as above; a negative mass")
        << Quantity::c << Given { 756, -1, 0, 22, 20 } << None
        << QStringList { u"Дано:"_s, u"Q = 756 Дж"_s, u"m = −1 кг"_s, u"t₁ = 22 °C"_s,
               u"t₂ = 20 °C"_s, u"Знайти: c — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки c = Q / (m·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 20 °C − 22 °C = −2 °C"_s,
               u"c = 756 Дж / ((−1 кг) · (−2 °C)) = 378 Дж/(кг·°C)"_s,
               u"Відповідь: c = 378 Дж/(кг·°C)."_s,
               u"Найближчі за питомою теплоємністю речовини в таблиці: латунь, цинк — 376 Дж/(кг·°C); мідь — 380 Дж/(кг·°C)."_s,
               u"Маса тіла може бути лише додатною: перевірте знаки в умові задачі."_s }
        << u"HGGGGSHFCCANR"_s;
    QTest::newRow("c far from every substance")
        << Quantity::c << Given { 40000, 2, 0, 0, 1 } << None
        << QStringList { u"Дано:"_s, u"Q = 40 000 Дж"_s, u"m = 2 кг"_s, u"t₁ = 0 °C"_s,
               u"t₂ = 1 °C"_s, u"Знайти: c — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки c = Q / (m·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 1 °C − 0 °C = 1 °C"_s,
               u"c = 40 000 Дж / (2 кг · 1 °C) = 20 000 Дж/(кг·°C)"_s,
               u"Відповідь: c = 20 000 Дж/(кг·°C)."_s,
               u"У таблиці немає речовини з такою питомою теплоємністю."_s }
        << u"HGGGGSHFCCAN"_s;

    // Large and rounded numbers.
    QTest::newRow("Q in exponent form and megajoules")
        << Quantity::Q << Given { 0, 5000, 4200, 20, 100 } << 3
        << QStringList { u"Дано:"_s, u"m = 5000 кг"_s, u"t₁ = 20 °C"_s, u"t₂ = 100 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: Q — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁)"_s, u"t₂ − t₁ = 100 °C − 20 °C = 80 °C"_s,
               u"Q = 4200 Дж/(кг·°C) · 5000 кг · 80 °C = 1,68·10⁹ Дж"_s,
               u"Відповідь: Q = 1,68·10⁹ Дж = 1680 МДж."_s }
        << u"HGGGGSHFCCA"_s;
    QTest::newRow("t2 rounded, from below zero")
        << Quantity::t2 << Given { 1000, 0.5, 4200, -10.5, 0 } << 3
        << QStringList { u"Дано:"_s, u"Q = 1000 Дж"_s, u"m = 0,5 кг"_s, u"t₁ = −10,5 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: t₂ — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки t₂ − t₁ = Q / (c·m)"_s,
               u"t₂ − t₁ = 1000 Дж / (4200 Дж/(кг·°C) · 0,5 кг) ≈ 0,476 °C"_s,
               u"t₂ = t₁ + (t₂ − t₁) = −10,5 °C + 0,476 °C ≈ −10 °C"_s,
               u"Відповідь: t₂ ≈ −10 °C."_s,
               u"Вода замерзає за температури 0 °C, тож за −10,5 °C питома теплоємність із таблиці вже не годиться."_s }
        << u"HGGGGSHFCCAR"_s;
    // 20,1 − 20,3 is −0,1999999999999993 in doubles: the page keeps to the decimals.
    QTest::newRow("difference exact in decimals")
        << Quantity::Q << Given { 0, 0.25, 920, 20.3, 20.1 } << 25
        << QStringList { u"Дано:"_s, u"m = 0,25 кг"_s, u"t₁ = 20,3 °C"_s, u"t₂ = 20,1 °C"_s,
               u"c = 920 Дж/(кг·°C) (цегла)"_s, u"Знайти: Q — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁)"_s, u"t₂ − t₁ = 20,1 °C − 20,3 °C = −0,2 °C"_s,
               u"Q = 920 Дж/(кг·°C) · 0,25 кг · (−0,2 °C) = −46 Дж"_s, u"Відповідь: Q = −46 Дж."_s,
               u"Кількість теплоти від'ємна: тіло не отримує теплоту, а віддає її, тобто охолоджується."_s }
        << u"HGGGGSHFCCAR"_s;
    // Rounded as a teacher rounds: three significant figures, the integer part kept.
    QTest::newRow("m small, in grams too")
        << Quantity::m << Given { 1000, 0, 4200, 20, 27 } << 3
        << QStringList { u"Дано:"_s, u"Q = 1000 Дж"_s, u"t₁ = 20 °C"_s, u"t₂ = 27 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: m — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки m = Q / (c·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 27 °C − 20 °C = 7 °C"_s,
               u"m = 1000 Дж / (4200 Дж/(кг·°C) · 7 °C) ≈ 0,034 кг"_s,
               u"Відповідь: m ≈ 0,034 кг = 34 г."_s }
        << u"HGGGGSHFCCA"_s;
    QTest::newRow("Q of five digits, three in kilojoules")
        << Quantity::Q << Given { 0, 0.35, 2130, 20, 55 } << 4
        << QStringList { u"Дано:"_s, u"m = 0,35 кг"_s, u"t₁ = 20 °C"_s, u"t₂ = 55 °C"_s,
               u"c = 2130 Дж/(кг·°C) (гас)"_s, u"Знайти: Q — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁)"_s, u"t₂ − t₁ = 55 °C − 20 °C = 35 °C"_s,
               u"Q = 2130 Дж/(кг·°C) · 0,35 кг · 35 °C ≈ 26 093 Дж"_s,
               u"Відповідь: Q ≈ 26 093 Дж ≈ 26,1 кДж."_s }
        << u"HGGGGSHFCCA"_s;
    QTest::newRow("t2 to three figures")
        << Quantity::t2 << Given { 500, 0.15, 4200, 20, 0 } << 3
        << QStringList { u"Дано:"_s, u"Q = 500 Дж"_s, u"m = 0,15 кг"_s, u"t₁ = 20 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: t₂ — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки t₂ − t₁ = Q / (c·m)"_s,
               u"t₂ − t₁ = 500 Дж / (4200 Дж/(кг·°C) · 0,15 кг) ≈ 0,794 °C"_s,
               u"t₂ = t₁ + (t₂ − t₁) = 20 °C + 0,794 °C ≈ 20,8 °C"_s,
               u"Відповідь: t₂ ≈ 20,8 °C."_s }
        << u"HGGGGSHFCCA"_s;
    // What cannot be: answered so, with the reason; no substance beside an impossible c.
    QTest::newRow("c negative: heat given off while heated")
        << Quantity::c << Given { -8400, 2, 0, 20, 21 } << None
        << QStringList { u"Дано:"_s, u"Q = −8400 Дж"_s, u"m = 2 кг"_s, u"t₁ = 20 °C"_s,
               u"t₂ = 21 °C"_s, u"Знайти: c — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки c = Q / (m·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 21 °C − 20 °C = 1 °C"_s,
               u"c = −8400 Дж / (2 кг · 1 °C) = −4200 Дж/(кг·°C)"_s,
               u"Відповідь: за таких умов задача не має розв'язку: питома теплоємність може бути лише додатною."_s,
               u"Тіло нагрівається (t₂ > t₁) і отримує теплоту, тож кількість теплоти Q має бути додатною."_s }
        << u"HGGGGSHFCCAR"_s;
    QTest::newRow("c zero")
        << Quantity::c << Given { 0, 2, 0, 20, 21 } << None
        << QStringList { u"Дано:"_s, u"Q = 0 Дж"_s, u"m = 2 кг"_s, u"t₁ = 20 °C"_s, u"t₂ = 21 °C"_s,
               u"Знайти: c — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки c = Q / (m·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 21 °C − 20 °C = 1 °C"_s, u"c = 0 Дж / (2 кг · 1 °C) = 0 Дж/(кг·°C)"_s,
               u"Відповідь: за таких умов задача не має розв'язку: питома теплоємність може бути лише додатною."_s }
        << u"HGGGGSHFCCA"_s;
    QTest::newRow("m negative: a cooling with a positive Q")
        << Quantity::m << Given { 8400, 0, 4200, 21, 20 } << 3
        << QStringList { u"Дано:"_s, u"Q = 8400 Дж"_s, u"t₁ = 21 °C"_s, u"t₂ = 20 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: m — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки m = Q / (c·(t₂ − t₁))"_s,
               u"t₂ − t₁ = 20 °C − 21 °C = −1 °C"_s,
               u"m = 8400 Дж / (4200 Дж/(кг·°C) · (−1 °C)) = −2 кг"_s,
               u"Відповідь: за таких умов задача не має розв'язку: маса тіла може бути лише додатною."_s,
               u"Тіло охолоджується (t₂ < t₁) і віддає теплоту, тож у формулі Q = c·m·(t₂ − t₁) кількість теплоти від'ємна: Q = −8400 Дж."_s }
        << u"HGGGGSHFCCAR"_s;
    // A state the substance is not in at such a temperature.
    QTest::newRow("water heated to 150 °C")
        << Quantity::Q << Given { 0, 1, 4200, 20, 150 } << 3
        << QStringList { u"Дано:"_s, u"m = 1 кг"_s, u"t₁ = 20 °C"_s, u"t₂ = 150 °C"_s,
               u"c = 4200 Дж/(кг·°C) (вода)"_s, u"Знайти: Q — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁)"_s, u"t₂ − t₁ = 150 °C − 20 °C = 130 °C"_s,
               u"Q = 4200 Дж/(кг·°C) · 1 кг · 130 °C = 546 000 Дж"_s,
               u"Відповідь: Q = 546 000 Дж = 546 кДж."_s,
               u"Вода кипить за температури 100 °C, тож за 150 °C питома теплоємність із таблиці вже не годиться."_s }
        << u"HGGGGSHFCCAR"_s;
    QTest::newRow("ice at 20 °C")
        << Quantity::Q << Given { 0, 1, 2100, -10, 20 } << 9
        << QStringList { u"Дано:"_s, u"m = 1 кг"_s, u"t₁ = −10 °C"_s, u"t₂ = 20 °C"_s,
               u"c = 2100 Дж/(кг·°C) (лід)"_s, u"Знайти: Q — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁)"_s, u"t₂ − t₁ = 20 °C − (−10 °C) = 30 °C"_s,
               u"Q = 2100 Дж/(кг·°C) · 1 кг · 30 °C = 63 000 Дж"_s,
               u"Відповідь: Q = 63 000 Дж = 63 кДж."_s,
               u"Лід тане за температури 0 °C, тож за 20 °C питома теплоємність із таблиці вже не годиться."_s }
        << u"HGGGGSHFCCAR"_s;
    QTest::newRow("mercury below its freezing point")
        << Quantity::t2 << Given { -14000, 1, 140, 0, 0 } << 16
        << QStringList { u"Дано:"_s, u"Q = −14 000 Дж"_s, u"m = 1 кг"_s, u"t₁ = 0 °C"_s,
               u"c = 140 Дж/(кг·°C) (ртуть)"_s, u"Знайти: t₂ — ?"_s, u"Розв'язання:"_s,
               u"Q = c·m·(t₂ − t₁), звідки t₂ − t₁ = Q / (c·m)"_s,
               u"t₂ − t₁ = −14 000 Дж / (140 Дж/(кг·°C) · 1 кг) = −100 °C"_s,
               u"t₂ = t₁ + (t₂ − t₁) = 0 °C + (−100 °C) = −100 °C"_s, u"Відповідь: t₂ = −100 °C."_s,
               u"Кількість теплоти від'ємна: тіло не отримує теплоту, а віддає її, тобто охолоджується."_s,
               u"Ртуть твердне за температури −39 °C, тож за −100 °C питома теплоємність із таблиці вже не годиться."_s }
        << u"HGGGGSHFCCARR"_s;
}

void TestSolution::page()
{
    QFETCH(Quantity, sought);
    QFETCH(Given, given);
    QFETCH(int, substance);
    QFETCH(QStringList, lines);
    QFETCH(QString, roles);

    const physics::Solution solution = physics::Solve(sought, given);
    const auto page = physics::WorkedSolution(
        given, solution, substance == None ? std::nullopt : std::optional<std::size_t>(substance));
    // (A no-break space keeps a number with its unit; the table writes it as a space.)
    QStringList texts;
    for (const physics::SolutionLine& line : page)
        texts
            << QString::fromStdString(line.text).replace(QChar(0x00A0), u' ').remove(QChar(0x2060));
    QCOMPARE(texts, lines);
    QCOMPARE(pages::roles(page), roles);
    // A line never breaks between a number and its unit, and the lines of the working break
    // only after "=", "≈", a comma or a semicolon (or before the substance's name in
    // brackets): never inside «20 °C + 80 °C».
    static const QRegularExpression brokenUnit(u"\\d (°C|Дж|кДж|МДж|кг|г|Дж/)"_s);
    for (const physics::SolutionLine& line : page) {
        const QString text = QString::fromStdString(line.text);
        QVERIFY2(!text.contains(brokenUnit), qPrintable(text));
        if (line.role != LineRole::Given && line.role != LineRole::Formula
            && line.role != LineRole::Step)
            continue;
        for (qsizetype at = 1; at < text.size(); ++at)
            if (text[at] == u' ' && !text.mid(at - 1).startsWith(u") ("_s))
                QVERIFY2(u"=≈,;"_s.contains(text[at - 1]), qPrintable(text.left(at + 1)));
    }
    QCOMPARE(QString::fromStdString(physics::PlainText(page))
                 .replace(QChar(0x00A0), u' ')
                 .remove(QChar(0x2060)),
        lines.join(u'\n'));
}

void TestSolution::number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("four digits stay together") << 4200.0 << u"4200"_s;
    QTest::newRow("five digits in groups") << 46000.0 << u"46\u00A0000"_s;
    QTest::newRow("groups, fraction apart") << 12345.678 << u"12\u00A0345,678"_s;
    QTest::newRow("largest without exponent") << 999999999.0 << u"999\u00A0999\u00A0999"_s;
    QTest::newRow("no trailing zeros") << 2.0 << u"2"_s;
    QTest::newRow("decimal comma") << 0.5 << u"0,5"_s;
    QTest::newRow("as read") << 12.35 << u"12,35"_s;
    QTest::newRow("minus sign") << -80.0 << u"−80"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("minus zero") << -0.0 << u"0"_s;
    QTest::newRow("smallest without exponent") << 0.001 << u"0,001"_s;
    QTest::newRow("from 10^9 with exponent") << 1e9 << u"1·10⁹"_s;
    QTest::newRow("exponent form") << 6.72e9 << u"6,72·10⁹"_s;
    QTest::newRow("six significant digits") << 1234567890123.0 << u"1,23457·10¹²"_s;
    QTest::newRow("rounding carries into the exponent") << 9.9999996e9 << u"1·10¹⁰"_s;
    QTest::newRow("below 0,001") << 0.00025 << u"2,5·10⁻⁴"_s;
    QTest::newRow("negative and small") << -1.23456789e-7 << u"−1,23457·10⁻⁷"_s;
    QTest::newRow("three-digit exponent") << 1e-300 << u"1·10⁻³⁰⁰"_s;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << u"1,79769·10³⁰⁸"_s;
}

void TestSolution::number()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(physics::TextbookNumber(value)), text);
}

void TestSolution::stateNote_data()
{
    QTest::addColumn<QString>("substance");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("t2");
    QTest::addColumn<QString>("note"); // empty: the body keeps its state; a unit after a
                                       // no-break space

    const QString see = u" — формула цього не враховує. Див. «Зміна агрегатного стану»."_s;
    QTest::newRow("water to its boiling point") << u"Вода"_s << 20.0 << 100.0 << QString();
    QTest::newRow("water past it")
        << u"Вода"_s << 20.0 << 120.0 << u"Вода кипить за 100\u00A0°C"_s + see;
    QTest::newRow("steam cooled") << u"Вода"_s << 130.0 << 110.0
                                  << u"Вода кипить за 100\u00A0°C"_s + see;
    QTest::newRow("water below freezing")
        << u"Вода"_s << 10.0 << -5.0 << u"Вода замерзає за 0\u00A0°C"_s + see;
    QTest::newRow("ice to 0 °C") << u"Лід"_s << -20.0 << 0.0 << QString();
    QTest::newRow("ice past 0 °C") << u"Лід"_s << -20.0 << 0.5 << u"Лід тане за 0\u00A0°C"_s + see;
    QTest::newRow("lead past its melting point")
        << u"Свинець"_s << 20.0 << 400.0 << u"Свинець плавиться за 327\u00A0°C"_s + see;
    QTest::newRow("lead below it") << u"Свинець"_s << 20.0 << 300.0 << QString();
    QTest::newRow("alcohol past its boiling point")
        << u"Спирт"_s << 20.0 << 80.0 << u"Спирт кипить за 78\u00A0°C"_s + see;
    QTest::newRow("concrete has no point") << u"Бетон"_s << -50.0 << 2000.0 << QString();
}

// The remark a solver shows beside its result names the point passed, from either end.
void TestSolution::stateNote()
{
    QFETCH(QString, substance);
    QFETCH(double, t1);
    QFETCH(double, t2);
    QFETCH(QString, note);
    const physics::tdani* row = physics::FindSubstance(substance.toStdString());
    QVERIFY(row);
    const std::optional<std::string> said = physics::page::StateNote(physics::RowOf(*row), t1, t2);
    QCOMPARE(said ? QString::fromStdString(*said) : QString(), note);
    // The other way round, the same body passes the same point.
    const std::optional<std::string> back = physics::page::StateNote(physics::RowOf(*row), t2, t1);
    QCOMPARE(back ? QString::fromStdString(*back) : QString(), note);
}

QTEST_GUILESS_MAIN(TestSolution)
#include "tst_solution.moc"
