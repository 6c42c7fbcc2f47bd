// SPDX-License-Identifier: MIT
#include "physics/practice.h"

#include "physics/page.h"
#include "physics/substances.h"
#include "physics/textbook.h"
#include "physics/wordings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace physics {

namespace {
    using wording::Matter;
    using wording::Motion;
    using wording::Wording;
    using wording::Wordings;

    constexpr Quantity heatingSought[]
        = { Quantity::Q, Quantity::m, Quantity::c, Quantity::t1, Quantity::t2 };
    constexpr Quantity changeSought[] = { Quantity::Dt };
    constexpr Quantity volumeSought[] = { Quantity::Q, Quantity::V, Quantity::t2 };
    constexpr Quantity twoBodiesSought[] = { Quantity::Q, Quantity::t2, Quantity::m };
    constexpr Quantity compareSought[] = { Quantity::n };
} // namespace

const std::array<KindRow, 6> Kinds { {
    { TaskKind::Heating, "Нагрівання", "heating", heatingSought, 4 },
    { TaskKind::Cooling, "Охолодження", "cooling", heatingSought, 3 },
    { TaskKind::Change, "На скільки градусів", "change", changeSought, 2 },
    { TaskKind::Volume, "Об'єм рідини", "volume", volumeSought, 2 },
    { TaskKind::TwoBodies, "Два тіла", "two-bodies", twoBodiesSought, 2 },
    { TaskKind::Compare, "Порівняння", "compare", compareSought, 2 },
} };

// No bounds check: kind must be a declared enumerator. A new enumerator needs its row at the same
// position, or later kinds would get their neighbour's description.
const KindRow& Describe(TaskKind kind) { return Kinds[std::size_t(kind)]; }

const std::array<Topic, 7> Topics { {
    { Kinds[0].topic, Kinds[0].option, TaskKind::Heating },
    { Kinds[1].topic, Kinds[1].option, TaskKind::Cooling },
    { Kinds[2].topic, Kinds[2].option, TaskKind::Change },
    { Kinds[3].topic, Kinds[3].option, TaskKind::Volume },
    { Kinds[4].topic, Kinds[4].option, TaskKind::TwoBodies },
    { Kinds[5].topic, Kinds[5].option, TaskKind::Compare },
    { "Усе разом", "all", std::nullopt },
} };

const Topic* FindTopic(std::string_view option)
{
    // Exact, case-sensitive match against topic options. A kind's own option such as "mixing" is
    // not found, since that kind is reached through "balance"; "heating" is found because that
    // topic borrows the kind's option.
    for (const Topic& topic : Topics)
        if (topic.option == option)
            return &topic;
    return nullptr;
}

namespace {

    // A given heat has at most this many significant digits: "577,5 кДж", not "577 536 Дж".
    constexpr std::size_t HeatDigits = 4;
    // The widest change of temperature a task asks for, °C; over odd degrees, the widest
    // change is narrower: "від 18 °C до 43 °C", not "від 179 °C до 338 °C".
    constexpr int WidestChange = 200;
    constexpr int WidestOddChange = 40;
    // How many tasks drawn at random may fail before the choices are walked through in order.
    constexpr int RandomAttempts = 500;
    constexpr long WalkedAttempts = 5'000'000;

    // The choices a task is made of: drawn at random, or (where the random ones keep failing)
    // walked through one after another, the last choice first, so that every task that can be
    // made is met in the end.
    class Choices {
    public:
        explicit Choices(std::mt19937_64* random)
            : random_(random)
        {
        }

        // 0 … count − 1.
        std::size_t below(std::size_t count)
        {
            if (count == 0)
                throw std::logic_error("a choice among none");
            if (random_)
                return std::size_t((*random_)() % count);
            if (depth_ == path_.size())
                path_.push_back({ 0, count });
            Step& step = path_[depth_++];
            step.count = count;
            return std::min(step.value, count - 1);
        }

        // An index whose weight is above 0, as often as its weight says (in a walk, each in turn).
        std::size_t weighted(const std::vector<int>& weights)
        {
            std::vector<std::size_t> possible;
            long total = 0;
            for (std::size_t at = 0; at < weights.size(); ++at)
                if (weights[at] > 0) {
                    possible.push_back(at);
                    total += weights[at];
                }
            if (possible.empty())
                throw std::logic_error("a choice among none");
            if (!random_)
                return possible[below(possible.size())];
            long left = long((*random_)() % std::uint64_t(total));
            for (const std::size_t at : possible) {
                left -= weights[at];
                if (left < 0)
                    return at;
            }
            return possible.back();
        }

        // The next way through the choices of a walk; false when every way has been gone.
        bool advance()
        {
            path_.resize(depth_);
            depth_ = 0;
            while (!path_.empty()) {
                Step& last = path_.back();
                if (++last.value < last.count)
                    return true;
                path_.pop_back();
            }
            return false;
        }

