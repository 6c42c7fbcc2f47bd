// SPDX-License-Identifier: MIT
// The substance table and guessing a substance from its heat capacity.

#include "physics/physics.h"

#include <QtTest>

#include <limits>

class TestSubstances : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void guess_data();
    void guess();
};

void TestSubstances::table_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("c");

    // The windows address rows by index: the order is part of the interface.
    const struct {
        const char* name;
        int c;
    } rows[] = {
        { "Алюміній", 900 },
        { "Бензин", 1400 },
        { "Бетон", 880 },
        { "Вода", 4200 },
        { "Гас", 2130 },
        { "Гліцерин", 2400 },
        { "Дерево", 2400 },
        { "Залізо", 460 },
        { "Латунь", 376 },
        { "Лід", 2100 },
        { "Мідь", 380 },
        { "Нафталін", 1300 },
        { "Нікель", 460 },
        { "Олово", 230 },
        { "Парафін", 3000 },
        { "Полівінілхлорид", 920 },
        { "Ртуть", 140 },
        { "Свинець", 126 },
        { "Скло", 840 },
        { "Смола", 2091 },
        { "Спирт", 2425 },
        { "Срібло", 200 },
        { "Сталь", 460 },
        { "Фарфор", 1087 },
        { "Фреон-12", 840 },
        { "Цегла", 920 },
        { "Цинк", 376 },
        { "Чавун", 543 },
    };
    static_assert(std::size(rows) == physics::SubstanceTable.size());
    int index = 0;
    for (const auto& row : rows) {
        QTest::addRow("%d %s", index, row.name) << index << QString::fromUtf8(row.name) << row.c;
        ++index;
    }
}

void TestSubstances::table()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, c);
    const auto& row = physics::SubstanceTable.at(static_cast<std::size_t>(index));
    QCOMPARE(QString::fromUtf8(row.Name.data(), static_cast<qsizetype>(row.Name.size())), name);
    QCOMPARE(row.C, c);
}

void TestSubstances::guess_data()
{
    QTest::addColumn<double>("c");
    QTest::addColumn<int>("expected"); // -1: no substance

    QTest::newRow("water exactly") << 4200.0 << 3;
    QTest::newRow("first of three equal rows") << 460.0 << 7;
    QTest::newRow("tie between rows: earlier wins") << 378.0 << 8;
    QTest::newRow("nearest") << 418.0 << 10;
    // 2412 is nearer Гліцерин, 2413 nearer Спирт; 2095 nearer Смола, 2096 nearer Лід.
    QTest::newRow("half to even, down") << 2412.5 << 5;
    QTest::newRow("above half, up") << 2412.51 << 20;
    QTest::newRow("half to even, up") << 2095.5 << 9;
    QTest::newRow("negative half to even") << -2.5 << 17;
    QTest::newRow("negative goes to the smallest") << -100.0 << 17;
    QTest::newRow("just within reach above") << 14199.0 << 3;
    QTest::newRow("out of reach above") << 14200.0 << -1;
    QTest::newRow("just within reach below") << -9873.0 << 17;
    QTest::newRow("out of reach below") << -9874.0 << -1;
    QTest::newRow("beyond int32") << 4294971496.0 << -1;
    QTest::newRow("rounds past int32 max") << 2147483647.5 << -1;
    QTest::newRow("int32 min, far from all") << -2147483648.0 << -1;
    QTest::newRow("huge") << 1e300 << -1;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << -1;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << -1;
}

void TestSubstances::guess()
{
    QFETCH(double, c);
    QFETCH(int, expected);
    const auto got = physics::GuessSubstance(c);
    QCOMPARE(got ? static_cast<int>(*got) : -1, expected);
}

QTEST_GUILESS_MAIN(TestSubstances)
#include "tst_substances.moc"
