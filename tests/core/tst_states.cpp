// SPDX-License-Identifier: MIT
// The changes of state: the tables, one body's stages, the reverse questions, the heat balance
// in any states, heat engines and the heating graph. Every expected number is worked out in the
// table by the textbook's own formula for that case (λ of ice 332 кДж/кг, r of water 2,3 МДж/кг,
// c of ice, water and steam 2100, 4200 and 2000 J/(kg·°C)), not by the solver's way.

#include "pages/pages.h"
#include "physics/physics.h"

#include <QtTest>

#include <cmath>

using physics::Matter;
using physics::StageKind;
using physics::State;

Q_DECLARE_METATYPE(State)

namespace {

const Matter& matter(const char* name)
{
    const Matter* found = physics::FindMatter(name);
    if (!found)
        qFatal("no matter %s", name);
    return *found;
}

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
// The same with the no-break spaces that keep a number with its unit as plain ones, as the table
// writes it.
QString plain(const std::string& utf8) { return text(utf8).replace(QChar(0x00A0), u' '); }

bool near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); }

constexpr double cIce = 2100, cWater = 4200, cSteam = 2000, lambdaIce = 332'000, rWater = 2.3e6;

// A body of a balance as a row of a table: the matter, m, t and its state at a point (or none).
struct Body {
    const char* matter;
    double m;
    double t;
    std::optional<State> state = std::nullopt;
};
// Its masses at the end, solid, liquid, vapour.
using Masses = std::array<double, 3>;

} // namespace

Q_DECLARE_METATYPE(std::vector<Body>)
Q_DECLARE_METATYPE(std::vector<Masses>)

class TestStates : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void waterIsOneMatterInThreeStates();
    void stages_data();
    void stages();
    void badStages_data();
    void badStages();
    void reverse();
    void heatGivenUndoesStages();
    void heatGiven_data();
    void heatGiven();
    void balance_data();
    void balance();
    void balanceHoldsForManyBodies();
    void balanceChecksFirst();
    void balanceIsNeverTheOneStateFormula();
    void badBalance();
    void engines();
    void graph();
    void stagesPage();
    void balancePage_data();
    void balancePage();
};

void TestStates::tables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("melts");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("boils");
    QTest::addColumn<double>("r");
    const double none = -1000;
    // As the 8th-grade textbook's tables print them.
    QTest::newRow("лід") << u"Лід"_qs << 0.0 << 332e3 << 100.0 << 2.3e6;
    QTest::newRow("алюміній") << u"Алюміній"_qs << 660.0 << 393e3 << none << 0.0;
    QTest::newRow("залізо") << u"Залізо"_qs << 1538.0 << 270e3 << none << 0.0;
    QTest::newRow("мідь") << u"Мідь"_qs << 1085.0 << 213e3 << none << 0.0;
    QTest::newRow("олово") << u"Олово"_qs << 232.0 << 59e3 << none << 0.0;
    QTest::newRow("свинець") << u"Свинець"_qs << 327.0 << 25e3 << none << 0.0;
    QTest::newRow("срібло") << u"Срібло"_qs << 962.0 << 87e3 << none << 0.0;
    QTest::newRow("золото") << u"Золото"_qs << 1064.0 << 67e3 << none << 0.0;
    QTest::newRow("сталь") << u"Сталь"_qs << 1400.0 << 84e3 << none << 0.0;
    QTest::newRow("цинк") << u"Цинк"_qs << 420.0 << 112e3 << none << 0.0;
    QTest::newRow("нафталін") << u"Нафталін"_qs << 80.0 << 151e3 << none << 0.0;
    QTest::newRow("парафін") << u"Парафін"_qs << 50.0 << 150e3 << none << 0.0;
    QTest::newRow("вольфрам") << u"Вольфрам"_qs << 3387.0 << 185e3 << none << 0.0;
    QTest::newRow("ртуть") << u"Ртуть"_qs << -39.0 << 12e3 << 357.0 << 0.3e6;
    QTest::newRow("спирт") << u"Спирт"_qs << -114.0 << 0.0 << 78.0 << 0.9e6;
    QTest::newRow("ефір") << u"Ефір"_qs << -116.0 << 0.0 << 35.0 << 0.4e6;
    QTest::newRow("аміак") << u"Аміак"_qs << none << 0.0 << -33.0 << 1.4e6;
}

void TestStates::tables()
{
    QFETCH(QString, name);
    QFETCH(double, melts);
    QFETCH(double, lambda);
    QFETCH(double, boils);
    QFETCH(double, r);
    const Matter& found = matter(name.toStdString().c_str());
    QCOMPARE(found.melting.has_value(), melts != -1000);
    if (found.melting) {
        QCOMPARE(found.melting->at, melts);
        QCOMPARE(double(found.melting->heat), lambda);
    }
    QCOMPARE(found.boiling.has_value(), boils != -1000);
    if (found.boiling) {
        QCOMPARE(found.boiling->at, boils);
        QCOMPARE(double(found.boiling->heat), r);
    }
    // The reference tabs list what has a heat.
    const auto listed = [&](const std::vector<physics::ChangeRow>& rows) {
        return std::any_of(rows.begin(), rows.end(),
            [&](const physics::ChangeRow& row) { return row.matter == &found; });
    };
    QCOMPARE(listed(physics::MeltingTable()), lambda > 0);
    QCOMPARE(listed(physics::BoilingTable()), r > 0);
}

