// SPDX-License-Identifier: MIT
#include "physics/substances.h"

#include <algorithm>

namespace physics {

namespace {

    using G = Gender;

    constexpr Body solid(std::string_view nominative, std::string_view genitive,
        std::string_view dative, std::string_view accusative, Gender gender, int lightest,
        int heaviest, int hottest = AsSubstance)
    {
        return { nominative, genitive, dative, accusative, {}, {}, gender, lightest, heaviest,
            AsSubstance, hottest };
    }

    // A vessel water is heated in; `inside` is where the water is, `fillLeast` to `fillMost`
    // how much of it there is, g. A kitchen's vessel is never colder than 0 °C.
    constexpr Body vessel(std::string_view nominative, std::string_view genitive,
        std::string_view dative, std::string_view accusative, std::string_view inside,
        Gender gender, int lightest, int heaviest, int hottest, int fillLeast, int fillMost)
    {
        return { nominative, genitive, dative, accusative, {}, inside, gender, lightest, heaviest,
            0, hottest, fillLeast, fillMost, false };
    }

    // A calorimeter's vessel, which any liquid is heated in.
    constexpr Body calorimeter(std::string_view nominative, std::string_view genitive,
        std::string_view dative, std::string_view accusative, std::string_view inside,
        Gender gender, int lightest, int heaviest, int hottest, int fillLeast, int fillMost)
    {
        Body body = vessel(nominative, genitive, dative, accusative, inside, gender, lightest,
            heaviest, hottest, fillLeast, fillMost);
        body.anyLiquid = true;
        body.coldest = AsSubstance;
        return body;
    }

    // A liquid (or ice) where it is: "вода у чайнику".
    constexpr Body placed(const Body& liquid, std::string_view place, int lightest, int heaviest,
        int coldest = AsSubstance, int hottest = AsSubstance)
    {
        return { liquid.nominative, liquid.genitive, liquid.dative, liquid.accusative, place, {},
            liquid.gender, lightest, heaviest, coldest, hottest };
    }

