// SPDX-License-Identifier: MIT
// The substance table and guessing a substance from its heat capacity.

#include "controls/text.h"
#include "physics/physics.h"

#include <QtTest>

#include <limits>
#include <string>
#include <vector>

class TestSubstances : public QObject {
    Q_OBJECT

private slots:
    void table();
    void guess_data();
    void guess();
    void nearest_data();
    void nearest();
};

namespace {
// The position of each letter in the Ukrainian alphabet (code points put є, і, ї and ґ
// elsewhere); other characters after every letter, in code point order.
int alphabetical(char32_t letter)
{
    static const std::u32string alphabet = U"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя";
    const char32_t lower = letter >= U'А' && letter <= U'Я'  ? letter + 32
        : letter == U'Є' || letter == U'І' || letter == U'Ї' ? letter + 80
        : letter == U'Ґ'                                     ? U'ґ'
                                                             : letter;
    const auto at = alphabet.find(lower);
    return at == std::u32string::npos ? 100 + int(lower) : int(at);
}

std::vector<int> collationKey(std::string_view name)
{
    std::vector<int> key;
    for (const char32_t letter : controls::fromUtf8(name).toUcs4())
        key.push_back(alphabetical(letter));
    return key;
}
} // namespace

void TestSubstances::table()
{
    // The pickers list the rows in this order and the guess visits them in it: alphabetical,
    // as a Ukrainian reader looks a name up.
    const auto& table = physics::SubstanceTable;
    QCOMPARE(table.size(), std::size_t(28));
    for (std::size_t row = 0; row < table.size(); ++row) {
        const QString name
            = QString::fromUtf8(table[row].Name.data(), qsizetype(table[row].Name.size()));
        QVERIFY2(!name.isEmpty() && name.size() <= 15, qPrintable(name));
        QVERIFY2(table[row].C > 0, qPrintable(name));
        if (row > 0)
            QVERIFY2(collationKey(table[row - 1].Name) < collationKey(table[row].Name),
                qPrintable(name + QStringLiteral(" after its neighbour")));
    }
    // A few rows as a pupil reads them in the table of a textbook.
    QCOMPARE(table[3].Name, "Вода");
    QCOMPARE(table[3].C, 4200);
    QCOMPARE(table[24].Name, "Фреон-12");
    QCOMPARE(table[24].C, 840);
    QCOMPARE(table[17].Name, "Свинець");
    QCOMPARE(table[17].C, 126);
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

void TestSubstances::nearest_data()
{
    QTest::addColumn<double>("c");
    QTest::addColumn<QList<int>>("rows"); // in table order

    QTest::newRow("one") << 4200.0 << QList<int> { 3 };
    QTest::newRow("three of the same c") << 460.0 << QList<int> { 7, 12, 22 };
    QTest::newRow("as near below as above") << 378.0 << QList<int> { 8, 10, 26 };
    QTest::newRow("rounded first: 2412,5 to 2412") << 2412.5 << QList<int> { 5, 6 };
    QTest::newRow("just within reach") << 14199.0 << QList<int> { 3 };
    QTest::newRow("out of reach") << 14200.0 << QList<int> {};
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QList<int> {};
}

void TestSubstances::nearest()
{
    QFETCH(double, c);
    QFETCH(QList<int>, rows);
    QList<int> got;
    for (const std::size_t row : physics::NearestSubstances(c))
        got << int(row);
    QCOMPARE(got, rows);
    // The guess the solver of c shows is the first of them.
    const auto guess = physics::GuessSubstance(c);
    QCOMPARE(guess ? int(*guess) : -1, rows.isEmpty() ? -1 : rows.front());
}

QTEST_GUILESS_MAIN(TestSubstances)
#include "tst_substances.moc"