void TestStates::waterIsOneMatterInThreeStates()
{
    const Matter& water = matter("Вода");
    QCOMPARE(&matter("лід"), &water);
    QCOMPARE(&matter("водяна пара"), &water);
    QCOMPARE(double(water.form(State::Solid).c), cIce);
    QCOMPARE(double(water.form(State::Liquid).c), cWater);
    QCOMPARE(double(water.form(State::Vapour).c), cSteam);
    // Its solid and liquid are the calculator's rows, which the substance table describes.
    const auto ice = physics::MatterOfSubstance(water.form(State::Solid).substance.value());
    QVERIFY(ice && ice->matter == &water && ice->state == State::Solid);
    QCOMPARE(double(physics::FindSubstance("Лід")->lambda), lambdaIce);
    QCOMPARE(double(physics::FindSubstance("Вода")->r), rWater);
    // The state at a temperature, and at a point the state asked.
    QCOMPARE(physics::StateAt(water, -5), State::Solid);
    QCOMPARE(physics::StateAt(water, 0), State::Solid);
    QCOMPARE(physics::StateAt(water, 0, State::Liquid), State::Liquid);
    QCOMPARE(physics::StateAt(water, 50), State::Liquid);
    QCOMPARE(physics::StateAt(water, 100), State::Liquid);
    QCOMPARE(physics::StateAt(water, 100, State::Vapour), State::Vapour);
    QCOMPARE(physics::StateAt(water, 120), State::Vapour);
    QCOMPARE(physics::StateAt(matter("Ртуть"), 20), State::Liquid);
    QCOMPARE(physics::StateAt(matter("Ртуть"), -50), State::Solid);
    QCOMPARE(physics::StateAt(matter("Бетон"), 5000), State::Solid);
}

void TestStates::stages_data()
{
    QTest::addColumn<QString>("matter");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("t2");
    QTest::addColumn<int>("start"); // the state at t₁, −1 from the temperature
    QTest::addColumn<int>("end");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("heats");

    const auto row = [](const char* name, const char16_t* substance, double m, double t1, double t2,
                         int start, int end, QStringList labels, QList<double> heats) {
        QTest::newRow(name) << QString::fromUtf16(substance) << m << t1 << t2 << start << end
                            << labels << heats;
    };
    const int S = int(State::Solid), L = int(State::Liquid), V = int(State::Vapour), _ = -1;
    row("ice −10 °C to water 20 °C", u"Лід", 0.5, -10, 20, _, _,
        { u"нагрівання льоду"_qs, u"плавлення льоду"_qs, u"нагрівання води"_qs },
        { cIce * 0.5 * 10, lambdaIce * 0.5, cWater * 0.5 * 20 });
    row("water 20 °C to steam 100 °C", u"Вода", 1, 20, 100, _, V,
        { u"нагрівання води"_qs, u"кипіння води"_qs }, { cWater * 80, rWater });
    row("steam 100 °C to water 20 °C", u"Вода", 0.2, 100, 20, V, _,
        { u"конденсація водяної пари"_qs, u"охолодження води"_qs },
        { -rWater * 0.2, -cWater * 0.2 * 80 });
    row("ice −20 °C to steam 120 °C: all five", u"Лід", 2, -20, 120, _, _,
        { u"нагрівання льоду"_qs, u"плавлення льоду"_qs, u"нагрівання води"_qs, u"кипіння води"_qs,
            u"нагрівання водяної пари"_qs },
        { cIce * 2 * 20, lambdaIce * 2, cWater * 2 * 100, rWater * 2, cSteam * 2 * 20 });
    row("steam 120 °C to ice −20 °C: all five back", u"Вода", 2, 120, -20, _, _,
        { u"охолодження водяної пари"_qs, u"конденсація водяної пари"_qs, u"охолодження води"_qs,
            u"кристалізація води"_qs, u"охолодження льоду"_qs },
        { -cSteam * 2 * 20, -rWater * 2, -cWater * 2 * 100, -lambdaIce * 2, -cIce * 2 * 20 });
    row("water at 0 °C freezes", u"Вода", 3, 0, 0, L, S, { u"кристалізація води"_qs },
        { -lambdaIce * 3 });
    row("lead 27 °C melted", u"Свинець", 0.1, 27, 327, _, L,
        { u"нагрівання свинцю"_qs, u"плавлення свинцю"_qs }, { 126 * 0.1 * 300, 25e3 * 0.1 });
    row("liquid tin 232 °C to 32 °C", u"Олово", 0.2, 232, 32, L, _,
        { u"кристалізація олова"_qs, u"охолодження олова"_qs }, { -59e3 * 0.2, -230 * 0.2 * 200 });
    row("aluminium melted at its point", u"Алюміній", 2, 660, 660, S, L,
        { u"плавлення алюмінію"_qs }, { 393e3 * 2 });
    row("ether 20 °C boiled away", u"Ефір", 0.05, 20, 35, _, V,
        { u"нагрівання ефіру"_qs, u"кипіння ефіру"_qs }, { 2350 * 0.05 * 15, 0.4e6 * 0.05 });
    row("copper heated, no change", u"Мідь", 1, 20, 120, _, _, { u"нагрівання міді"_qs },
        { 380.0 * 100 });
    row("mercury to vapour", u"Ртуть", 0.01, 57, 357, _, V,
        { u"нагрівання ртуті"_qs, u"кипіння ртуті"_qs }, { 140 * 0.01 * 300, 0.3e6 * 0.01 });
}