    // Masses in g; temperatures in °C.
    constexpr Body aluminium[] = {
        vessel("алюмінієва каструля", "алюмінієвої каструлі", "алюмінієвій каструлі",
            "алюмінієву каструлю", "в алюмінієвій каструлі", G::Feminine, 300, 1000, 150, 1000,
            3000),
        vessel("алюмінієвий чайник", "алюмінієвого чайника", "алюмінієвому чайнику",
            "алюмінієвий чайник", "в алюмінієвому чайнику", G::Masculine, 300, 800, 100, 500, 2000),
        calorimeter("алюмінієва посудина калориметра", "алюмінієвої посудини калориметра",
            "алюмінієвій посудині калориметра", "алюмінієву посудину калориметра",
            "в алюмінієвій посудині калориметра", G::Feminine, 50, 200, 100, 100, 300),
        solid("алюмінієва ложка", "алюмінієвої ложки", "алюмінієвій ложці", "алюмінієву ложку",
            G::Feminine, 20, 50, 100),
        solid("алюмінієвий дріт", "алюмінієвого дроту", "алюмінієвому дроту", "алюмінієвий дріт",
            G::Masculine, 50, 1000),
        solid("алюмінієвий брусок", "алюмінієвого бруска", "алюмінієвому бруску",
            "алюмінієвий брусок", G::Masculine, 100, 2000),
    };
    constexpr Body petrol0 { "бензин", "бензину", "бензину", "бензин", {}, {}, G::Masculine, 100,
        5000 };
    constexpr Body petrol[] = { petrol0, placed(petrol0, "у каністрі", 5000, 15000) };
    constexpr Body concrete[] = {
        solid("бетонна плита", "бетонної плити", "бетонній плиті", "бетонну плиту", G::Feminine,
            100'000, 2'000'000),
        solid("бетонний блок", "бетонного блока", "бетонному блоку", "бетонний блок", G::Masculine,
            10'000, 30'000),
    };
    constexpr Body water0 { "вода", "води", "воді", "воду", {}, {}, G::Feminine, 100, 20'000 };
    constexpr Body water[] = {
        water0,
        placed(water0, "у чайнику", 500, 3000),
        placed(water0, "у каструлі", 1000, 5000),
        placed(water0, "у склянці", 150, 250),
        placed(water0, "у відрі", 8000, 12'000),
        placed(water0, "у ванні", 80'000, 200'000, 10, 45),
        placed(water0, "в акваріумі", 20'000, 100'000, 15, 30),
    };
    constexpr Body kerosene0 { "гас", "гасу", "гасу", "гас", {}, {}, G::Masculine, 100, 5000 };
    constexpr Body kerosene[] = { kerosene0, placed(kerosene0, "у бідоні", 2000, 20'000) };
    constexpr Body glycerine0 { "гліцерин", "гліцерину", "гліцерину", "гліцерин", {}, {},
        G::Masculine, 100, 2000 };
    constexpr Body glycerine[] = { glycerine0, placed(glycerine0, "у колбі", 50, 500) };
    constexpr Body wood[] = {
        solid("дерев'яний брусок", "дерев'яного бруска", "дерев'яному бруску", "дерев'яний брусок",
            G::Masculine, 200, 5000),
        solid("дерев'яна дошка", "дерев'яної дошки", "дерев'яній дошці", "дерев'яну дошку",
            G::Feminine, 1000, 10'000),
        solid("дерев'яна ложка", "дерев'яної ложки", "дерев'яній ложці", "дерев'яну ложку",
            G::Feminine, 20, 50),
    };
    constexpr Body iron[] = {
        solid("залізний брусок", "залізного бруска", "залізному бруску", "залізний брусок",
            G::Masculine, 200, 5000),
        solid("залізна праска", "залізної праски", "залізній прасці", "залізну праску", G::Feminine,
            1000, 3000, 250),
        solid("залізний радіатор", "залізного радіатора", "залізному радіатору",
            "залізний радіатор", G::Masculine, 10'000, 50'000, 90),
        solid("залізна пластинка", "залізної пластинки", "залізній пластинці", "залізну пластинку",
            G::Feminine, 50, 500),
    };
    constexpr Body brass[] = {
        solid("латунна гиря", "латунної гирі", "латунній гирі", "латунну гирю", G::Feminine, 100,
            2000),
        solid("латунний кран", "латунного крана", "латунному крану", "латунний кран", G::Masculine,
            200, 1000, 100),
        solid("латунна деталь", "латунної деталі", "латунній деталі", "латунну деталь", G::Feminine,
            50, 2000),
    };
    constexpr Body ice0 { "лід", "льоду", "льоду", "лід", {}, {}, G::Masculine, 100, 5000 };
    constexpr Body ice[] = {
        ice0,
        solid("бурулька", "бурульки", "бурульці", "бурульку", G::Feminine, 100, 1000),
        solid(
            "брила льоду", "брили льоду", "брилі льоду", "брилу льоду", G::Feminine, 5000, 50'000),
    };
    constexpr Body copper[] = {
        solid("мідна деталь", "мідної деталі", "мідній деталі", "мідну деталь", G::Feminine, 100,
            5000),
        solid(
            "мідний дріт", "мідного дроту", "мідному дроту", "мідний дріт", G::Masculine, 50, 1000),
        vessel("мідний чайник", "мідного чайника", "мідному чайнику", "мідний чайник",
            "у мідному чайнику", G::Masculine, 500, 1500, 100, 500, 2000),
        calorimeter("мідна посудина калориметра", "мідної посудини калориметра",
            "мідній посудині калориметра", "мідну посудину калориметра",
            "у мідній посудині калориметра", G::Feminine, 50, 200, 100, 100, 300),
    };
    constexpr Body naphthalene[] = {
        solid("шматок нафталіну", "шматка нафталіну", "шматку нафталіну", "шматок нафталіну",
            G::Masculine, 50, 500),
    };
    constexpr Body nickel[] = {
        solid("нікелева пластина", "нікелевої пластини", "нікелевій пластині", "нікелеву пластину",
            G::Feminine, 100, 2000),
        solid("нікелевий дріт", "нікелевого дроту", "нікелевому дроту", "нікелевий дріт",
            G::Masculine, 50, 500),
    };
    constexpr Body tin[] = {
        solid("олов'яний брусок", "олов'яного бруска", "олов'яному бруску", "олов'яний брусок",
            G::Masculine, 100, 2000),
        solid("олов'яна ложка", "олов'яної ложки", "олов'яній ложці", "олов'яну ложку", G::Feminine,
            30, 80, 100),
    };
    constexpr Body paraffin[] = {
        solid("шматок парафіну", "шматка парафіну", "шматку парафіну", "шматок парафіну",
            G::Masculine, 50, 1000),
        solid("парафінова свічка", "парафінової свічки", "парафіновій свічці", "парафінову свічку",
            G::Feminine, 50, 200),
    };
    constexpr Body pvc[] = {
        solid("полівінілхлоридна труба", "полівінілхлоридної труби", "полівінілхлоридній трубі",
            "полівінілхлоридну трубу", G::Feminine, 100, 2000),
    };
    constexpr Body mercury0 { "ртуть", "ртуті", "ртуті", "ртуть", {}, {}, G::Feminine, 50, 2000 };
    constexpr Body mercury[] = { mercury0, placed(mercury0, "у термометрі", 1, 5) };
    constexpr Body lead[] = {
        solid("свинцевий брусок", "свинцевого бруска", "свинцевому бруску", "свинцевий брусок",
            G::Masculine, 100, 5000),
        solid("свинцева куля", "свинцевої кулі", "свинцевій кулі", "свинцеву кулю", G::Feminine, 5,
            20),
        solid("свинцевий дріб", "свинцевого дробу", "свинцевому дробу", "свинцевий дріб",
            G::Masculine, 100, 1000),
    };
    constexpr Body glass[] = {
        solid("скляна пластина", "скляної пластини", "скляній пластині", "скляну пластину",
            G::Feminine, 100, 2000),
        vessel("скляна банка", "скляної банки", "скляній банці", "скляну банку", "у скляній банці",
            G::Feminine, 200, 500, 100, 200, 1000),
        solid("скляна пляшка", "скляної пляшки", "скляній пляшці", "скляну пляшку", G::Feminine,
            300, 600, 100),
    };
    constexpr Body resin[] = {
        solid(
            "шматок смоли", "шматка смоли", "шматку смоли", "шматок смоли", G::Masculine, 50, 1000),
    };
    constexpr Body alcohol0 { "спирт", "спирту", "спирту", "спирт", {}, {}, G::Masculine, 50,
        2000 };
    constexpr Body alcohol[] = { alcohol0, placed(alcohol0, "у пробірці", 10, 50) };
    constexpr Body silver[] = {
        solid("срібний злиток", "срібного злитка", "срібному злитку", "срібний злиток",
            G::Masculine, 100, 1000),
        solid("срібна ложка", "срібної ложки", "срібній ложці", "срібну ложку", G::Feminine, 30, 80,
            100),
        solid("срібний ланцюжок", "срібного ланцюжка", "срібному ланцюжку", "срібний ланцюжок",
            G::Masculine, 5, 30, 100),
    };
    constexpr Body steel[] = {
        solid("сталева деталь", "сталевої деталі", "сталевій деталі", "сталеву деталь", G::Feminine,
            100, 10'000),
        vessel("сталева каструля", "сталевої каструлі", "сталевій каструлі", "сталеву каструлю",
            "у сталевій каструлі", G::Feminine, 500, 2000, 150, 1000, 5000),
        vessel("сталевий чайник", "сталевого чайника", "сталевому чайнику", "сталевий чайник",
            "у сталевому чайнику", G::Masculine, 500, 1500, 100, 500, 2000),
        solid("сталевий ніж", "сталевого ножа", "сталевому ножу", "сталевий ніж", G::Masculine, 50,
            200, 100),
        solid("сталева праска", "сталевої праски", "сталевій прасці", "сталеву праску", G::Feminine,
            1000, 2500, 250),
    };
    constexpr Body porcelain[] = {
        solid("фарфоровий ізолятор", "фарфорового ізолятора", "фарфоровому ізолятору",
            "фарфоровий ізолятор", G::Masculine, 100, 2000),
        vessel("фарфорова чашка", "фарфорової чашки", "фарфоровій чашці", "фарфорову чашку",
            "у фарфоровій чашці", G::Feminine, 100, 300, 100, 150, 250),
        solid("фарфорова тарілка", "фарфорової тарілки", "фарфоровій тарілці", "фарфорову тарілку",
            G::Feminine, 200, 500, 100),
    };
    constexpr Body freon[] = {
        { "фреон-12", "фреону-12", "фреону-12", "фреон-12", {}, {}, G::Masculine, 100, 2000 },
    };
    constexpr Body brick[] = {
        solid("цеглина", "цеглини", "цеглині", "цеглину", G::Feminine, 2000, 5000),
        solid("цегляна піч", "цегляної печі", "цегляній печі", "цегляну піч", G::Feminine, 500'000,
            2'000'000, 90),
    };
    constexpr Body zinc[] = {
        solid("цинкова пластина", "цинкової пластини", "цинковій пластині", "цинкову пластину",
            G::Feminine, 100, 2000),
        solid("цинковий брусок", "цинкового бруска", "цинковому бруску", "цинковий брусок",
            G::Masculine, 100, 2000),
    };
    constexpr Body castIron[] = {
        solid("чавунна сковорода", "чавунної сковороди", "чавунній сковороді", "чавунну сковороду",
            G::Feminine, 1000, 3000, 250),
        solid("чавунна праска", "чавунної праски", "чавунній прасці", "чавунну праску", G::Feminine,
            1500, 3000, 250),
        solid("чавунний радіатор", "чавунного радіатора", "чавунному радіатору",
            "чавунний радіатор", G::Masculine, 20'000, 80'000, 90),
        solid("чавунна гиря", "чавунної гирі", "чавунній гирі", "чавунну гирю", G::Feminine, 1000,
            16'000),
        vessel("чавунний казан", "чавунного казана", "чавунному казану", "чавунний казан",
            "у чавунному казані", G::Masculine, 2000, 8000, 150, 2000, 8000),
    };

    constexpr Change none {};
    constexpr Change melts(int at) { return { at, "плавиться" }; }
    constexpr Change boils(int at) { return { at, "кипить" }; }
    constexpr Change solidifies(int at) { return { at, "твердне" }; }

} // namespace

// The capacities are the program's own. `textbookC` is the value of the table of specific heat
// capacities that the Ukrainian 8th-grade physics textbooks print (В. Г. Бар'яхтар та ін.,
// «Фізика. 8 клас»; the same in the problem books that follow them), where it differs: a pupil
// who takes c from the class book gets it.
// The temperatures of a row keep well clear of its melting and boiling points, from the school
// reference tables (tin stays above 13 °C, where it would slowly crumble into grey tin), and
// within what a school sets: mercury from 0 °C to 100 °C, kerosene and petrol below their flash
// points. Where a substance changes its state is that of the same reference tables, at normal
// pressure; petrol starts to boil when its lightest part does, kerosene likewise. The densities
// of the liquids are those of the density table of the 7th-grade physics textbook (kg/m³ at room
// temperature); freon-12, which no school table lists, is liquid only in the cold: its density
// is the refrigerant handbooks' value at about −30 °C.
// λ and r, the specific heats of fusion and of vaporisation, J/kg, are those of the tables
// «Питома теплота плавлення» and «Питома теплота пароутворення» of the Ukrainian 8th-grade
// textbook (В. Г. Бар'яхтар, С. О. Довгий та ін., «Фізика. 8 клас», 2016 and 2021): лід
// 332 кДж/кг, алюміній 393, залізо 270, мідь 213, нафталін 151, олово 59, парафін 150, ртуть 12,
// свинець 25, срібло 87, сталь 84, цинк 112, чавун 140; вода 2,3 МДж/кг, спирт 0,9, ртуть 0,3.
// Other school books round some of them otherwise (лід 330 or 340 кДж/кг, алюміній 390, мідь
// 210, вода 2,26 МДж/кг): states.h keeps one value of each.
const std::array<tdani, 28> SubstanceTable { {
    { "Алюміній", 900, "алюмінію", 920, -20, 400, none, melts(660), 0, 4, aluminium, true, 393'000,
        0 },
    { "Бензин", 1400, "бензину", 0, -20, 30, solidifies(-60), { 35, "починає кипіти" }, 710, 1,
        petrol },
    { "Бетон", 880, "бетону", 0, -20, 100, none, none, 0, 1, concrete },
    { "Вода", 4200, "води", 0, 0, 100, { 0, "замерзає" }, boils(100), 1000, 12, water, false, 0,
        2'300'000 },
    { "Гас", 2130, "гасу", 2100, -20, 40, solidifies(-40), { 150, "починає кипіти" }, 800, 2,
        kerosene },
    { "Гліцерин", 2400, "гліцерину", 0, 20, 100, solidifies(18), boils(290), 1260, 1, glycerine },
    { "Дерево", 2400, "дерева", 0, -20, 100, none, { 200, "починає обвуглюватися" }, 0, 2, wood },
    { "Залізо", 460, "заліза", 0, -20, 800, none, melts(1538), 0, 4, iron, true, 270'000, 0 },
    { "Латунь", 376, "латуні", 400, -20, 500, none, melts(900), 0, 2, brass, true },
    { "Лід", 2100, "льоду", 0, -40, 0, none, { 0, "тане" }, 0, 3, ice, false, 332'000, 0 },
    { "Мідь", 380, "міді", 400, -20, 600, none, melts(1085), 0, 4, copper, true, 213'000, 0 },
    { "Нафталін", 1300, "нафталіну", 0, -20, 60, none, melts(80), 0, 1, naphthalene, false, 151'000,
        0 },
    { "Нікель", 460, "нікелю", 0, -20, 800, none, melts(1455), 0, 1, nickel, true },
    { "Олово", 230, "олова", 0, 15, 180, none, melts(232), 0, 2, tin, true, 59'000, 0 },
    { "Парафін", 3000, "парафіну", 3200, -20, 40, none, melts(50), 0, 1, paraffin, false, 150'000,
        0 },
    { "Полівінілхлорид", 920, "полівінілхлориду", 0, -20, 60, none, { 80, "розм'якшується" }, 0, 1,
        pvc },
    { "Ртуть", 140, "ртуті", 0, 0, 100, solidifies(-39), boils(357), 13600, 1, mercury, false,
        12'000, 300'000 },
    { "Свинець", 126, "свинцю", 140, -20, 250, none, melts(327), 0, 2, lead, true, 25'000, 0 },
    { "Скло", 840, "скла", 0, -20, 300, none, { 600, "розм'якшується" }, 0, 2, glass },
    { "Смола", 2091, "смоли", 0, -20, 50, none, { 70, "розм'якшується" }, 0, 1, resin },
    { "Спирт", 2425, "спирту", 2500, -50, 60, solidifies(-114), boils(78), 800, 2, alcohol, false,
        0, 900'000 },
    { "Срібло", 200, "срібла", 250, -20, 600, none, melts(962), 0, 2, silver, true, 87'000, 0 },
    { "Сталь", 460, "сталі", 500, -20, 800, none, melts(1400), 0, 4, steel, true, 84'000, 0 },
    { "Фарфор", 1087, "фарфору", 0, -20, 500, none, none, 0, 1, porcelain },
    { "Фреон-12", 840, "фреону-12", 0, -60, -35, solidifies(-158), boils(-30), 1490, 1, freon },
    { "Цегла", 920, "цегли", 880, -20, 300, none, none, 0, 2, brick },
    { "Цинк", 376, "цинку", 400, -20, 300, none, melts(420), 0, 2, zinc, true, 112'000, 0 },
    { "Чавун", 543, "чавуну", 540, -20, 500, none, melts(1150), 0, 3, castIron, true, 140'000, 0 },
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