    private:
        struct Step {
            std::size_t value;
            std::size_t count;
        };
        std::mt19937_64* random_;
        std::vector<Step> path_;
        std::size_t depth_ = 0;
    };

    // Amounts a textbook prints, 1; 1,5; 2; 2,5; 3; 4; 5; 6; 8 times a power of ten, from least
    // to most.
    std::vector<Decimal> roundAmounts(double least, double most)
    {
        constexpr int tenths[] = { 10, 15, 20, 25, 30, 40, 50, 60, 80 };
        std::vector<Decimal> amounts;
        for (int power = -1; power <= 7; ++power)
            for (const int mantissa : tenths) {
                const Decimal amount = Decimal::Of(mantissa).scaled(power - 1);
                if (amount.value() >= least && amount.value() <= most)
                    amounts.push_back(amount);
            }
        return amounts;
    }

    // The temperatures a task keeps a body within.
    struct Range {
        int lowest;
        int highest;
    };
    Range rangeOf(const tdani& substance, const Body& body)
    {
        return { body.coldest == AsSubstance ? substance.lowest
                                             : std::max(substance.lowest, body.coldest),
            body.hottest == AsSubstance ? substance.highest
                                        : std::min(substance.highest, body.hottest) };
    }

    struct Temperatures {
        int t1;
        int t2;
    };

    // Two temperatures in whole degrees, mostly round ones, ten degrees apart at least and (for
    // a hot body) not a few tens only: not "від 690 °C до 705 °C".
    std::optional<Temperatures> temperatures(Choices& pick, Range range, Motion motion)
    {
        constexpr int steps[] = { 5, 5, 5, 10, 1 };
        const int step = steps[pick.below(std::size(steps))];
        std::vector<int> marks;
        for (int t = range.lowest; t <= range.highest; ++t)
            if (t % step == 0)
                marks.push_back(t);
        if (marks.size() < 2)
            return std::nullopt;
        // A body often starts (or cools down to) room temperature, as in the textbooks.
        constexpr int room[] = { 15, 18, 20, 22, 25 };
        const bool atRoom = range.lowest <= room[0] && range.highest >= 30 && pick.below(2) == 0;
        const int roomTemperature = atRoom ? room[pick.below(std::size(room))] : 0;
        int t1 = marks[pick.below(marks.size())];
        int t2 = marks[pick.below(marks.size())];
        if (atRoom)
            (motion == Motion::Heating ? t1 : t2) = roomTemperature;
        const int change = motion == Motion::Heating ? t2 - t1 : t1 - t2;
        const int widest = step == 1 ? WidestOddChange : WidestChange;
        if (change < 10 || change > widest || (std::max(t1, t2) > 150 && change < 50))
            return std::nullopt;
        return Temperatures { t1, t2 };
    }

    // c·m·Δt in J, exactly: a mass in tenths of a gram makes it an integer product.
    Decimal heatOf(std::int64_t capacityTimesTenthGrams, int change)
    {
        return Decimal::Of(double(capacityTimesTenthGrams * change)).scaled(-4);
    }
    std::int64_t tenths(const Decimal& grams) { return std::llround(grams.value() * 10); }

    std::string amount(const Decimal& number, std::string_view unit)
    {
        return page::Amount(number, unit);
    }

    // The heat as a statement writes it: in kilojoules from ten thousand joules, in megajoules
    // from a million where that needs at most two places, and below that sometimes in
    // kilojoules as well ("4,6 кДж").
    Stated heatAsWritten(Choices& pick, const Decimal& joules)
    {
        const Decimal heat = joules.negative() ? Decimal::Of(-joules.value()) : joules;
        int power = 0;
        if (heat.power() >= 6 && heat.scaled(-6).places() <= 2)
            power = 6;
        else if (heat.power() >= 4
            || (heat.power() == 3 && heat.scaled(-3).places() <= 2 && pick.below(2) == 0))
            power = 3;
        if (power == 0)
            return { Quantity::Q, heat, "" };
        return { Quantity::Q, heat.scaled(-power), power == 6 ? "МДж" : "кДж" };
    }

    // A mass as a statement writes it: below a hundred grams in grams, below a kilogram in
    // grams or kilograms.
    Stated massAsWritten(Choices& pick, const Decimal& grams, int body)
    {
        const bool inGrams = grams.value() < 100 || (grams.value() < 1000 && pick.below(2) == 0);
        if (inGrams)
            return { Quantity::m, grams, "г", body };
        return { Quantity::m, grams.scaled(-3), "", body };
    }