void TestStates::stages()
{
    QFETCH(QString, matter);
    QFETCH(double, m);
    QFETCH(double, t1);
    QFETCH(double, t2);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, heats);
    physics::StageGiven given { &::matter(matter.toStdString().c_str()), m, t1, t2 };
    if (start >= 0)
        given.start = State(start);
    if (end >= 0)
        given.end = State(end);
    const physics::StagePath path = physics::Stages(given);
    QStringList found;
    double sum = 0;
    for (const physics::Stage& stage : path.stages)
        found << text(stage.label);
    QCOMPARE(found, labels);
    QCOMPARE(path.stages.size(), std::size_t(heats.size()));
    for (qsizetype at = 0; at < heats.size(); ++at) {
        QVERIFY2(near(path.stages[std::size_t(at)].heat, heats[at]), qPrintable(labels[at]));
        sum += heats[at];
    }
    QVERIFY(near(path.total, sum));
    // The stages join: each starts where the one before ended.
    for (std::size_t at = 1; at < path.stages.size(); ++at)
        QCOMPARE(path.stages[at].from, path.stages[at - 1].to);
    QCOMPARE(path.stages.front().from, t1);
    QCOMPARE(path.stages.back().to, t2);
}

void TestStates::badStages_data()
{
    QTest::addColumn<QString>("matter");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("t2");
    QTest::addColumn<QString>("reason"); // a part of it
    QTest::newRow("negative mass")
        << u"Лід"_qs << -1.0 << -10.0 << 0.0 << u"Маса тіла може бути лише додатною"_qs;
    QTest::newRow("below absolute zero")
        << u"Лід"_qs << 1.0 << -300.0 << 0.0 << u"нижчою за абсолютний нуль"_qs;
    QTest::newRow("nothing changes") << u"Вода"_qs << 1.0 << 20.0 << 20.0
                                     << u"не змінює ні температури, ні агрегатного стану"_qs;
    QTest::newRow("liquid lead has no capacity in the tables")
        << u"Свинець"_qs << 1.0 << 20.0 << 400.0 << u"рідкого свинцю"_qs;
    QTest::newRow("brass has no heat of fusion in the tables")
        << u"Латунь"_qs << 1.0 << 20.0 << 1000.0 << u"плавлення латуні"_qs;
}

void TestStates::badStages()
{
    QFETCH(QString, matter);
    QFETCH(double, m);
    QFETCH(double, t1);
    QFETCH(double, t2);
    QFETCH(QString, reason);
    try {
        physics::Stages({ &::matter(matter.toStdString().c_str()), m, t1, t2 });
        QFAIL("no failure");
    } catch (const physics::CalculationError& failure) {
        QCOMPARE(failure.kind(), physics::CalculationErrorKind::Impossible);
        QVERIFY2(text(physics::Reason(failure)).contains(reason),
            qPrintable(text(physics::Reason(failure))));
    }
}

