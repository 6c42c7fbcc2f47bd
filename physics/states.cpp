// SPDX-License-Identifier: MIT
#include "physics/states.h"

#include "physics/substances.h"

#include <algorithm>
#include <deque>

namespace physics {

StateError::StateError(std::string reason, Term cause, int body)
    : CalculationError(CalculationErrorKind::Impossible, cause, body)
    , m_reason(std::move(reason))
{
}

namespace {

    // The matters the calculator's table does not list, and the states no row of it is, as the
    // same school tables give them:
    // - steam: c = 2000 J/(kg·°C), the value of the 8th-grade textbooks' capacity table
    //   (В. Г. Бар'яхтар та ін., «Фізика. 8 клас»; some problem books take 2200);
    // - gold: melts at 1064 °C, λ = 67 кДж/кг, c = 130 J/(kg·°C);
    // - tungsten: melts at 3387 °C, λ = 185 кДж/кг (the books give it for the filament of a
    //   lamp; no capacity);
    // - ether: boils at 35 °C, r = 0,4 МДж/кг, c of the liquid 2350 J/(kg·°C), solidifies at
    //   −116 °C (no λ);
    // - ammonia: boils at −33 °C, r = 1,4 МДж/кг (no capacity: the tasks only boil it).
    // The liquid states of the metals carry no capacity: the school tables give only the solid's.
    constexpr std::int32_t SteamC = 2000; // J/(kg·°C)