    // A volume as a statement writes it: in litres, below a litre sometimes in millilitres,
    // below a tenth of a litre always.
    Stated volumeAsWritten(Choices& pick, const Decimal& millilitres)
    {
        if (millilitres.value() < 100 || (millilitres.value() < 1000 && pick.below(2) == 0))
            return { Quantity::V, millilitres, "мл" };
        return { Quantity::V, millilitres.scaled(-3), "л" };
    }

    std::string text(const Stated& written) { return page::Written(written); }

    // The gaps a body fills: its cases (with its place), with its mass or volume, and its
    // substance; `prefix` is "" for the first body, "2." for the second.
    void bodyGaps(wording::Gaps& gaps, const std::string& prefix, const TaskBody& body,
        const std::string& mass, const std::string& volume)
    {
        const tdani& substance = SubstanceTable[body.substance];
        const Body& words = substance.bodies[body.body];
        const std::string place = words.place.empty() ? "" : " " + std::string(words.place);
        const std::pair<const char*, std::string_view> cases[] = { { "nom", words.nominative },
            { "gen", words.genitive }, { "dat", words.dative }, { "acc", words.accusative } };
        for (const auto& [name, form] : cases) {
            gaps[prefix + name] = std::string(form) + place;
            if (!mass.empty())
                gaps[prefix + name + ".m"] = std::string(form) + " масою " + mass + place;
            if (!volume.empty())
                gaps[prefix + name + ".V"] = std::string(form) + " об'ємом " + volume + place;
        }
        if (!mass.empty()) {
            gaps[prefix + "amount"] = mass + " " + std::string(words.genitive) + place;
            gaps[prefix + "m"] = mass;
            if (!words.inside.empty())
                gaps[prefix + "in.m"] = std::string(words.inside) + " масою " + mass;
        }
        if (!volume.empty()) {
            gaps[prefix + "vol"] = volume + " " + std::string(words.genitive) + place;
            gaps[prefix + "V"] = volume;
        }
        gaps[prefix + "s.nom"] = InLowerCase(substance.Name);
        gaps[prefix + "s.gen"] = std::string(substance.genitive);
        gaps[prefix + "t1"] = amount(Decimal::Of(body.t1), "°C");
        gaps[prefix + "t2"] = amount(Decimal::Of(body.t2), "°C");
    }

} // namespace

struct TaskGenerator::Request {
    TaskKind kind;
    Quantity sought;
    // Capacities the task must not name, nor have as its answer: those of a sheet's other tasks.
    std::set<std::int32_t> avoid;
};

namespace {

    // A substance as often as its frequency says, among those that `fits`, none of whose
    // capacities is to be avoided.
    template <class Fits>
    std::optional<std::size_t> substanceFor(
        Choices& pick, const std::set<std::int32_t>& avoid, Fits fits)
    {
        std::vector<int> weights;
        for (const tdani& row : SubstanceTable)
            weights.push_back(fits(row) && !avoid.count(row.C) ? row.frequency : 0);
        if (std::all_of(weights.begin(), weights.end(), [](int weight) { return weight == 0; }))
            return std::nullopt;
        return pick.weighted(weights);
    }

    bool fitsMatter(const tdani& row, Matter matter)
    {
        return matter == Matter::Any || (matter == Matter::Liquid) == IsLiquid(row);
    }

    // A body of the substance that `fits`.
    template <class Fits>
    std::optional<std::size_t> bodyFor(Choices& pick, const tdani& substance, Fits fits)
    {
        std::vector<std::size_t> possible;
        for (std::size_t at = 0; at < substance.bodies.size(); ++at)
            if (fits(substance.bodies[at]))
                possible.push_back(at);
        if (possible.empty())
            return std::nullopt;
        return possible[pick.below(possible.size())];
    }

    // The parts a task is made of before its text is written.
    struct Draft {
        PracticeTask task;
        const Wording* wording = nullptr;
        wording::Gaps gaps;
        std::array<Gender, 2> genders { Gender::Masculine, Gender::Masculine };
    };

    std::string amountOf(Choices& pick, Draft& draft, const Decimal& grams, int body, bool shown)
    {
        if (!shown)
            return {};
        const Stated written = massAsWritten(pick, grams, body);
        draft.task.written.push_back(written);
        return text(written);
    }

    // The heat, written where it is given, with at most HeatDigits significant digits.
    bool writeHeat(Choices& pick, Draft& draft, const Decimal& heat)
    {
        draft.task.Q = heat.value();
        if (draft.task.sought == Quantity::Q || !wording::Names(draft.wording->text, "Q"))
            return true;
        if (heat.digits().size() > HeatDigits)
            return false;
        const Stated written = heatAsWritten(pick, heat);
        draft.task.written.push_back(written);
        draft.gaps["Q"] = text(written);
        return true;
    }

