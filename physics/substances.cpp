// SPDX-License-Identifier: MIT
#include "physics/substances.h"

#include <algorithm>

namespace physics {

// The temperatures of a substance's row keep well clear of its melting and boiling points, from
// the school reference tables (tin stays above 13 °C, where it would slowly crumble into grey
// tin). The densities of the liquids are those of the density table of the 7th-grade physics
// textbook (kg/m³ at room temperature); freon-12, which no school table lists, is liquid only
// in the cold: its density is the refrigerant handbooks' value at about −30 °C.
const std::array<tdani, 28> SubstanceTable { {
    { "Алюміній", 900, -20, 400, 0,
        { "алюмінієвий брусок", "алюмінієвого бруска", "алюмінієвому бруску", Gender::Masculine,
            100, 5000 } },
    { "Бензин", 1400, -20, 30, 710,
        { "бензин", "бензину", "бензину", Gender::Masculine, 100, 5000 } },
    { "Бетон", 880, -20, 100, 0,
        { "бетонна плита", "бетонної плити", "бетонній плиті", Gender::Feminine, 2000, 20000 } },
    { "Вода", 4200, 0, 100, 1000, { "вода", "води", "воді", Gender::Feminine, 100, 20000 } },
    { "Гас", 2130, -20, 100, 800, { "гас", "гасу", "гасу", Gender::Masculine, 100, 5000 } },
    { "Гліцерин", 2400, 20, 150, 1260,
        { "гліцерин", "гліцерину", "гліцерину", Gender::Masculine, 100, 2000 } },
    { "Дерево", 2400, -20, 100, 0,
        { "дерев'яний брусок", "дерев'яного бруска", "дерев'яному бруску", Gender::Masculine, 200,
            5000 } },
    { "Залізо", 460, -20, 800, 0,
        { "залізна плита", "залізної плити", "залізній плиті", Gender::Feminine, 200, 10000 } },
    { "Латунь", 376, -20, 500, 0,
        { "латунна гиря", "латунної гирі", "латунній гирі", Gender::Feminine, 100, 2000 } },
    { "Лід", 2100, -40, -1, 0, { "лід", "льоду", "льоду", Gender::Masculine, 100, 5000 } },
    { "Мідь", 380, -20, 600, 0,
        { "мідна деталь", "мідної деталі", "мідній деталі", Gender::Feminine, 100, 5000 } },
    { "Нафталін", 1300, -20, 60, 0,
        { "шматок нафталіну", "шматка нафталіну", "шматку нафталіну", Gender::Masculine, 50,
            500 } },
    { "Нікель", 460, -20, 800, 0,
        { "нікелева пластина", "нікелевої пластини", "нікелевій пластині", Gender::Feminine, 100,
            2000 } },
    { "Олово", 230, 15, 180, 0,
        { "олов'яний брусок", "олов'яного бруска", "олов'яному бруску", Gender::Masculine, 100,
            2000 } },
    { "Парафін", 3000, -20, 40, 0,
        { "шматок парафіну", "шматка парафіну", "шматку парафіну", Gender::Masculine, 50, 1000 } },
    { "Полівінілхлорид", 920, -20, 60, 0,
        { "полівінілхлоридна труба", "полівінілхлоридної труби", "полівінілхлоридній трубі",
            Gender::Feminine, 100, 2000 } },
    { "Ртуть", 140, -38, 356, 13600, { "ртуть", "ртуті", "ртуті", Gender::Feminine, 50, 2000 } },
    { "Свинець", 126, -20, 250, 0,
        { "свинцевий брусок", "свинцевого бруска", "свинцевому бруску", Gender::Masculine, 100,
            5000 } },
    { "Скло", 840, -20, 300, 0,
        { "скляна пластина", "скляної пластини", "скляній пластині", Gender::Feminine, 100,
            2000 } },
    { "Смола", 2091, -20, 50, 0,
        { "шматок смоли", "шматка смоли", "шматку смоли", Gender::Masculine, 50, 1000 } },
    { "Спирт", 2425, -50, 70, 800, { "спирт", "спирту", "спирту", Gender::Masculine, 50, 2000 } },
    { "Срібло", 200, -20, 600, 0,
        { "срібний злиток", "срібного злитка", "срібному злитку", Gender::Masculine, 50, 1000 } },
    { "Сталь", 460, -20, 800, 0,
        { "сталева деталь", "сталевої деталі", "сталевій деталі", Gender::Feminine, 100, 10000 } },
    { "Фарфор", 1087, -20, 500, 0,
        { "фарфоровий ізолятор", "фарфорового ізолятора", "фарфоровому ізолятору",
            Gender::Masculine, 100, 2000 } },
    { "Фреон-12", 840, -100, -35, 1490,
        { "фреон-12", "фреону-12", "фреону-12", Gender::Masculine, 100, 2000 } },
    { "Цегла", 920, -20, 300, 0,
        { "цеглина", "цеглини", "цеглині", Gender::Feminine, 2000, 5000 } },
    { "Цинк", 376, -20, 300, 0,
        { "цинкова пластина", "цинкової пластини", "цинковій пластині", Gender::Feminine, 100,
            2000 } },
    { "Чавун", 543, -20, 500, 0,
        { "чавунна сковорода", "чавунної сковороди", "чавунній сковороді", Gender::Feminine, 1000,
            5000 } },
} };

const tdani* FindSubstance(std::string_view name)
{
    const auto row = std::find_if(SubstanceTable.begin(), SubstanceTable.end(),
        [name](const tdani& substance) { return substance.Name == name; });
    return row == SubstanceTable.end() ? nullptr : &*row;
}

std::size_t RowOf(const tdani& substance)
{
    return std::size_t(&substance - SubstanceTable.data());
}

} // namespace physics