void TestStates::reverse()
{
    const Matter& water = matter("Вода");
    QVERIFY(near(physics::MassChanged(water, StageKind::Melting, 166'000), 166'000 / lambdaIce));
    QVERIFY(near(physics::MassChanged(water, StageKind::Condensing, 4.6e6), 2.0));
    QVERIFY(near(physics::HeatPerKilogram(690'000, 0.3), 2.3e6));
    QVERIFY(near(physics::HeatPerKilogram(5900, 0.1), 59'000));
    // The ice a heat melts, warmed first from −20 °C.
    QVERIFY(near(physics::MassChangedBy(water, 1, -20, State::Solid, 100'000),
        (100'000 - cIce * 20) / lambdaIce));
    // More than enough: all of it.
    QVERIFY(near(physics::MassChangedBy(water, 1, -20, State::Solid, 1e6), 1.0));
    // Too little to reach the point, a range with no change, and no heat at all.
    const auto reasonOf = [](auto call) {
        try {
            call();
        } catch (const physics::CalculationError& failure) {
            return text(physics::Reason(failure));
        }
        return QString();
    };
    const QString tooLittle
        = reasonOf([&] { physics::MassChangedBy(water, 1, -20, State::Solid, 10'000); });
    QVERIFY2(tooLittle.contains(u"не вистачить навіть на нагрівання льоду до 0"_qs),
        qPrintable(tooLittle));
    QVERIFY2(tooLittle.contains(u"42\u00A0000"_qs), qPrintable(tooLittle));
    const QString noChange = reasonOf([&] { physics::ChangesBetween(water, -10, -5); });
    QVERIFY2(noChange.contains(u"не змінює агрегатного стану"_qs), qPrintable(noChange));
    QVERIFY(physics::ChangesBetween(water, -10, 120).size() == 2);
    QCOMPARE(physics::ChangesBetween(water, 0, 0).size(), std::size_t(1));
    QVERIFY(!reasonOf([&] { physics::MassChanged(water, StageKind::Melting, -5); }).isEmpty());
}

void TestStates::heatGivenUndoesStages()
{
    // The heat of a body's stages from t₁ to t₂, given to the body at t₁, brings it to t₂ in the
    // end state, whichever way and across whatever changes.
    const Matter& water = matter("Вода");
    for (double t1 = -40; t1 <= 140; t1 += 20)
        for (double t2 = -40; t2 <= 140; t2 += 20) {
            if (t1 == t2)
                continue;
            const physics::StagePath path = physics::Stages({ &water, 0.7, t1, t2 });
            const physics::AfterHeat after
                = physics::HeatGiven(water, 0.7, t1, std::nullopt, path.total);
            QVERIFY2(std::abs(after.t - t2) < 1e-9,
                qPrintable(QString::number(t1) + u" → "_qs + QString::number(t2)));
            QVERIFY(near(after.masses[std::size_t(path.endState)], 0.7));
            QCOMPARE(after.stages.size(), path.stages.size());
        }
}

void TestStates::heatGiven_data()
{
    QTest::addColumn<QString>("matter");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("Q");
    QTest::addColumn<double>("t");
    QTest::addColumn<Masses>("masses");
    QTest::newRow("part of the ice melts")
        << u"Лід"_qs << 1.0 << -20.0 << 100'000.0 << 0.0
        << Masses { 1 - (100'000 - cIce * 20) / lambdaIce, (100'000 - cIce * 20) / lambdaIce, 0 };
    QTest::newRow("ice only warms")
        << u"Лід"_qs << 1.0 << -20.0 << 21'000.0 << -10.0 << Masses { 1, 0, 0 };
    QTest::newRow("ice to water of 20 °C")
        << u"Лід"_qs << 1.0 << -10.0 << cIce * 10 + lambdaIce + cWater * 20 << 20.0
        << Masses { 0, 1, 0 };
    const double toBoil = cIce * 10 + lambdaIce + cWater * 100;
    QTest::newRow("part of the water boils away")
        << u"Лід"_qs << 1.0 << -10.0 << toBoil + 227'000 << 100.0
        << Masses { 0, 1 - 227'000 / rWater, 227'000 / rWater };
    QTest::newRow("half the water freezes")
        << u"Вода"_qs << 1.0 << 20.0 << -(cWater * 20 + lambdaIce / 2) << 0.0
        << Masses { 0.5, 0.5, 0 };
    QTest::newRow("lead melted whole and no further")
        << u"Свинець"_qs << 0.1 << 27.0 << 126 * 0.1 * 300 + 2500.0 << 327.0
        << Masses { 0, 0.1, 0 };
}

void TestStates::heatGiven()
{
    QFETCH(QString, matter);
    QFETCH(double, m);
    QFETCH(double, t1);
    QFETCH(double, Q);
    QFETCH(double, t);
    QFETCH(Masses, masses);
    const physics::AfterHeat after
        = physics::HeatGiven(::matter(matter.toStdString().c_str()), m, t1, std::nullopt, Q);
    QVERIFY2(near(after.t, t), qPrintable(QString::number(after.t)));
    for (std::size_t at = 0; at < 3; ++at)
        QVERIFY2(near(after.masses[at], masses[at]), qPrintable(QString::number(after.masses[at])));
    double sum = 0;
    for (const physics::Stage& stage : after.stages)
        sum += stage.heat;
    QVERIFY(near(sum, Q));
}

void TestStates::balance_data()
{
    QTest::addColumn<std::vector<Body>>("bodies");
    QTest::addColumn<double>("theta");
    QTest::addColumn<std::vector<Masses>>("masses");
    QTest::addColumn<QString>("result");

    const State V = State::Vapour, L = State::Liquid, S = State::Solid;
    {
        // 252 кДж from the water cooling to 0 °C is more than the 176,5 кДж the ice needs.
        const double theta = (cWater * 2 * 30 - cIce * 0.5 * 10 - lambdaIce * 0.5) / (cWater * 2.5);
        QTest::newRow("all the ice melts")
            << std::vector<Body> { { "Лід", 0.5, -10 }, { "Вода", 2, 30 } } << theta
            << std::vector<Masses> { { 0, 0.5, 0 }, { 0, 2, 0 } }
            << u"θ ≈ 7,19 °C, увесь лід розплавиться"_qs;
    }
    {
        const double melted = (cWater * 20 - cIce * 20) / lambdaIce;
        QTest::newRow("part of the ice melts")
            << std::vector<Body> { { "Вода", 1, 20 }, { "Лід", 1, -20 } } << 0.0
            << std::vector<Masses> { { 0, 1, 0 }, { 1 - melted, melted, 0 } }
            << u"θ = 0 °C, розплавиться 0,127 кг льоду"_qs;
    }
    {
        const double frozen = (cIce * 2 * 40 - cWater * 5) / lambdaIce;
        QTest::newRow("part of the water freezes")
            << std::vector<Body> { { "Вода", 1, 5 }, { "Лід", 2, -40 } } << 0.0
            << std::vector<Masses> { { frozen, 1 - frozen, 0 }, { 2, 0, 0 } }
            << u"θ = 0 °C, замерзне 0,443 кг води"_qs;
    }
    {
        const double theta = (-cIce * 5 * 50 + lambdaIce * 0.1) / (cIce * 5.1);
        QTest::newRow("all the water freezes")
            << std::vector<Body> { { "Вода", 0.1, 0, L }, { "Лід", 5, -50 } } << theta
            << std::vector<Masses> { { 0.1, 0, 0 }, { 5, 0, 0 } }
            << u"θ ≈ −45,9 °C, уся вода замерзне"_qs;
    }
    {
        const double theta
            = (cWater * 0.5 * 20 + rWater * 0.01 + cWater * 0.01 * 100) / (cWater * 0.51);
        QTest::newRow("all the steam condenses")
            << std::vector<Body> { { "Вода", 0.01, 100, V }, { "Вода", 0.5, 20 } } << theta
            << std::vector<Masses> { { 0, 0.01, 0 }, { 0, 0.5, 0 } }
            << u"θ ≈ 32,3 °C, уся водяна пара сконденсується"_qs;
    }
    {
        const double condensed = cWater * 0.2 * 80 / rWater;
        QTest::newRow("part of the steam condenses")
            << std::vector<Body> { { "Вода", 0.1, 100, V }, { "Вода", 0.2, 20 } } << 100.0
            << std::vector<Masses> { { 0, condensed, 0.1 - condensed }, { 0, 0.2, 0 } }
            << u"θ = 100 °C, сконденсується 0,0292 кг водяної пари"_qs;
    }
    {
        // A calorimeter, its water and ice at 0 °C: 18,6 кДж against 16,6 кДж.
        const double theta
            = ((900 * 0.1 + cWater * 0.2) * 20 - lambdaIce * 0.05) / (900 * 0.1 + cWater * 0.25);
        QTest::newRow("three bodies, the ice melts")
            << std::vector<Body> { { "Алюміній", 0.1, 20 }, { "Вода", 0.2, 20 },
                   { "Лід", 0.05, 0, S } }
            << theta << std::vector<Masses> { { 0.1, 0, 0 }, { 0, 0.2, 0 }, { 0, 0.05, 0 } }
            << u"θ ≈ 1,75 °C, увесь лід розплавиться"_qs;
    }
    {
        // Ice, water and steam together: the steam's 0,01·(2,3 МДж/кг + 4200·100) is not
        // enough to melt 0,5 кг of ice.
        const double melted
            = (rWater * 0.01 + cWater * 0.01 * 100 + cWater * 0.1 * 10 - cIce * 0.5 * 10)
            / lambdaIce;
        QTest::newRow("three bodies, ice, water and steam")
            << std::vector<Body> { { "Лід", 0.5, -10 }, { "Вода", 0.1, 10 },
                   { "Водяна пара", 0.01, 100, V } }
            << 0.0
            << std::vector<Masses> { { 0.5 - melted, melted, 0 }, { 0, 0.1, 0 }, { 0, 0.01, 0 } }
            << u"θ = 0 °C, розплавиться 0,063 кг льоду, уся водяна пара сконденсується"_qs;
    }
    {
        // Iron of 1 кг at 800 °C gives off 322 кДж down to 100 °C; 0,1 кг of water takes 33,6 кДж
        // to boil and 230 кДж to boil away: all of it goes to steam, heated with the iron.
        const double theta
            = 100 + (460 * 700 - cWater * 0.1 * 80 - rWater * 0.1) / (460 + cSteam * 0.1);
        QTest::newRow("hot iron boils the water away")
            << std::vector<Body> { { "Залізо", 1, 800 }, { "Вода", 0.1, 20 } } << theta
            << std::vector<Masses> { { 1, 0, 0 }, { 0, 0, 0.1 } }
            << u"θ ≈ 188,5 °C, уся вода перетвориться на пару"_qs;
    }
    // 4200 · 1 · 16,6 = 69 720 Дж, just what 0,21 кг of ice takes to melt: it all melts, at 0 °C.
    QTest::newRow("the water's heat just melts the ice")
        << std::vector<Body> { { "Вода", 1, 16.6 }, { "Лід", 0.21, 0, S } } << 0.0
        << std::vector<Masses> { { 0, 1, 0 }, { 0, 0.21, 0 } }
        << u"θ = 0 °C, увесь лід розплавиться"_qs;
    QTest::newRow("no change of state: the bath")
        << std::vector<Body> { { "Вода", 40, 20 }, { "Вода", 60, 80 } } << 56.0
        << std::vector<Masses> { { 0, 40, 0 }, { 0, 60, 0 } } << u"θ = 56 °C"_qs;
}

void TestStates::balance()
{
    QFETCH(std::vector<Body>, bodies);
    QFETCH(double, theta);
    QFETCH(std::vector<Masses>, masses);
    QFETCH(QString, result);
    std::vector<physics::PhaseBody> given;
    for (const Body& body : bodies)
        given.push_back({ &matter(body.matter), body.m, body.t, body.state });
    const physics::PhaseBalance balance = physics::SolvePhaseBalance(given);
    QVERIFY2(near(balance.theta, theta), qPrintable(QString::number(balance.theta, 'g', 12)));
    double sum = 0;
    for (std::size_t at = 0; at < bodies.size(); ++at) {
        for (std::size_t state = 0; state < 3; ++state)
            QVERIFY2(near(balance.ends[at].masses[state], masses[at][state]),
                qPrintable(QStringLiteral("body %1 state %2: %3")
                               .arg(at + 1)
                               .arg(state)
                               .arg(balance.ends[at].masses[state], 0, 'g', 12)));
        sum += balance.ends[at].heat;
        // No body is left in a state its temperature does not allow.
        const Matter& of = *given[at].matter;
        for (std::size_t state = 0; state < 3; ++state) {
            if (balance.ends[at].masses[state] <= 0)
                continue;
            const State s = State(state);
            if (of.melting && s == State::Solid)
                QVERIFY(balance.theta <= of.melting->at);
            if (of.melting && s == State::Liquid)
                QVERIFY(balance.theta >= of.melting->at);
            if (of.boiling && s == State::Liquid)
                QVERIFY(balance.theta <= of.boiling->at);
            if (of.boiling && s == State::Vapour)
                QVERIFY(balance.theta >= of.boiling->at);
        }
    }
    // The heat given off is the heat taken in.
    QVERIFY(std::abs(sum) <= 1e-6 * balance.exchanged + 1e-6);
    QCOMPARE(plain(physics::ResultLine(balance)), result);
}

void TestStates::balanceHoldsForManyBodies()
{
    // Two or three bodies of water in any state, iron, copper, silver and aluminium, from a fixed
    // sequence of masses and temperatures: every balance gives off what it takes in, ends
    // between the coldest and the hottest start, and leaves no body in a state its θ forbids.
    const Matter* matters[] = { &matter("Вода"), &matter("Залізо"), &matter("Мідь"),
        &matter("Срібло"), &matter("Алюміній") };
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    int solved = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<physics::PhaseBody> bodies(2 + next(2));
        for (physics::PhaseBody& body : bodies) {
            body.matter = matters[next(5)];
            body.m = 0.01 * (1 + next(500));
            body.t = -60.0 + next(400);
            if (next(4) == 0 && body.matter == matters[0])
                body.t = next(2) ? 0 : 100;
            body.state = State(next(3));
        }
        physics::PhaseBalance balance;
        try {
            balance = physics::SolvePhaseBalance(bodies);
        } catch (const physics::StateError& failure) {
            QString what;
            for (const auto& body : bodies)
                what += QString::fromStdString(std::string(body.matter->name)) + u' '
                    + QString::number(body.m) + u' ' + QString::number(body.t) + u' '
                    + QString::number(int(*body.state)) + u"; "_qs;
            QFAIL(qPrintable(what + text(failure.reason())));
        }
        ++solved;
        double sum = 0;
        double coldest = 1e9;
        double hottest = -1e9;
        for (std::size_t at = 0; at < bodies.size(); ++at) {
            sum += balance.ends[at].heat;
            coldest = std::min(coldest, bodies[at].t);
            hottest = std::max(hottest, bodies[at].t);
            const Matter& of = *bodies[at].matter;
            const physics::PhaseEnd& end = balance.ends[at];
            QVERIFY(near(end.masses[0] + end.masses[1] + end.masses[2], bodies[at].m));
            if (of.melting && end.masses[0] > 0)
                QVERIFY(balance.theta <= of.melting->at);
            if (of.melting && end.masses[1] > 0)
                QVERIFY(balance.theta >= of.melting->at);
            if (of.boiling && end.masses[1] > 0)
                QVERIFY(balance.theta <= of.boiling->at);
            if (of.boiling && end.masses[2] > 0)
                QVERIFY(balance.theta >= of.boiling->at);
        }
        QVERIFY2(std::abs(sum) <= 1e-7 * balance.exchanged + 1e-6,
            qPrintable(QString::number(sum) + u" of "_qs + QString::number(balance.exchanged)));
        QVERIFY(balance.theta >= coldest && balance.theta <= hottest);
    }
    QCOMPARE(solved, 3000);
}

void TestStates::balanceChecksFirst()
{
    const Matter& water = matter("Вода");
    const physics::PhaseBalance all
        = physics::SolvePhaseBalance({ { &water, 0.5, -10 }, { &water, 2, 30 } });
    QCOMPARE(all.checks.size(), std::size_t(1));
    QCOMPARE(text(all.checks[0].question), u"Чи вистачить теплоти, щоб розплавити весь лід?"_qs);
    QVERIFY(near(all.checks[0].available, cWater * 2 * 30));
    QVERIFY(near(all.checks[0].needed, cIce * 0.5 * 10 + lambdaIce * 0.5));
    QVERIFY(all.checks[0].enough);
    QCOMPARE(plain(all.checks[0].answer),
        u"Так: гарячіші тіла, охолоджуючись до 0 °C, віддають 252 кДж, а щоб нагріти лід до 0 °C і розплавити його, потрібно 176,5 кДж; 252 кДж > 176,5 кДж, тож увесь лід розплавиться."_qs);

    const physics::PhaseBalance part
        = physics::SolvePhaseBalance({ { &water, 1, 20 }, { &water, 1, -20 } });
    QCOMPARE(part.checks.size(), std::size_t(2));
    QVERIFY(!part.checks[0].enough);
    QVERIFY(near(part.checks[0].needed, cIce * 20 + lambdaIce));
    QCOMPARE(plain(part.checks[1].question), u"Чи вистачить теплоти, щоб нагріти лід до 0 °C?"_qs);
    QVERIFY(part.checks[1].enough);

    const physics::PhaseBalance steam
        = physics::SolvePhaseBalance({ { &water, 0.1, 100, State::Vapour }, { &water, 0.2, 20 } });
    QCOMPARE(steam.checks.size(), std::size_t(1));
    QCOMPARE(text(steam.checks[0].question), u"Чи сконденсується уся водяна пара?"_qs);
    QVERIFY(!steam.checks[0].enough);
    QVERIFY(near(steam.checks[0].available, cWater * 0.2 * 80));
    QVERIFY(near(steam.checks[0].needed, rWater * 0.1));
    QCOMPARE(plain(steam.checks[0].answer),
        u"Ні: холодніші тіла, нагріваючись до 100 °C, можуть отримати 67,2 кДж, а щоб уся "
        u"водяна пара сконденсувалася, гарячіші тіла мають віддати 230 кДж; 67,2 кДж < 230 кДж, "
        u"тож сконденсується лише частина водяної пари, і θ = 100 °C."_qs);
}

void TestStates::balanceIsNeverTheOneStateFormula()
{
    // The numbers the one-state formula gave for the cases are not the answers.
    const Matter& water = matter("Вода");
    const auto theta = [](std::vector<physics::PhaseBody> bodies) {
        return physics::SolvePhaseBalance(bodies).theta;
    };
    QVERIFY(std::abs(theta({ { &water, 0.5, -10 }, { &water, 2, 30 } }) - 25.6) > 10);
    QCOMPARE(theta({ { &water, 1, 20 }, { &water, 1, -20 } }), 0.0);
    QVERIFY(theta({ { &matter("Залізо"), 1, 800 }, { &water, 0.1, 20 } }) < 200);
    // The page says the steam would leave an open vessel.
    const physics::PhaseBalance iron
        = physics::SolvePhaseBalance({ { &matter("Залізо"), 1, 800 }, { &water, 0.1, 20 } });
    QCOMPARE(iron.remarks.size(), std::size_t(1));
    QVERIFY(text(iron.remarks[0]).contains(u"відкритій посудині"_qs));
}

void TestStates::badBalance()
{
    const Matter& water = matter("Вода");
    const auto fails = [](std::vector<physics::PhaseBody> bodies, physics::Term cause, int body) {
        try {
            physics::SolvePhaseBalance(bodies);
        } catch (const physics::CalculationError& failure) {
            return failure.cause() == cause && failure.body() == body
                && !physics::Reason(failure).empty();
        }
        return false;
    };
    QVERIFY(fails({ { &water, -1, 20 }, { &water, 1, 30 } }, physics::Term::m, 1));
    QVERIFY(fails({ { &water, 1, 20 }, { &water, 0, 30 } }, physics::Term::m, 2));
    QVERIFY(fails({ { &water, 1, 20 }, { &water, 1, -300 } }, physics::Term::t1, 2));
    // Molten lead would cool as a liquid, whose capacity the tables lack.
    QVERIFY(fails({ { &water, 1, 20 }, { &matter("Свинець"), 1, 400 } }, physics::Term::None, 2));
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument, physics::SolvePhaseBalance({ { &water, 1, 20 } }));
}

void TestStates::engines()
{
    // A car burns 2 кг of petrol (46 МДж/кг) and does 23 МДж of work.
    QVERIFY(near(physics::EngineEfficiency(23e6, 46e6 * 2), 25));
    QVERIFY(near(physics::UsefulWork(25, 92e6), 23e6));
    QVERIFY(near(physics::Power(1.8e6, 60), 30'000));
    // 50 кВт for an hour at 25 %: 180 МДж of work, 720 МДж of fuel's heat.
    QVERIFY(near(physics::FuelBurnt(50e3, 3600, 25, 46e6), 50e3 * 3600 / (0.25 * 46e6)));
    // 100 км at 20 м/с is 5000 с.
    QVERIFY(near(physics::FuelBurntOver(50e3, 100e3, 20, 25, 46e6), 50e3 * 5000 / (0.25 * 46e6)));
    const physics::EngineSolution eta
        = physics::SolveEngine(physics::Quantity::eta, { 0, 23e6, 46e6, 2, 0, 0 });
    QVERIFY(near(eta.value, 25));
    QVERIFY(near(eta.Q, 92e6));
    const physics::EngineSolution fuel
        = physics::SolveEngine(physics::Quantity::m, { 30, 13.8e6, 46e6, 0, 0, 0 });
    QVERIFY(near(fuel.value, 13.8e6 / 0.3 / 46e6));
    // Work beyond the fuel's heat is no engine.
    QVERIFY_THROWS_EXCEPTION(physics::CalculationError, physics::EngineEfficiency(100e6, 92e6));
    QVERIFY_THROWS_EXCEPTION(physics::CalculationError, physics::Power(1e6, -1));
    QCOMPARE(text(std::string(physics::Engines[1].name)), u"двигун внутрішнього згоряння"_qs);
    // Its page: the fuel's heat first, then η.
    QStringList page;
    for (const physics::SolutionLine& line : physics::EnginePage(eta))
        page << plain(line.text).remove(QChar(0x2060));
    QVERIFY(page.contains(u"Q = q·m = 46 000 000 Дж/кг · 2 кг = 92 000 000 Дж;"_qs));
    QVERIFY(page.contains(u"η = 23 000 000 Дж / 92 000 000 Дж · 100 % = 25 %."_qs));
    QCOMPARE(page.back(), u"Відповідь: η = 25 %."_qs);
}

void TestStates::graph()
{
    const physics::StagePath path = physics::Stages({ &matter("Лід"), 0.5, -10, 20 });
    const physics::HeatingGraph graph = physics::GraphOf(path, 1000);
    QCOMPARE(graph.corners.size(), std::size_t(4));
    const double heats[] = { 0, cIce * 0.5 * 10, cIce * 0.5 * 10 + lambdaIce * 0.5,
        cIce * 0.5 * 10 + lambdaIce * 0.5 + cWater * 0.5 * 20 };
    const double temperatures[] = { -10, 0, 0, 20 };
    for (std::size_t at = 0; at < 4; ++at) {
        QVERIFY(near(graph.corners[at].heat, heats[at]));
        QVERIFY(near(graph.corners[at].time, heats[at] / 1000));
        QCOMPARE(graph.corners[at].t, temperatures[at]);
    }
    QCOMPARE(graph.melting, std::optional<double>(0));
    QVERIFY(!graph.boiling);
    QVERIFY(graph.timed && !graph.cooling);
    QCOMPARE(text(graph.heatAxis), u"Q, кДж"_qs);
    QCOMPARE(text(graph.timeAxis), u"τ, хв"_qs);
    const std::vector<std::string> table = physics::CornerTable(graph);
    QCOMPARE(table.size(), std::size_t(3));
    QCOMPARE(plain(table[0]), u"від −10 °C до 0 °C: нагрівання льоду, 10,5 кДж, 10,5 с"_qs);
    QCOMPARE(plain(table[1]), u"за 0 °C: плавлення льоду, 166 кДж, 166 с"_qs);
    QCOMPARE(plain(table[2]), u"від 0 °C до 20 °C: нагрівання води, 42 кДж, 42 с"_qs);
    QVERIFY_THROWS_EXCEPTION(physics::CalculationError, physics::GraphOf(path, 0));
    // Cooling: the heat given off, counted from the start.
    const physics::HeatingGraph cooling
        = physics::GraphOf(physics::Stages({ &matter("Вода"), 0.2, 100, 20, State::Vapour }));
    QVERIFY(cooling.cooling && !cooling.timed);
    QCOMPARE(cooling.boiling, std::optional<double>(100));
    QCOMPARE(plain(physics::CornerTable(cooling)[0]),
        u"за 100 °C: конденсація водяної пари, 460 кДж"_qs);
}

namespace {
QStringList pageLines(const std::vector<physics::SolutionLine>& lines)
{
    QStringList texts;
    for (const physics::SolutionLine& line : lines)
        texts << plain(line.text).remove(QChar(0x2060));
    return texts;
}
} // namespace

void TestStates::stagesPage()
{
    const QStringList page
        = pageLines(physics::StagesPage(physics::Stages({ &matter("Лід"), 0.5, -10, 20 })));
    // Stage by stage, then the total.
    QVERIFY(page.contains(u"1) Нагрівання льоду від −10 °C до 0 °C:"_qs));
    QVERIFY(page.contains(
        u"Q₁ = c·m·Δt = 2100 Дж/(кг·°C) · 0,5 кг · (0 °C − (−10 °C)) = 10 500 Дж;"_qs));
    QVERIFY(page.contains(u"Q₂ = λ·m = 332 000 Дж/кг · 0,5 кг = 166 000 Дж;"_qs));
    QVERIFY(
        page.contains(u"Q = Q₁ + Q₂ + Q₃ = 10 500 Дж + 166 000 Дж + 42 000 Дж = 218 500 Дж."_qs));
    QCOMPARE(page.back(), u"Відповідь: Q = 218 500 Дж = 218,5 кДж."_qs);
    QCOMPARE(page.front(), u"Дано:"_qs);
    QVERIFY(page.contains(u"Знайти: Q — ?"_qs));
    // Heat given off: negative, and said so.
    const QStringList back = pageLines(
        physics::StagesPage(physics::Stages({ &matter("Вода"), 0.2, 100, 20, State::Vapour })));
    QVERIFY(back.contains(u"Q₁ = −r·m = −2 300 000 Дж/кг · 0,2 кг = −460 000 Дж;"_qs));
    QCOMPARE(back.back(), u"Знак «−» означає, що тіло віддає 527 200 Дж теплоти."_qs);
}

void TestStates::balancePage_data()
{
    QTest::addColumn<std::vector<Body>>("bodies");
    QTest::addColumn<QStringList>("lines"); // lines the page has, in this order
    QTest::newRow("all the ice melts")
        << std::vector<Body> { { "Лід", 0.5, -10 }, { "Вода", 2, 30 } }
        << QStringList { u"Чи вистачить теплоти, щоб розплавити весь лід?"_qs,
               u"Так: гарячіші тіла, охолоджуючись до 0 °C, віддають 252 кДж, а щоб нагріти лід до 0 °C і розплавити його, потрібно 176,5 кДж; 252 кДж > 176,5 кДж, тож увесь лід розплавиться."_qs,
               u"Втрат теплоти немає, тож сума всіх кількостей теплоти дорівнює нулю (теплота, яку тіло віддає, — зі знаком «−»): Q₁ + Q₂ + Q₃ + Q₄ = 0."_qs,
               u"θ = (2100 Дж/°C · 0 °C + 8400 Дж/°C · 30 °C − 176 500 Дж) / (2100 Дж/°C + 8400 Дж/°C) ≈ 7,19 °C."_qs,
               u"Відповідь: θ ≈ 7,19 °C, увесь лід розплавиться."_qs };
    QTest::newRow("part of the ice melts")
        << std::vector<Body> { { "Вода", 1, 20 }, { "Лід", 1, -20 } }
        << QStringList {
               u"Ні: гарячіші тіла, охолоджуючись до 0 °C, віддають 84 кДж, а щоб нагріти лід до 0 °C і розплавити його, потрібно 374 кДж; 84 кДж < 374 кДж, тож увесь лід не розплавиться."_qs,
               u"Чи вистачить теплоти, щоб нагріти лід до 0 °C?"_qs,
               u"λ·Δm = −(Q₁ + Q₂), звідки Δm = −(Q₁ + Q₂) / λ = 42 000 Дж / 332 000 Дж/кг ≈ 0,127 кг."_qs,
               u"Відповідь: θ = 0 °C, розплавиться 0,127 кг льоду."_qs
           };
    QTest::newRow("steam let into cold water")
        << std::vector<Body> { { "Вода", 0.01, 100, State::Vapour }, { "Вода", 0.5, 20 } }
        << QStringList { u"Чи сконденсується уся водяна пара?"_qs,
               u"Відповідь: θ ≈ 32,3 °C, уся водяна пара сконденсується."_qs };
}

void TestStates::balancePage()
{
    QFETCH(std::vector<Body>, bodies);
    QFETCH(QStringList, lines);
    std::vector<physics::PhaseBody> given;
    for (const Body& body : bodies)
        given.push_back({ &matter(body.matter), body.m, body.t, body.state });
    const QStringList page
        = pageLines(physics::PhaseBalancePage(physics::SolvePhaseBalance(given)));
    qsizetype from = 0;
    for (const QString& line : lines) {
        const qsizetype at = page.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line + u"\n---\n"_qs + page.join(u'\n')));
        from = at + 1;
    }
}

QTEST_APPLESS_MAIN(TestStates)
#include "tst_states.moc"