    // The temperatures the statement writes.
    void writeTemperatures(Draft& draft, const std::string& prefix, int body)
    {
        const TaskBody& values = draft.task.bodies[std::size_t(body)];
        for (const auto& [name, quantity, value] : { std::tuple { "t1", Quantity::t1, values.t1 },
                 std::tuple { "t2", Quantity::t2, values.t2 } }) {
            const bool shown = wording::Names(draft.wording->text, prefix + name)
                || (body == 0 && wording::Names(draft.wording->text, name));
            if (shown && draft.task.sought != quantity)
                draft.task.written.push_back({ quantity, Decimal::Of(value), "", body });
        }
    }

    // One body heated or cooled: the heating, cooling and change-of-temperature tasks.
    bool oneBody(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid)
    {
        // Choices narrow step by step: substance, its body, temperatures, mass. A dead end at any
        // step returns false and leaves the draft half filled, which does no harm because attempt
        // starts a new draft each time.
        PracticeTask& task = draft.task;
        const Wording& wording = *draft.wording;
        const auto substance = substanceFor(
            pick, avoid, [&](const tdani& row) { return fitsMatter(row, wording.matter); });
        if (!substance)
            return false;
        // The capacity and the temperature range come from this row, while the body adds its own
        // limits on mass and temperature.
        const tdani& row = SubstanceTable[*substance];
        const std::size_t body = pick.below(row.bodies.size());
        const auto temperature = temperatures(pick, rangeOf(row, row.bodies[body]), wording.motion);
        if (!temperature)
            return false;
        const std::vector<Decimal> masses
            = roundAmounts(row.bodies[body].lightest, row.bodies[body].heaviest);
        if (masses.empty())
            return false;
        // Amounts are drawn in grams and stored in kilograms: scaled(-3) turns 500 g into 0.5 kg.
        const Decimal grams = masses[pick.below(masses.size())];
        // Negative for a cooling, as t2 then lies below t1. The sign goes on into the heat, and
        // the answers for Q and for the change of temperature remove it.
        const int change = temperature->t2 - temperature->t1;
        task.bodies = { { *substance, body, grams.scaled(-3).value(), 0, double(temperature->t1),
            double(temperature->t2) } };
        draft.genders[0] = row.bodies[body].gender;
        // Heat is worked out from whole numbers: capacity times tenths of a gram is 10 000 times
        // the joules per degree. For 380 J/(kg·°C), 500 g and 40 degrees: 380 · 5000 · 40 = 76 000
        // 000, which stands for 7600 J. A false result means that these numbers are given up and
        // drawn again.
        if (!writeHeat(pick, draft, heatOf(row.C * tenths(grams), change)))
            return false;
        // The last argument is false when the mass is the unknown, so that the statement does not
        // have to give away its own answer.
        const std::string mass = amountOf(pick, draft, grams, 0, task.sought != Quantity::m);
        writeTemperatures(draft, "", 0);
        bodyGaps(draft.gaps, "", task.bodies[0], mass, {});

        // A pupil answers with a positive amount of heat even for a cooling, while task.Q keeps
        // the sign of the formula. It is read here because writeHeat has to run first.
        const double heat = std::fabs(task.Q);
        switch (task.sought) {
        case Quantity::Q:
            task.answer = heat;
            break;
        case Quantity::m:
            task.answer = task.bodies[0].m;
            break;
        case Quantity::c:
            task.answer = row.C;
            break;
        case Quantity::t1:
            task.answer = task.bodies[0].t1;
            break;
        case Quantity::t2:
            task.answer = task.bodies[0].t2;
            break;
        // Reached for the change kind, whose one sought quantity is Dt; the wording says whether
        // the body warms or cools, so the answer has no sign.
        default: // the change of temperature
            task.answer = std::abs(change);
            break;
        }
        return true;
    }