    struct Extra {
        std::string_view name;
        Gender gender;
        std::string_view genitive;
        std::int32_t c; // of its usual state, J/(kg·°C)
        State usual;
        std::optional<Point> melting;
        std::optional<Point> boiling;
    };
    const Extra extras[] = {
        { "Вольфрам", Gender::Masculine, "вольфраму", 0, State::Solid, Point { 3387, 185'000 },
            std::nullopt },
        { "Золото", Gender::Neuter, "золота", 130, State::Solid, Point { 1064, 67'000 },
            std::nullopt },
        { "Ефір", Gender::Masculine, "ефіру", 2350, State::Liquid, Point { -116, 0 },
            Point { 35, 400'000 } },
        { "Аміак", Gender::Masculine, "аміаку", 0, State::Liquid, std::nullopt,
            Point { -33, 1'400'000 } },
    };

    // The gender of a row's name, for "рідке олово", "вся ртуть".
    Gender genderOf(std::string_view name)
    {
        for (const std::string_view feminine :
            { "Мідь", "Ртуть", "Сталь", "Латунь", "Вода", "Смола", "Цегла" })
            if (name == feminine)
                return Gender::Feminine;
        for (const std::string_view neuter :
            { "Олово", "Срібло", "Залізо", "Золото", "Дерево", "Скло" })
            if (name == neuter)
                return Gender::Neuter;
        return Gender::Masculine;
    }

    std::deque<std::string>& texts()
    {
        static std::deque<std::string> pool;
        return pool;
    }
    std::string_view keep(std::string text) { return texts().emplace_back(std::move(text)); }

    // "рідке олово", "рідкого олова"; "пара спирту", "пари спирту".
    Form derived(State state, std::string_view name, std::string_view genitive, Gender gender)
    {
        const std::string lower = InLowerCase(name);
        if (state == State::Liquid) {
            const std::string_view adjective = Agreeing(gender, "рідкий ", "рідка ", "рідке ");
            const std::string_view ofIt = Agreeing(gender, "рідкого ", "рідкої ", "рідкого ");
            const std::string_view asObject = Agreeing(gender, "рідкий ", "рідку ", "рідке ");
            return { keep(std::string(adjective) + lower),
                keep(std::string(ofIt) + std::string(genitive)),
                keep(std::string(asObject) + lower), gender, 0, std::nullopt };
        }
        if (state == State::Solid) {
            const std::string_view adjective = Agreeing(gender, "твердий ", "тверда ", "тверде ");
            const std::string_view ofIt = Agreeing(gender, "твердого ", "твердої ", "твердого ");
            const std::string_view asObject = Agreeing(gender, "твердий ", "тверду ", "тверде ");
            return { keep(std::string(adjective) + lower),
                keep(std::string(ofIt) + std::string(genitive)),
                keep(std::string(asObject) + lower), gender, 0, std::nullopt };
        }
        return { keep("пара " + std::string(genitive)), keep("пари " + std::string(genitive)),
            keep("пару " + std::string(genitive)), Gender::Feminine, 0, std::nullopt };
    }

    // A row's own state: a liquid (it has a density) or a solid.
    Form ownForm(std::size_t row)
    {
        const tdani& substance = SubstanceTable[row];
        const std::string lower = InLowerCase(substance.Name);
        const Gender gender = genderOf(substance.Name);
        std::string accusative = lower;
        if (lower == "вода")
            accusative = "воду";
        else if (gender == Gender::Feminine && lower.ends_with("а"))
            accusative = lower.substr(0, lower.size() - 2) + "у";
        return { keep(lower), substance.genitive, keep(accusative), gender, substance.C, row };
    }

    // A sharp change of state the row names: melting, solidifying, boiling (not "починає
    // кипіти", "розм'якшується").
    bool sharp(const Change& change)
    {
        return change.words == "плавиться" || change.words == "тане" || change.words == "кипить"
            || change.words == "замерзає" || change.words == "твердне";
    }

    std::vector<Matter> build()
    {
        std::vector<Matter> all;
        const std::size_t ice = RowOf(*FindSubstance("Лід"));
        const std::size_t water = RowOf(*FindSubstance("Вода"));
        for (std::size_t row = 0; row < SubstanceTable.size(); ++row) {
            if (row == ice)
                continue;
            const tdani& substance = SubstanceTable[row];
            const Gender gender = genderOf(substance.Name);
            Matter matter;
            matter.name = substance.Name;
            const bool liquid = IsLiquid(substance);
            if (row == water) {
                const tdani& solid = SubstanceTable[ice];
                matter.forms[0] = ownForm(ice);
                matter.forms[0].accusative = "лід";
                matter.forms[1] = ownForm(water);
                matter.forms[2] = { "водяна пара", "водяної пари", "водяну пару", Gender::Feminine,
                    SteamC, std::nullopt };
                matter.melting = Point { double(solid.changes.at), solid.lambda };
                matter.boiling = Point { double(substance.changes.at), substance.r };
                all.push_back(matter);
                continue;
            }
            const State own = liquid ? State::Liquid : State::Solid;
            matter.forms[std::size_t(own)] = ownForm(row);
            if (liquid) {
                if (sharp(substance.freezes)) {
                    matter.forms[0]
                        = derived(State::Solid, substance.Name, substance.genitive, gender);
                    matter.melting = Point { double(substance.freezes.at), substance.lambda };
                }
                if (sharp(substance.changes)) {
                    matter.forms[2]
                        = derived(State::Vapour, substance.Name, substance.genitive, gender);
                    matter.boiling = Point { double(substance.changes.at), substance.r };
                }
            } else if (sharp(substance.changes)) {
                matter.forms[1]
                    = derived(State::Liquid, substance.Name, substance.genitive, gender);
                matter.melting = Point { double(substance.changes.at), substance.lambda };
            }
            all.push_back(matter);
        }
        for (const Extra& extra : extras) {
            Matter matter;
            matter.name = extra.name;
            const std::string lower = InLowerCase(extra.name);
            matter.forms[std::size_t(extra.usual)]
                = { keep(lower), extra.genitive, keep(lower), extra.gender, extra.c, std::nullopt };
            if (extra.melting && extra.usual == State::Solid)
                matter.forms[1] = derived(State::Liquid, extra.name, extra.genitive, extra.gender);
            if (extra.melting && extra.usual == State::Liquid)
                matter.forms[0] = derived(State::Solid, extra.name, extra.genitive, extra.gender);
            if (extra.boiling)
                matter.forms[2] = derived(State::Vapour, extra.name, extra.genitive, extra.gender);
            matter.melting = extra.melting;
            matter.boiling = extra.boiling;
            all.push_back(matter);
        }
        // The tables' order: Ukrainian alphabetical, by the matter's name.
        const auto key = [](std::string_view name) {
            // The alphabet's letters in their order; the rest keep the order of their bytes.
            static const std::string_view alphabet[] = { "А", "Б", "В", "Г", "Ґ", "Д", "Е", "Є",
                "Ж", "З", "И", "І", "Ї", "Й", "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф",
                "Х", "Ц", "Ч", "Ш", "Щ", "Ь", "Ю", "Я" };
            for (std::size_t at = 0; at < std::size(alphabet); ++at)
                if (name.starts_with(alphabet[at]))
                    return std::make_pair(at, std::string(name));
            return std::make_pair(std::size(alphabet), std::string(name));
        };
        std::stable_sort(all.begin(), all.end(),
            [&](const Matter& a, const Matter& b) { return key(a.name) < key(b.name); });
        return all;
    }

} // namespace

const std::vector<Matter>& Matters()
{
    static const std::vector<Matter> all = build();
    return all;
}

const Matter* FindMatter(std::string_view name)
{
    const std::string lower = InLowerCase(name);
    for (const Matter& matter : Matters()) {
        if (InLowerCase(matter.name) == lower)
            return &matter;
        for (const Form& form : matter.forms)
            if (!form.nominative.empty() && InLowerCase(form.nominative) == lower)
                return &matter;
    }
    return nullptr;
}

std::optional<MatterState> MatterOfSubstance(std::size_t row)
{
    for (const Matter& matter : Matters())
        for (std::size_t state = 0; state < 3; ++state)
            if (matter.forms[state].substance == row)
                return MatterState { &matter, State(state) };
    return std::nullopt;
}

State StateAt(const Matter& matter, double t, std::optional<State> atPoint)
{
    // The states the matter has, lowest first.
    State lowest = State::Vapour;
    for (std::size_t state = 3; state-- > 0;)
        if (!matter.forms[state].nominative.empty())
            lowest = State(state);
    State state = lowest;
    if (matter.melting && state == State::Solid) {
        if (t > matter.melting->at)
            state = State::Liquid;
        else if (t == matter.melting->at && atPoint == State::Liquid)
            return State::Liquid;
    }
    if (matter.boiling && state == State::Liquid) {
        if (t > matter.boiling->at)
            state = State::Vapour;
        else if (t == matter.boiling->at && atPoint == State::Vapour)
            return State::Vapour;
    }
    return state;
}

std::string_view Genitive(const Matter& matter, State state) { return matter.form(state).genitive; }

namespace {
    std::vector<ChangeRow> changes(bool boiling)
    {
        std::vector<ChangeRow> rows;
        for (const Matter& matter : Matters()) {
            const std::optional<Point>& point = boiling ? matter.boiling : matter.melting;
            if (point && point->heat > 0)
                rows.push_back({ &matter, *point });
        }
        return rows;
    }
} // namespace

std::vector<ChangeRow> MeltingTable() { return changes(false); }
std::vector<ChangeRow> BoilingTable() { return changes(true); }

} // namespace physics