    // A liquid given by its volume.
    bool volume(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid)
    {
        PracticeTask& task = draft.task;
        const auto substance
            = substanceFor(pick, avoid, [](const tdani& row) { return IsLiquid(row); });
        // Unlike the one-body tasks, any liquid will do here: the wording's matter is not
        // consulted.
        if (!substance)
            return false;
        const tdani& row = SubstanceTable[*substance];
        const std::size_t body = pick.below(row.bodies.size());
        const Body& words = row.bodies[body];
        const auto temperature = temperatures(pick, rangeOf(row, words), Motion::Heating);
        if (!temperature)
            return false;
        // Volumes in whole tens of millilitres, whose mass is as heavy as the body may be.
        std::vector<Decimal> volumes;
        // The body's limits are masses in grams, so they are turned into millilitres first: 200 g
        // at 800 kg/m³ is 200 · 1000 / 800 = 250 ml. Of the amounts offered, those below 10 ml,
        // with decimals or not a multiple of ten are dropped.
        for (const Decimal& millilitres : roundAmounts(
                 words.lightest * 1000.0 / row.density, words.heaviest * 1000.0 / row.density))
            if (millilitres.value() >= 10 && millilitres.places() == 0
                && std::llround(millilitres.value()) % 10 == 0)
                volumes.push_back(millilitres);
        if (volumes.empty())
            return false;
        const Decimal millilitres = volumes[pick.below(volumes.size())];
        // ρ·V in tenths of a gram: ρ (kg/m³ = g/l) times V in ml, over 100.
        const std::int64_t tenthGrams = row.density * std::llround(millilitres.value()) / 100;
        const Decimal grams = Decimal::Of(double(tenthGrams)).scaled(-1);
        const int change = temperature->t2 - temperature->t1;
        // The body keeps both mass and volume, in kg and m³: scaled(-6) takes millilitres to cubic
        // metres, so 250 ml is stored as 0.00025.
        task.bodies = { { *substance, body, grams.scaled(-3).value(),
            millilitres.scaled(-6).value(), double(temperature->t1), double(temperature->t2) } };
        draft.genders[0] = words.gender;
        if (!writeHeat(pick, draft, heatOf(row.C * tenthGrams, change)))
            return false;
        // Stays empty when the volume is sought; otherwise the written form is also recorded in
        // task.written, so the record and the text come from the same value.
        std::string shown;
        if (task.sought != Quantity::V) {
            const Stated written = volumeAsWritten(pick, millilitres);
            task.written.push_back(written);
            shown = text(written);
        }
        writeTemperatures(draft, "", 0);
        bodyGaps(draft.gaps, "", task.bodies[0], {}, shown);
        // A sought volume is answered in litres, not in the m³ of the body, which is why attempt
        // overrides the unit for V. Q needs no absolute value, as the temperatures were drawn for
        // a heating.
        task.answer = task.sought == Quantity::Q ? task.Q
            : task.sought == Quantity::V         ? millilitres.scaled(-3).value()
                                                 : task.bodies[0].t2;
        return true;
    }

    // A vessel heated with the liquid in it.
    bool twoBodies(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid)
    {
        PracticeTask& task = draft.task;
        // A body counts as a vessel when it has words for what is inside it; this same test
        // chooses both the substance and its body.
        const auto isVessel = [](const Body& body) { return !body.inside.empty(); };
        const auto vessel = substanceFor(pick, avoid, [&](const tdani& row) {
            return std::any_of(row.bodies.begin(), row.bodies.end(), isVessel);
        });
        if (!vessel)
            return false;
        const tdani& vesselRow = SubstanceTable[*vessel];
        // The substance was accepted because at least one of its bodies passes isVessel, so there
        // is a candidate here.
        const auto body = bodyFor(pick, vesselRow, isVessel);
        // Water in a pot or a kettle; any liquid in a calorimeter.
        const bool anyLiquid = vesselRow.bodies[*body].anyLiquid;
        const auto liquid = substanceFor(pick, avoid,
            [&](const tdani& row) { return IsLiquid(row) && (anyLiquid || row.density == 1000); });
        if (!liquid)
            return false;
        const tdani& liquidRow = SubstanceTable[*liquid];
        const Body& vesselBody = vesselRow.bodies[*body];
        // Vessel and liquid share both temperatures, so the range is the overlap of the two: 0 to
        // 300 for the vessel and 5 to 90 for the liquid leave 5 to 90.
        const Range outer = rangeOf(vesselRow, vesselBody);
        const Range inner = rangeOf(liquidRow, liquidRow.bodies[0]);
        const auto temperature = temperatures(pick,
            { std::max(outer.lowest, inner.lowest), std::min(outer.highest, inner.highest) },
            Motion::Heating);
        if (!temperature)
            return false;
        // The liquid's mass is limited by what the vessel holds (fillLeast to fillMost), not by
        // the masses of the liquid's own body.
        const std::vector<Decimal> vesselMasses
            = roundAmounts(vesselBody.lightest, vesselBody.heaviest);
        const std::vector<Decimal> liquidMasses
            = roundAmounts(vesselBody.fillLeast, vesselBody.fillMost);
        if (vesselMasses.empty() || liquidMasses.empty())
            return false;
        const Decimal vesselGrams = vesselMasses[pick.below(vesselMasses.size())];
        const Decimal liquidGrams = liquidMasses[pick.below(liquidMasses.size())];
        const int change = temperature->t2 - temperature->t1;
        // Order matters: the vessel is body 0 and the liquid body 1. The genders, the "2." gaps,
        // the answer for a sought mass and the index 2 that attempt puts on its symbol all count
        // on it.
        task.bodies = {
            { *vessel, *body, vesselGrams.scaled(-3).value(), 0, double(temperature->t1),
                double(temperature->t2) },
            { *liquid, 0, liquidGrams.scaled(-3).value(), 0, double(temperature->t1),
                double(temperature->t2) },
        };
        draft.genders = { vesselBody.gender, liquidRow.bodies[0].gender };
        // Both bodies change by the same number of degrees, so their products of capacity and mass
        // can be added before multiplying. With 380 and 500 g, 4200 and 1000 g: 1 900 000 + 42 000
        // 000 = 43 900 000, or 4390 J for each degree.
        const std::int64_t capacities
            = vesselRow.C * tenths(vesselGrams) + liquidRow.C * tenths(liquidGrams);
        if (!writeHeat(pick, draft, heatOf(capacities, change)))
            return false;
        // The vessel's mass is stated whatever is sought, because a sought mass is the liquid's.
        const std::string vesselMass = amountOf(pick, draft, vesselGrams, 0, true);
        const std::string liquidMass
            = amountOf(pick, draft, liquidGrams, 1, task.sought != Quantity::m);
        writeTemperatures(draft, "", 0);
        bodyGaps(draft.gaps, "", task.bodies[0], vesselMass, {});
        bodyGaps(draft.gaps, "2.", task.bodies[1], liquidMass, {});
        task.answer = task.sought == Quantity::Q ? task.Q
            : task.sought == Quantity::t2        ? task.bodies[0].t2
                                                 : task.bodies[1].m;
        return true;
    }

    // Two bodies, or one body twice, compared.
    bool compare(Choices& pick, Draft& draft, const std::set<std::int32_t>& avoid)
    {
        PracticeTask& task = draft.task;
        // Bodies of their own, not a calorimeter's vessel.
        const auto plain = [](const Body& body) { return body.place.empty() && !body.anyLiquid; };
        // The wording decides what is compared, so it has to be chosen before the builder runs;
        // the branches below follow it.
        const Comparison comparison = draft.wording->comparison;
        const Matter matter = draft.wording->matter;
        const auto first
            = substanceFor(pick, avoid, [&](const tdani& row) { return fitsMatter(row, matter); });
        if (!first)
            return false;
        const tdani& firstRow = SubstanceTable[*first];
        const auto firstBody = bodyFor(pick, firstRow, plain);
        if (!firstBody)
            return false;
        const Body& words = firstRow.bodies[*firstBody];
        // Unstated masses and changes are equal; any value does for them: a kilogram heated
        // by ten degrees from the lowest temperature of its range.
        TaskBody one { *first, *firstBody, 1, 0, double(firstRow.lowest),
            double(firstRow.lowest + 10) };
        // The second body starts as a copy of the first, so each branch changes only what differs:
        // the substance, the masses or the temperatures.
        TaskBody two = one;
        if (comparison == Comparison::Capacities || comparison == Comparison::Heating) {
            // Two liquids, or two bodies of the same kind (two spoons, two bars), whose
            // capacities differ by a fifth at least.
            const auto noun = [](const Body& body) {
                // The last word of the name, so that adjectives do not count: "мідна деталь" gives
                // "деталь". For a name of one word rfind finds no space, and npos + 1 wraps to 0,
                // which keeps the whole name.
                const std::string_view name = body.nominative;
                return name.substr(name.rfind(' ') + 1);
            };
            const auto alike = [&](const Body& body) {
                return plain(body) && (IsLiquid(firstRow) || noun(body) == noun(words));
            };
            // The ratio also rules out the first substance itself, whose ratio is 1. Capacities
            // 380 and 460 pass at about 1.21, while 380 and 400 fail at about 1.05. The cast keeps
            // the division from being a whole-number one.
            const auto second = substanceFor(pick, avoid, [&](const tdani& row) {
                const double ratio
                    = double(std::max(row.C, firstRow.C)) / std::min(row.C, firstRow.C);
                return ratio >= 1.2 && IsLiquid(row) == IsLiquid(firstRow)
                    && std::any_of(row.bodies.begin(), row.bodies.end(), alike);
            });
            if (!second)
                return false;
            const auto secondBody = bodyFor(pick, SubstanceTable[*second], alike);
            if (!secondBody)
                return false;
            two.substance = *second;
            two.body = *secondBody;
            two.t1 = SubstanceTable[*second].lowest;
            two.t2 = two.t1 + 10;
            const std::int32_t c1 = firstRow.C;
            const std::int32_t c2 = SubstanceTable[*second].C;
            // Heating the same mass by the same degrees, the larger capacity takes more heat;
            // given the same heat, the smaller capacity heats more: the one asked for first.
            if (comparison == Comparison::Capacities && c1 < c2)
                std::swap(one, two);
            task.answer = double(std::max(c1, c2)) / std::min(c1, c2);
        } else if (comparison == Comparison::Masses) {
            const std::vector<Decimal> masses = roundAmounts(words.lightest, words.heaviest);
            // Two different masses are needed, so a body with a single round mass cannot serve.
            if (masses.size() < 2)
                return false;
            const Decimal a = masses[pick.below(masses.size())];
            const Decimal b = masses[pick.below(masses.size())];
            // The first mass must be at least half as large again as the second, which also
            // rejects equal draws: 300 g and 200 g pass, 250 g and 200 g do not. A pair drawn the
            // wrong way round is rejected, not swapped.
            if (a.value() < 1.5 * b.value())
                return false;
            one.m = a.scaled(-3).value();
            two.m = b.scaled(-3).value();
            draft.genders = { words.gender, words.gender };
            bodyGaps(draft.gaps, "", one, amountOf(pick, draft, a, 0, true), {});
            bodyGaps(draft.gaps, "2.", two, amountOf(pick, draft, b, 1, true), {});
            task.answer = a.value() / b.value();
        } else {
            const Range range = rangeOf(firstRow, words);
            // Two independent heatings within the same range; their starting points may differ,
            // since the comparison rests on the changes alone.
            const auto a = temperatures(pick, range, Motion::Heating);
            const auto b = temperatures(pick, range, Motion::Heating);
            if (!a || !b)
                return false;
            const int larger = a->t2 - a->t1;
            const int smaller = b->t2 - b->t1;
            // Keeps the larger change first and clearly larger: 60 and 40 degrees pass and give
            // 1.5, while 50 and 40 are refused.
            if (larger < 1.5 * smaller)
                return false;
            one.t1 = a->t1;
            one.t2 = a->t2;
            two.t1 = b->t1;
            two.t2 = b->t2;
            const std::vector<Decimal> masses = roundAmounts(words.lightest, words.heaviest);
            const Decimal grams = masses[pick.below(masses.size())];
            // One body is heated twice, so both entries must carry the same mass for the heats to
            // compare as the changes do.
            one.m = two.m = grams.scaled(-3).value();
            task.answer = double(larger) / smaller;
        }
        task.bodies = { one, two };
        // Done after the bodies have reached their final order, since a swap above would otherwise
        // leave the genders attached to the wrong names.
        for (int at = 0; at < 2; ++at)
            draft.genders[std::size_t(at)] = SubstanceTable[task.bodies[std::size_t(at)].substance]
                                                 .bodies[task.bodies[std::size_t(at)].body]
                                                 .gender;
        // The mass is given once, for the first entry, as the second is the same body; the
        // prefixes "1." and "2." keep the two pairs of temperatures apart in the gaps.
        if (comparison == Comparison::Changes) {
            const Decimal grams = Decimal::Of(one.m).scaled(3);
            bodyGaps(draft.gaps, "", task.bodies[0], amountOf(pick, draft, grams, 0, true), {});
            bodyGaps(draft.gaps, "2.", task.bodies[1], {}, {});
            writeTemperatures(draft, "1.", 0);
            writeTemperatures(draft, "2.", 1);
        } else if (comparison != Comparison::Masses) {
            bodyGaps(draft.gaps, "", task.bodies[0], {}, {});
            bodyGaps(draft.gaps, "2.", task.bodies[1], {}, {});
        }
        return true;
    }

    std::optional<PracticeTask> attempt(
        Choices& pick, TaskKind kind, Quantity sought, const std::set<std::int32_t>& avoid)
    {
        std::vector<std::size_t> fitting;
        for (std::size_t at = 0; at < Wordings.size(); ++at)
            if (Wordings[at].kind == kind && Wordings[at].sought == sought)
                fitting.push_back(at);
        Draft draft;
        const std::size_t row = fitting[pick.below(fitting.size())];
        draft.wording = &Wordings[row];
        draft.task.kind = kind;
        draft.task.sought = sought;
        draft.task.comparison = draft.wording->comparison;
        bool made = false;
        switch (kind) {
        case TaskKind::Heating:
        case TaskKind::Cooling:
        case TaskKind::Change:
            made = oneBody(pick, draft, avoid);
            break;
        case TaskKind::Volume:
            made = volume(pick, draft, avoid);
            break;
        case TaskKind::TwoBodies:
            made = twoBodies(pick, draft, avoid);
            break;
        case TaskKind::Compare:
            made = compare(pick, draft, avoid);
            break;
        }
        if (!made)
            return std::nullopt;
        PracticeTask& task = draft.task;
        // A sought capacity is not one to avoid either.
        if (sought == Quantity::c && avoid.count(SubstanceTable[task.bodies[0].substance].C))
            return std::nullopt;
        task.wording = row;
        task.text = wording::Fill(draft.wording->text, draft.gaps, draft.genders);
        const QuantityRow& quantity = Describe(sought);
        task.symbol = kind == TaskKind::TwoBodies && sought == Quantity::m
            ? Indexed(quantity.symbol, 2)
            : std::string(quantity.symbol);
        task.unit = sought == Quantity::V ? FindUnit("л")->unit : quantity.unit;
        return task;
    }

} // namespace

std::size_t WordingCount() { return Wordings.size(); }

TaskGenerator::TaskGenerator(std::uint64_t seed)
    : random_(seed)
{
}

// count must not be zero, as it is the divisor. The remainder favours small values very slightly,
// which does not matter for counts this far below 2^64.
std::size_t TaskGenerator::below(std::size_t count) { return std::size_t(random_() % count); }

PracticeTask TaskGenerator::make(const Request& request)
{
    const auto& sought = Describe(request.kind).sought;
    if (std::find(sought.begin(), sought.end(), request.sought) == sought.end())
        throw std::invalid_argument("the kind of task does not ask for that quantity");
    for (int count = 0; count < RandomAttempts; ++count) {
        Choices random(&random_);
        if (auto task = attempt(random, request.kind, request.sought, request.avoid))
            return std::move(*task);
    }
    return walk(request.kind, request.sought, request.avoid);
}

PracticeTask TaskGenerator::walk(
    TaskKind kind, Quantity sought, const std::set<std::int32_t>& avoid)
{
    // Every way through the choices in turn: the first task that can be made.
    Choices walk(nullptr);
    long count = 0;
    do {
        if (auto task = attempt(walk, kind, sought, avoid))
            return std::move(*task);
    } while (walk.advance() && ++count < WalkedAttempts);
    throw std::logic_error("no task of this kind can be made");
}

PracticeTask TaskGenerator::FirstTask(TaskKind kind, Quantity sought)
{
    const auto& asked = Describe(kind).sought;
    if (std::find(asked.begin(), asked.end(), sought) == asked.end())
        throw std::invalid_argument("the kind of task does not ask for that quantity");
    return walk(kind, sought, {});
}

PracticeTask TaskGenerator::make(TaskKind kind, Quantity sought)
{
    // Sets no restrictions: avoiding capacities matters between the tasks of one sheet, not for a
    // task on its own.
    return make(Request { kind, sought, {} });
}

PracticeTask TaskGenerator::next(const Topic& topic)
{
    TaskKind kind = TaskKind::Heating;
    if (topic.kind) {
        kind = *topic.kind;
    } else {
        int total = 0;
        for (const KindRow& row : Kinds)
            total += row.frequency;
        int left = int(below(std::size_t(total)));
        for (const KindRow& row : Kinds) {
            left -= row.frequency;
            if (left < 0) {
                kind = row.kind;
                break;
            }
        }
    }
    const auto& sought = Describe(kind).sought;
    const Quantity quantity = sought[below(sought.size())];
    PracticeTask task = make(kind, quantity);
    // Never the same text twice in a row; a kind with few tasks may need a few tries.
    for (int tries = 0; tries < 20 && task.text == last_; ++tries)
        task = make(kind, quantity);
    last_ = task.text;
    return task;
}

std::vector<PracticeTask> TaskGenerator::sheet(const Topic& topic)
{
    constexpr std::size_t SheetTasks = 10;
    // The topic's quantities in turn, or (mixed) its kinds in turn, each kind's quantities in
    // turn.
    std::vector<std::pair<TaskKind, Quantity>> plan;
    std::array<std::size_t, Kinds.size()> turn {};
    for (std::size_t at = 0; at < SheetTasks; ++at) {
        const KindRow& kind = topic.kind ? Describe(*topic.kind) : Kinds[at % Kinds.size()];
        std::size_t& next = turn[std::size_t(kind.kind)];
        plan.push_back({ kind.kind, kind.sought[next++ % kind.sought.size()] });
    }
    for (std::size_t at = plan.size() - 1; at > 0; --at)
        std::swap(plan[at], plan[below(at + 1)]);

    // A capacity a task names is never the answer of another, nor the other way round.
    std::set<std::int32_t> named;
    std::set<std::int32_t> answers;
    std::vector<PracticeTask> tasks;
    for (const auto& [kind, sought] : plan) {
        const Request request { kind, sought, sought == Quantity::c ? named : answers };
        PracticeTask task = make(request);
        for (int tries = 0; tries < 20
             && std::any_of(tasks.begin(), tasks.end(),
                 [&task](const PracticeTask& earlier) { return earlier.text == task.text; });
             ++tries)
            task = make(request);
        const std::set<std::int32_t> capacities = CapacitiesOf(task);
        (sought == Quantity::c ? answers : named).insert(capacities.begin(), capacities.end());
        tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace physics
