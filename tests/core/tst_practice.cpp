// SPDX-License-Identifier: MIT
// Practice tasks: what the generator sets, read back from its text as a pupil reads it and
// worked out again; how an answer is judged, and the slips it names; the pages of the tasks.

#include "controls/text.h"
#include "pages/page.h"
#include "pages/pages.h"
#include "physics/physics.h"
#include "tasks/tasks.h"
#include "tasks/wordings.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

using namespace Qt::StringLiterals;
using physics::Comparison;
using physics::PracticeTask;
using physics::Quantity;
using physics::SlipKind;
using physics::TaskKind;

Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(TaskKind)
Q_DECLARE_METATYPE(std::size_t)

namespace {
using controls::fromUtf8;

const physics::tdani& substanceOf(const physics::TaskBody& body)
{
    return physics::SubstanceTable[body.substance];
}

// A number with its unit as the text writes it, the value in SI, where the text has it.
struct Amount {
    double value;
    QString unit; // as written
    qsizetype end; // where the unit ends in the text
};

// The values a pupil writes under «Дано» from the text, by what they are, and all of them in
// the order the text gives them.
struct Read {
    QList<Amount> temperatures; // °C
    QList<Amount> masses; // kg
    QList<Amount> heats; // J
    QList<Amount> volumes; // m³
    QList<Amount> percents; // %
    QList<Amount> others; // a power in W, a time in s
    QList<Amount> all; // in SI, a volume in litres
};

Read readNumbers(const QString& text)
{
    static const QRegularExpression amount(
        u"(−?\\d[\\d\u00A0]*(?:,\\d+)?)\u00A0(г|кг|°C|Дж|кДж|МДж|л|мл|%|Вт|с)(?![\\w/])"_s);
    Read read;
    for (const QRegularExpressionMatch& match : amount.globalMatch(text)) {
        QString digits = match.captured(1);
        digits.remove(QChar(0x00A0)).replace(u'−', u'-').replace(u',', u'.');
        bool ok = false;
        const double number = digits.toDouble(&ok);
        if (!ok)
            continue;
        const QString unit = match.captured(2);
        const qsizetype end = match.capturedEnd();
        if (unit == u"%"_s)
            read.percents << Amount { number, unit, end };
        else if (unit == u"°C"_s)
            read.temperatures << Amount { number, unit, end };
        else if (unit == u"г"_s || unit == u"кг"_s)
            read.masses << Amount { number / (unit == u"г"_s ? 1000 : 1), unit, end };
        else if (unit == u"л"_s || unit == u"мл"_s)
            read.volumes << Amount { number / (unit == u"мл"_s ? 1e6 : 1e3), unit, end };
        else if (unit == u"Вт"_s || unit == u"с"_s)
            read.others << Amount { number, unit, end };
        else
            read.heats << Amount { number
                    * (unit == u"МДж"_s        ? 1e6
                            : unit == u"кДж"_s ? 1e3
                                               : 1),
                unit, end };
        const QList<Amount>* kind = unit == u"%"_s ? &read.percents
            : unit == u"°C"_s                      ? &read.temperatures
            : unit.endsWith(u"г"_s)                ? &read.masses
            : unit.endsWith(u"л"_s)                ? &read.volumes
            : unit == u"Вт"_s || unit == u"с"_s    ? &read.others
                                                   : &read.heats;
        read.all << kind->back();
    }
    return read;
}

// Every form of every body of the substance: the words that name it in a text.
QStringList formsOf(const physics::tdani& substance)
{
    QStringList forms;
    for (const physics::Body& body : substance.bodies) {
        for (const std::string_view form :
            { body.nominative, body.genitive, body.dative, body.accusative })
            forms << fromUtf8(form);
        if (!body.inside.empty())
            forms << fromUtf8(body.inside).mid(2); // "у чавунному казані"
    }
    forms.removeDuplicates();
    return forms;
}

// The substances whose bodies the text names, as whole words, in table order.
QList<std::size_t> namedSubstances(const QString& text)
{
    static const QList<QRegularExpression> bodies = [] {
        QList<QRegularExpression> all;
        for (const physics::tdani& substance : physics::SubstanceTable) {
            QStringList forms = formsOf(substance);
            for (QString& form : forms)
                form = QRegularExpression::escape(form);
            all << QRegularExpression(u"(?<![\\w-])("_s + forms.join(u'|') + u")(?![\\w-])"_s,
                QRegularExpression::CaseInsensitiveOption);
        }
        return all;
    }();
    QList<std::size_t> named;
    for (std::size_t row = 0; row < physics::SubstanceTable.size(); ++row)
        if (text.contains(bodies[qsizetype(row)]))
            named << row;
    return named;
}

bool expectOne(const QList<std::size_t>& named, QString& why)
{
    if (named.size() == 1)
        return true;
    why = u"%1 substances named"_s.arg(named.size());
    return false;
}

// Heats the statement gives have at most this many significant digits: "577,5 кДж".
constexpr int HeatDigits = 4;

int significantDigits(double value)
{
    QString digits = QString::number(value, 'f', 3);
    digits.remove(u'.').remove(u'-');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return int(digits.size());
}

// The values of a statement beyond the heating paragraph, by what its wording says they are:
// the wording's gaps that give values, in order, each with the number the text has in its
// place ("1.m" in kg, a volume of water as its mass, "2.t1", "theta", "Q" in J, "f.m", "eta").
std::optional<std::map<QString, double>> valuesByGap(const PracticeTask& task, QString& why)
{
    static const QRegularExpression gap(
        u"\\{(?:([12])\\.)?(?:(?:nom|gen|dat|acc)\\.)?(m|V|t1|t2|theta|Q|eta|P|time|A|f\\.m|f\\.amount)\\}"_s);
    const QString wording = fromUtf8(physics::wording::Wordings[task.wording].text);
    const Read read = readNumbers(fromUtf8(task.text));
    std::map<QString, double> values;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : gap.globalMatch(wording)) {
        QString name = match.captured(2);
        if (name == u"f.amount"_s)
            name = u"f.m"_s;
        if (!name.startsWith(u"f."_s) && name != u"theta"_s && name != u"Q"_s && name != u"eta"_s
            && name != u"P"_s && name != u"time"_s && name != u"A"_s)
            name = (match.captured(1).isEmpty() ? u"1"_s : match.captured(1)) + u'.' + name;
        if (at >= read.all.size()) {
            why = u"fewer numbers than the wording's gaps"_s;
            return std::nullopt;
        }
        const Amount& amount = read.all[at++];
        // Water by the litre: a litre is a kilogram.
        const bool litres = amount.unit.endsWith(u"л"_s);
        values[name.replace(u".V"_s, u".m"_s)] = litres ? amount.value * 1000 : amount.value;
    }
    if (at != read.all.size()) {
        why = u"more numbers than the wording's gaps"_s;
        return std::nullopt;
    }
    return values;
}

// The heat of combustion of the fuel the text names, J/kg.
std::optional<double> namedFuel(const QString& text)
{
    std::optional<double> q;
    for (const physics::Fuel& fuel : physics::FuelTable)
        if (text.contains(u' ' + fromUtf8(fuel.genitive)))
            q = fuel.q;
    return q;
}

// The answer of a task beyond the heating paragraph worked out from its text.
std::optional<double> fromTextBeyondHeating(const PracticeTask& task, QString& why)
{
    const QString text = fromUtf8(task.text);
    auto read = valuesByGap(task, why);
    if (!read)
        return std::nullopt;
    std::map<QString, double>& value = *read;
    const auto has
        = [&value](const char16_t* name) { return value.count(QString::fromUtf16(name)) > 0; };
    const auto get = [&value](const char16_t* name) {
        const auto found = value.find(QString::fromUtf16(name));
        return found == value.end() ? qQNaN() : found->second;
    };
    const double water = physics::FindSubstance("Вода")->C;
    switch (task.kind) {
    case TaskKind::Mixing: {
        // Boiling water is at 100 °C, which the statement need not say.
        for (const char16_t* start : { u"1.t1", u"2.t1" })
            if (!has(start) && text.contains(u"окроп"_s))
                value[QString::fromUtf16(start)] = 100;
        const double m1 = get(u"1.m");
        const double m2 = get(u"2.m");
        const double t1 = get(u"1.t1");
        const double t2 = get(u"2.t1");
        const double theta = get(u"theta");
        switch (task.sought) {
        case Quantity::theta:
            return (m1 * t1 + m2 * t2) / (m1 + m2);
        case Quantity::m:
        case Quantity::V: // as many litres as kilograms
            return has(u"1.m") ? m1 * (theta - t1) / (t2 - theta)
                               : m2 * (theta - t2) / (t1 - theta);
        default:
            return has(u"1.t1") ? theta + m1 * (theta - t1) / m2 : theta + m2 * (theta - t2) / m1;
        }
    }
    case TaskKind::Calorimeter: {
        if (!has(u"1.t1"))
            value[u"1.t1"_s] = 100; // taken out of boiling water
        const double m = get(u"1.m");
        const double t = get(u"1.t1");
        const double mw = get(u"2.m");
        const double tw = get(u"2.t1");
        if (task.sought == Quantity::c)
            return water * mw * (get(u"theta") - tw) / (m * (t - get(u"theta")));
        QList<std::size_t> named = namedSubstances(text);
        named.removeAll(physics::RowOf(*physics::FindSubstance("Вода")));
        if (!expectOne(named, why))
            return std::nullopt;
        const double c = physics::SubstanceTable[named[0]].C;
        return (c * m * t + water * mw * tw) / (c * m + water * mw);
    }
    case TaskKind::Power: {
        // P·t = c·m·(t₂ − t₁), no heat lost.
        const double heat = get(u"P") * get(u"time");
        switch (task.sought) {
        case Quantity::Q:
            return heat;
        case Quantity::time:
            return water * get(u"1.m") * (get(u"1.t2") - get(u"1.t1")) / get(u"P");
        case Quantity::Dt:
            return heat / (water * get(u"1.m"));
        default:
            return heat / (water * (get(u"1.t2") - get(u"1.t1")));
        }
    }
    case TaskKind::Burning: {
        if (task.sought == Quantity::q)
            return get(u"Q") / get(u"f.m");
        const auto q = namedFuel(text);
        if (!q) {
            why = u"no fuel named"_s;
            return std::nullopt;
        }
        return task.sought == Quantity::Q ? *q * get(u"f.m") : get(u"Q") / *q;
    }
    default: {
        const auto q = namedFuel(text);
        if (!q) {
            why = u"no fuel named"_s;
            return std::nullopt;
        }
        const double eta = has(u"eta") ? get(u"eta") : 100;
        const double t1 = get(u"1.t1");
        switch (task.sought) {
        case Quantity::eta:
            return water * get(u"1.m") * (get(u"1.t2") - t1) / (*q * get(u"f.m")) * 100;
        case Quantity::m:
            return water * get(u"1.m") * (get(u"1.t2") - t1) * 100 / (eta * *q);
        case Quantity::t2:
            return t1 + eta * *q * get(u"f.m") / (100 * water * get(u"1.m"));
        default: // litres of water
            return eta * *q * get(u"f.m") / (100 * water * (get(u"1.t2") - t1));
        }
    }
    }
}

// A change of state at its point, read as a pupil reads it: λ or r of the matter the statement
// names, from the textbook's tables as printed here (Бар'яхтар, «Фізика. 8 клас»), not from the
// program's; Q = λ·m or Q = r·m, and λ or r = Q / m where the matter is not named.
std::optional<double> fromTextOfChange(const PracticeTask& task, QString& why)
{
    const QString text = fromUtf8(task.text);
    const Read read = readNumbers(text);
    const bool boiling = task.kind == TaskKind::Boiling;
    const std::pair<const char16_t*, double> melting[] = { { u"льод", 332e3 }, { u"лід", 332e3 },
        { u"сніг", 332e3 }, { u"бурульк", 332e3 }, { u"вод", 332e3 }, { u"олов", 59e3 },
        { u"свинц", 25e3 }, { u"свинець", 25e3 }, { u"алюмін", 393e3 }, { u"мід", 213e3 },
        { u"заліз", 270e3 }, { u"стал", 84e3 }, { u"срібл", 87e3 }, { u"цинк", 112e3 },
        { u"нафталін", 151e3 }, { u"парафін", 150e3 } };
    const std::pair<const char16_t*, double> boilingTable[] = { { u"ртут", 0.3e6 },
        { u"спирт", 0.9e6 }, { u"вод", 2.3e6 }, { u"окр", 2.3e6 }, { u"пар", 2.3e6 } };
    const bool specificSought = task.sought == Quantity::lambda || task.sought == Quantity::r;
    if (read.masses.size() != (task.sought == Quantity::m ? 0 : 1)
        || read.heats.size() != (task.sought == Quantity::Q ? 0 : 1)) {
        why = u"a mass and a heat"_s;
        return std::nullopt;
    }
    if (specificSought)
        return read.heats[0].value / read.masses[0].value;
    std::optional<double> L;
    const QString lower = text.toLower();
    for (const auto& [stem, value] : boiling
            ? std::span<const std::pair<const char16_t*, double>>(boilingTable)
            : std::span<const std::pair<const char16_t*, double>>(melting))
        if (!L
            && lower.contains(QRegularExpression(u"\\b"_s + QString::fromUtf16(stem),
                QRegularExpression::UseUnicodePropertiesOption)))
            L = value;
    if (!L) {
        why = u"no matter named"_s;
        return std::nullopt;
    }
    return task.sought == Quantity::Q ? *L * read.masses[0].value : read.heats[0].value / *L;
}

// One body across its stages, read as a pupil reads it: the mass and the two temperatures, the
// matter by its name, the textbook's c of each state, λ and r (Бар'яхтар, «Фізика. 8 клас»),
// and the heat of each stretch between the points added up; the whole of the body changes its
// state at a point it starts or ends at.
std::optional<double> fromTextOfStages(const PracticeTask& task, QString& why)
{
    const Read read = readNumbers(fromUtf8(task.text));
    const QString text = fromUtf8(task.text).toLower();
    if (read.masses.size() != 1 || read.temperatures.size() != 2) {
        why = u"a mass and two temperatures"_s;
        return std::nullopt;
    }
    const double m = read.masses[0].value;
    const double t1 = read.temperatures[0].value;
    const double t2 = read.temperatures[1].value;
    // Points of change with their heat, and the capacity below the first, between and above.
    struct Point {
        double at;
        double heat;
    };
    std::vector<Point> points;
    std::vector<double> c;
    if (text.contains(u"олов"_s)) {
        points = { { 232, 59e3 } };
        c = { 230, 0 };
    } else {
        points = { { 0, 332e3 }, { 100, 2.3e6 } };
        c = { 2100, 4200, 2000 };
    }
    const bool up = t2 > t1;
    double Q = 0;
    double t = t1;
    // The state it starts in: below the points it is at or above; at a point, the upper one
    // going down.
    std::size_t state = 0;
    while (state < points.size() && (t > points[state].at || (!up && t == points[state].at)))
        ++state;
    for (;;) {
        const std::optional<std::size_t> next = up
            ? (state < points.size() ? std::optional(state) : std::nullopt)
            : (state > 0 ? std::optional(state - 1) : std::nullopt);
        const bool crosses = next && (up ? t2 >= points[*next].at : t2 <= points[*next].at);
        const double until = crosses ? points[*next].at : t2;
        Q += c[state] * m * std::fabs(until - t);
        if (!crosses)
            break;
        Q += points[*next].heat * m;
        t = until;
        state = up ? state + 1 : state - 1;
        if (t == t2)
            break;
    }
    return Q;
}

// The heat balance with ice or steam, read as a pupil reads it and worked by energy with the
// textbook's values: first whether the water's heat down to 0 °C melts all the ice; the
// first mass and temperature are the ice's or the steam's, the second the water's.
std::optional<double> fromTextOfPhaseBalance(const PracticeTask& task, QString& why)
{
    const QString text = fromUtf8(task.text);
    const Read read = readNumbers(text);
    if (read.masses.size() != 2 || read.temperatures.size() != 2) {
        why = u"two masses and two temperatures"_s;
        return std::nullopt;
    }
    // The statement names the water first or second; the ice's or steam's temperature is the
    // one at or below 0 °C, or 100 °C.
    const bool steam = text.contains(u"пар"_s);
    const auto isCold = [&](const Amount& t) { return steam ? t.value == 100 : t.value <= 0; };
    const int other = isCold(read.temperatures[0]) ? 0 : 1;
    const double t1 = read.temperatures[std::size_t(other)].value;
    const double t2 = read.temperatures[std::size_t(1 - other)].value;
    // The mass written right before the first body's name is its own.
    double m1 = 0;
    double m2 = 0;
    for (const Amount& mass : read.masses) {
        const QString after = text.mid(mass.end, 8);
        const bool ofWater = after.startsWith(u" води"_s)
            || (text.startsWith(u"Воду масою"_s) && &mass == &read.masses[0]);
        (ofWater ? m2 : m1) = mass.value;
    }
    if (m1 == 0 || m2 == 0) {
        why = u"whose mass is whose"_s;
        return std::nullopt;
    }
    const double ci = 2100, cw = 4200, lambda = 332e3, r = 2.3e6;
    if (steam)
        return (cw * m2 * t2 + r * m1 + cw * m1 * 100) / (cw * (m1 + m2));
    const double available = cw * m2 * t2; // the water cooling to 0 °C
    const double warm = ci * m1 * -t1; // the ice warmed to 0 °C
    if (available >= warm + lambda * m1)
        return (cw * m2 * t2 + ci * m1 * t1 - lambda * m1) / (cw * (m1 + m2));
    return (available - warm) / lambda; // the ice melted, at 0 °C
}

// The answer worked out from what the text says, as a pupil works it out; c (and a liquid's
// density) from the table, for the substances the text names.
// The heat of combustion of the one fuel an engine's statement names, J/kg, as the textbook's
// table gives it; none where it names none or several.
std::optional<double> engineFuel(const PracticeTask& task)
{
    static const std::pair<const char16_t*, double> fuels[] = {
        { u" бензину", 46e6 },
        { u" дизельного пального", 42e6 },
        { u" кам'яного вугілля", 27e6 },
        { u" гасу", 46e6 },
    };
    const QString text = fromUtf8(task.text);
    QList<double> named;
    for (const auto& [genitive, q] : fuels)
        if (text.contains(QString::fromUtf16(genitive)))
            named << q;
    if (named.size() != 1)
        return std::nullopt;
    return named[0];
}

// The answer of an engine's task worked out from its text: η = A / (q·m) · 100 %, with the
// heats of combustion of the fuels an engine burns as the textbook's table gives them.
std::optional<double> fromTextOfEngine(const PracticeTask& task, QString& why)
{
    auto read = valuesByGap(task, why);
    if (!read)
        return std::nullopt;
    std::map<QString, double>& value = *read;
    const auto get = [&value](const char16_t* name) {
        const auto found = value.find(QString::fromUtf16(name));
        return found == value.end() ? qQNaN() : found->second;
    };
    if (task.sought == Quantity::P)
        return get(u"A") / get(u"time");
    const std::optional<double> q = engineFuel(task);
    if (!q) {
        why = u"not one fuel named"_s;
        return std::nullopt;
    }
    switch (task.sought) {
    case Quantity::eta:
        return get(u"A") / (*q * get(u"f.m")) * 100;
    case Quantity::A:
        return get(u"eta") / 100 * *q * get(u"f.m");
    default: // the fuel burnt
        return get(u"A") * 100 / (get(u"eta") * *q);
    }
}

std::optional<double> fromText(const PracticeTask& task, QString& why)
{
    const QString text = fromUtf8(task.text);
    const Read read = readNumbers(text);
    const QList<std::size_t> named = namedSubstances(text);
    const auto c = [](std::size_t row) { return double(physics::SubstanceTable[row].C); };
    const auto expect = [&why](bool holds, const char* what) {
        if (!holds)
            why = QString::fromUtf8(what);
        return holds;
    };
    const auto one = [](const QList<Amount>& amounts) { return amounts.value(0).value; };
    switch (task.kind) {
    case TaskKind::Heating:
    case TaskKind::Cooling: {
        const bool cooling = task.kind == TaskKind::Cooling;
        const int temperatures = task.sought == Quantity::t1 || task.sought == Quantity::t2 ? 1 : 2;
        if (!expect(read.temperatures.size() == temperatures, "temperatures")
            || !expect(read.masses.size() == (task.sought == Quantity::m ? 0 : 1), "masses")
            || !expect(read.heats.size() == (task.sought == Quantity::Q ? 0 : 1), "heats")
            || !expect(read.volumes.isEmpty(), "volumes"))
            return std::nullopt;
        if (task.sought == Quantity::c) {
            if (!expect(named.isEmpty(), "the substance of a sought c is not named"))
                return std::nullopt;
            return one(read.heats)
                / (one(read.masses)
                    * std::fabs(read.temperatures[1].value - read.temperatures[0].value));
        }
        if (!expect(named.size() == 1, "one substance named"))
            return std::nullopt;
        const double capacity = c(named[0]);
        const double sign = cooling ? -1 : 1; // a cooling body ends colder
        switch (task.sought) {
        case Quantity::Q:
            return capacity * one(read.masses)
                * std::fabs(read.temperatures[1].value - read.temperatures[0].value);
        case Quantity::m:
            return one(read.heats)
                / (capacity * std::fabs(read.temperatures[1].value - read.temperatures[0].value));
        case Quantity::t1:
            return one(read.temperatures) - sign * one(read.heats) / (capacity * one(read.masses));
        default:
            return one(read.temperatures) + sign * one(read.heats) / (capacity * one(read.masses));
        }
    }
    case TaskKind::Change:
        if (!expect(named.size() == 1 && read.heats.size() == 1 && read.masses.size() == 1
                    && read.temperatures.size() <= 1,
                "a heat, a mass, a substance and at most the first temperature"))
            return std::nullopt;
        return one(read.heats) / (c(named[0]) * one(read.masses));
    case TaskKind::Volume: {
        if (!expect(named.size() == 1 && read.masses.isEmpty(), "a liquid by its volume"))
            return std::nullopt;
        const double density = physics::SubstanceTable[named[0]].density;
        switch (task.sought) {
        case Quantity::Q:
            return c(named[0]) * density * one(read.volumes)
                * (read.temperatures[1].value - read.temperatures[0].value);
        case Quantity::V:
            return one(read.heats)
                / (c(named[0]) * (read.temperatures[1].value - read.temperatures[0].value))
                / density * 1000;
        default:
            return one(read.temperatures)
                + one(read.heats) / (c(named[0]) * density * one(read.volumes));
        }
    }
    case TaskKind::TwoBodies: {
        if (!expect(named.size() == 2, "a vessel and a liquid"))
            return std::nullopt;
        const std::size_t liquid
            = physics::IsLiquid(physics::SubstanceTable[named[0]]) ? named[0] : named[1];
        const std::size_t vessel = liquid == named[0] ? named[1] : named[0];
        // The liquid's mass is written before its name: "2 кг води".
        std::optional<double> liquidMass;
        std::optional<double> vesselMass;
        for (const Amount& mass : read.masses) {
            const QString after = text.mid(mass.end);
            if (after.startsWith(
                    u' ' + fromUtf8(physics::SubstanceTable[liquid].bodies[0].genitive)))
                liquidMass = mass.value;
            else
                vesselMass = mass.value;
        }
        if (!expect(bool(vesselMass) && bool(liquidMass) == (task.sought != Quantity::m), "masses"))
            return std::nullopt;
        const double each = c(vessel) * *vesselMass;
        switch (task.sought) {
        case Quantity::Q:
            return (each + c(liquid) * *liquidMass)
                * (read.temperatures[1].value - read.temperatures[0].value);
        case Quantity::t2:
            return one(read.temperatures) + one(read.heats) / (each + c(liquid) * *liquidMass);
        default: {
            const double change = read.temperatures[1].value - read.temperatures[0].value;
            return (one(read.heats) - each * change) / (c(liquid) * change);
        }
        }
    }
    case TaskKind::Mixing:
    case TaskKind::Calorimeter:
    case TaskKind::Burning:
    case TaskKind::FuelHeating:
    case TaskKind::Efficiency:
    case TaskKind::Power:
        return fromTextBeyondHeating(task, why);
    case TaskKind::Melting:
    case TaskKind::Boiling:
        return fromTextOfChange(task, why);
    case TaskKind::Stages:
        return fromTextOfStages(task, why);
    case TaskKind::PhaseBalance:
        return fromTextOfPhaseBalance(task, why);
    case TaskKind::Engine:
        return fromTextOfEngine(task, why);
    case TaskKind::Compare:
        if (read.temperatures.size() == 4) {
            const double first = read.temperatures[1].value - read.temperatures[0].value;
            const double second = read.temperatures[3].value - read.temperatures[2].value;
            return first / second;
        }
        if (read.masses.size() == 2)
            return read.masses[0].value / read.masses[1].value;
        if (!expect(named.size() == 2, "two substances"))
            return std::nullopt;
        return std::max(c(named[0]), c(named[1])) / std::min(c(named[0]), c(named[1]));
    }
    return std::nullopt;
}

// The answer the task's text reads as, the checks on it on the way.
void checkReadsBack(const PracticeTask& task)
{
    const QString text = fromUtf8(task.text);
    QVERIFY2(text.endsWith(u'?') || text.endsWith(u'.'), qPrintable(text));
    QVERIFY2(text.front().isUpper(), qPrintable(text));
    QVERIFY2(!text.contains(u'{') && !text.contains(u"  "_s), qPrintable(text));
    QString why;
    const std::optional<double> answer = fromText(task, why);
    QVERIFY2(answer, qPrintable(why + u": "_s + text));
    QVERIFY2(physics::IsRight(task, *answer),
        qPrintable(u"%1 from the text, %2 set: "_s.arg(*answer).arg(task.answer) + text));
    // The answer as printed is judged right.
    QString printed = fromUtf8(physics::AnswerText(task));
    // "Q = 75 600 Дж = 75,6 кДж": the first value, without its unit.
    printed = printed.mid(printed.indexOf(QRegularExpression(u"[=≈] "_s)) + 2);
    printed = printed.left(printed.indexOf(QRegularExpression(u"[\u00A0 ][=≈] "_s)));
    printed.remove(QRegularExpression(u"\u00A0[^\\d\u00A0]+$"_s));
    const double typed = physics::ReadNumber(printed.toStdString());
    QVERIFY2(physics::IsRight(task, typed), qPrintable(fromUtf8(physics::AnswerText(task))));
    // Its page: the givens, the working, the answer (the one the verdict says), and nothing a
    // teacher would have to remark on.
    const std::vector<physics::SolutionLine> page = physics::TaskSolution(task);
    QCOMPARE(page.front().text, std::string("Дано:"));
    QCOMPARE(std::count_if(page.begin(), page.end(),
                 [](const physics::SolutionLine& line) {
                     return line.role == physics::LineRole::Answer;
                 }),
        1);
    for (const physics::SolutionLine& line : page) {
        QVERIFY2(line.role != physics::LineRole::Remark, line.text.c_str());
        if (line.role == physics::LineRole::Answer) {
            const bool ownUnit = task.unit == physics::Describe(task.sought).unit;
            // To three significant digits at most, a temperature to tenths, as the key.
            const physics::page::Value answer = physics::page::Answered(task.answer, task.sought);
            const std::string amount = ownUnit ? physics::page::Amount(answer.number, task.sought)
                                               : physics::page::Amount(answer.number, task.unit);
            QVERIFY2(line.text.find(amount) != std::string::npos, line.text.c_str());
        }
    }
    // Each value the statement writes is in it, the sought one is not.
    for (const physics::Stated& written : task.written) {
        // (A vessel's mass is given where its liquid's is sought, one portion's where the
        // other's is.)
        const int sought = task.fuel && task.of == 2 ? physics::FuelBody
            : task.of > 0                            ? task.of - 1
                                                     : int(task.bodies.size()) - 1;
        // (The mass of ice melted is sought where the ice's whole mass is given.)
        const bool partOfGiven = task.kind == TaskKind::PhaseBalance;
        QVERIFY(partOfGiven || written.quantity != task.sought || written.body != sought);
        const std::string number = physics::TextbookNumber(written.number);
        QVERIFY2(text.contains(fromUtf8(number) + u'\u00A0'), qPrintable(text));
    }
    // The temperatures stay where the substance (and the body) keeps them.
    for (const physics::TaskBody& body : task.bodies) {
        const physics::tdani& substance = substanceOf(body);
        const physics::Body& words = substance.bodies[body.body];
        // A body melting or boiling is at its point, past the range it is heated in.
        const bool atPoint = task.kind == TaskKind::Melting || task.kind == TaskKind::Boiling;
        if (atPoint)
            QCOMPARE(body.t1, body.t2);
        if (task.kind == TaskKind::Stages || task.kind == TaskKind::PhaseBalance)
            continue; // across its states: the core's tests keep its temperatures
        for (const double t : { body.t1, body.t2 }) {
            QVERIFY2(
                atPoint || (t >= substance.lowest && t <= substance.highest), qPrintable(text));
            if (!atPoint && words.hottest != physics::AsSubstance && task.kind != TaskKind::Compare)
                QVERIFY2(t <= words.hottest, qPrintable(text));
        }
        // (A body the statement calls in words of its own, "чай", is as much as its scene has.)
        QVERIFY2(body.m * 1000 >= words.lightest - 1e-9 || task.kind == TaskKind::Compare
                || task.kind == TaskKind::TwoBodies || !body.nominative.empty(),
            qPrintable(text));
    }
}

constexpr int Seeds = 300;
} // namespace

class PracticeTest : public QObject {
    Q_OBJECT
private slots:
    void wordsSoundAsUkrainianDoes_data();
    void wordsSoundAsUkrainianDoes();
    void bodiesAreWordedRight_data();
    void bodiesAreWordedRight();
    void rangesKeepTheState();
    void tasksReadBackAsSet_data();
    void tasksReadBackAsSet();
    void givenHeatsAreTextbookNumbers();
    void everyWordingIsUsed();
    void registryHoldsEachKindOnce();
    void kindsSolveTheirOwnTasks();
    void substancesComeAsOftenAsTheirFrequency();
    void nextTaskIsNeverTheSame();
    void sameSeedSameTasks();
    void sheetsOfEachTopic_data();
    void sheetsOfEachTopic();
    void tolerance_data();
    void tolerance();
    void verdict_data();
    void verdict();
    void roundedAsWritten_data();
    void roundedAsWritten();
    void roundingInEveryKind_data();
    void roundingInEveryKind();
    void slipIsNamedInEveryKind_data();
    void slipIsNamedInEveryKind();
    void slipIsNamedWhereAnotherWasSaid_data();
    void slipIsNamedWhereAnotherWasSaid();
    void noWrongMethodGivesTheAnswer();
    void statementsATeacherLeaves();
    void answerWithItsUnit_data();
    void answerWithItsUnit();
    void capacityHint();
    void pages_data();
    void pages();
};

void PracticeTest::wordsSoundAsUkrainianDoes_data()
{
    // A statement's gaps filled: «і» and «й», «у» and «в» as the sounds around them ask, each
    // sentence with a capital, the words agreeing with the body's gender.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("feminine");
    QTest::addColumn<QString>("filled");
    QTest::newRow("й between vowels") << u"{a} і {b}."_s << u"ложка"_s << u"алюмінієва ложка"_s
                                      << true << u"Ложка й алюмінієва ложка."_s;
    QTest::newRow("і after a consonant")
        << u"{a} і {b}."_s << u"брусок"_s << u"вода"_s << false << u"Брусок і вода."_s;
    QTest::newRow("й and у after a vowel before the preposition в")
        << u"{a} і в скільки."_s << u"більше"_s << u""_s << false << u"Більше й у скільки."_s;
    QTest::newRow("і and в after a consonant before the preposition в")
        << u"{a} і в скільки."_s << u"брусок"_s << u""_s << false << u"Брусок і в скільки."_s;
    QTest::newRow("і before a word in в")
        << u"{a} і {b}."_s << u"ртуті"_s << u"воді"_s << true << u"Ртуті і воді."_s;
    QTest::newRow("в after a vowel")
        << u"{a} у чайнику."_s << u"води"_s << u""_s << true << u"Води в чайнику."_s;
    QTest::newRow("у between consonants")
        << u"{a} у каструлі."_s << u"2 кг"_s << u""_s << true << u"2 кг у каструлі."_s;
    QTest::newRow("в before a vowel")
        << u"{a} у акваріумі."_s << u"кг"_s << u""_s << false << u"Кг в акваріумі."_s;
    QTest::newRow("У at the start") << u"у {a}. {b} {він|вона}?"_s << u"сталевій каструлі"_s
                                    << u"де"_s << true << u"У сталевій каструлі. Де вона?"_s;
}

void PracticeTest::wordsSoundAsUkrainianDoes()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, feminine);
    QFETCH(QString, filled);
    const physics::wording::Gaps gaps { { "a", first.toStdString() },
        { "b", second.toStdString() } };
    const physics::Gender gender
        = feminine ? physics::Gender::Feminine : physics::Gender::Masculine;
    QCOMPARE(
        fromUtf8(physics::wording::Fill(text.toStdString(), gaps, { gender, gender })), filled);
}

void PracticeTest::bodiesAreWordedRight_data()
{
    QTest::addColumn<std::size_t>("row");
    for (std::size_t row = 0; row < physics::SubstanceTable.size(); ++row)
        QTest::newRow(std::string(physics::SubstanceTable[row].Name).c_str()) << row;
}

void PracticeTest::bodiesAreWordedRight()
{
    // The bodies of each substance as the texts name them: «Яка маса мідної деталі…»,
    // «…передати мідній деталі…», «…нагріти мідну деталь…». An adjective agrees with its
    // noun in gender and case; no form of one substance's bodies names another's.
    QFETCH(std::size_t, row);
    const physics::tdani& substance = physics::SubstanceTable[row];
    QVERIFY(!substance.bodies.empty());
    QVERIFY(!substance.genitive.empty());
    if (physics::IsLiquid(substance))
        QVERIFY2(substance.bodies[0].place.empty(), "a liquid is first itself");
    for (const physics::Body& body : substance.bodies) {
        const QString name = fromUtf8(body.nominative);
        const QStringList nominative = name.split(u' ');
        const QStringList genitive = fromUtf8(body.genitive).split(u' ');
        const QStringList dative = fromUtf8(body.dative).split(u' ');
        const QStringList accusative = fromUtf8(body.accusative).split(u' ');
        QCOMPARE(genitive.size(), nominative.size());
        QCOMPARE(dative.size(), nominative.size());
        QCOMPARE(accusative.size(), nominative.size());
        const QString first = nominative.front();
        const bool feminine = body.gender == physics::Gender::Feminine;
        if (nominative.size() >= 2 && (first.endsWith(u"на"_s) || first.endsWith(u"ва"_s))) {
            QVERIFY2(feminine, qPrintable(name));
            QVERIFY2(genitive.front().endsWith(u"ої"_s), qPrintable(name));
            QVERIFY2(dative.front().endsWith(u"ій"_s), qPrintable(name));
            QVERIFY2(accusative.front().endsWith(u"у"_s), qPrintable(name));
        } else if (nominative.size() >= 2 && first.endsWith(u"ий"_s)) {
            QVERIFY2(!feminine, qPrintable(name));
            QVERIFY2(genitive.front().endsWith(u"ого"_s), qPrintable(name));
            QVERIFY2(dative.front().endsWith(u"ому"_s), qPrintable(name));
            QCOMPARE(accusative, nominative); // inanimate
        } else if (first == u"шматок"_s) {
            QVERIFY(!feminine);
            QCOMPARE(genitive.front(), u"шматка"_s);
            QCOMPARE(dative.front(), u"шматку"_s);
        }
        // A vessel holds a liquid, and says where: «в алюмінієвій каструлі».
        if (!body.inside.empty()) {
            QVERIFY2(body.fillLeast > 0 && body.fillLeast < body.fillMost, qPrintable(name));
            QVERIFY2(fromUtf8(body.inside).startsWith(u"в "_s)
                    || fromUtf8(body.inside).startsWith(u"у "_s),
                qPrintable(name));
        }
        QVERIFY2(body.lightest > 0 && body.lightest < body.heaviest, qPrintable(name));
    }
    const QStringList ours = formsOf(substance);
    for (std::size_t other = 0; other < physics::SubstanceTable.size(); ++other) {
        if (other == row)
            continue;
        for (const QString& theirs : formsOf(physics::SubstanceTable[other]))
            QVERIFY2(!ours.contains(theirs), qPrintable(theirs));
    }
}

void PracticeTest::rangesKeepTheState()
{
    // Each substance is heated where it keeps its state, as a school sets it: water from 0 °C
    // to 100 °C, mercury from 0 °C to 100 °C, kerosene and petrol below 40 °C; a solid that
    // melts above 100 °C stays below four fifths of its melting point; a body's own limit lies
    // inside its substance's range, with room for a task.
    for (const physics::tdani& substance : physics::SubstanceTable) {
        const QString name = fromUtf8(substance.Name);
        QVERIFY2(substance.lowest > physics::AbsoluteZero, qPrintable(name));
        QVERIFY2(substance.highest - substance.lowest >= 20, qPrintable(name));
        if (!substance.freezes.words.empty())
            QVERIFY2(substance.lowest >= substance.freezes.at, qPrintable(name));
        if (!substance.changes.words.empty())
            QVERIFY2(substance.highest <= substance.changes.at, qPrintable(name));
        if (substance.changes.words == "плавиться" && substance.changes.at > 100)
            QVERIFY2(substance.highest <= 0.8 * substance.changes.at, qPrintable(name));
        QVERIFY2(substance.frequency > 0, qPrintable(name));
        QVERIFY2(substance.textbookC != substance.C, qPrintable(name));
        for (const physics::Body& body : substance.bodies) {
            const int hottest
                = body.hottest == physics::AsSubstance ? substance.highest : body.hottest;
            const int coldest
                = body.coldest == physics::AsSubstance ? substance.lowest : body.coldest;
            QVERIFY2(
                std::min(hottest, substance.highest) - std::max(coldest, substance.lowest) >= 15,
                qPrintable(fromUtf8(body.nominative)));
        }
    }
    const auto range = [](const char* name) {
        const physics::tdani* row = physics::FindSubstance(name);
        return std::pair { row->lowest, row->highest };
    };
    QCOMPARE(range("Вода"), std::pair(0, 100));
    QCOMPARE(range("Ртуть"), std::pair(0, 100));
    QVERIFY(range("Гас").second <= 40 && range("Бензин").second <= 40);
}

void PracticeTest::tasksReadBackAsSet_data()
{
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<Quantity>("sought");
    for (const physics::KindRow& kind : physics::Kinds)
        for (const Quantity sought : kind.sought)
            QTest::addRow("%s %s", kind.option.data(), physics::Describe(sought).key.data())
                << kind.kind << sought;
}

void PracticeTest::tasksReadBackAsSet()
{
    // Over many seeds, and the task the generator falls back to: the numbers printed in the
    // text, with c from the table for the substance the text names, give the task's answer.
    QFETCH(TaskKind, kind);
    QFETCH(Quantity, sought);
    for (int seed = -1; seed < Seeds; ++seed) {
        const PracticeTask task = seed < 0
            ? physics::TaskGenerator::FirstTask(kind, sought)
            : physics::TaskGenerator(std::uint64_t(seed) * 7919).make(kind, sought);
        QCOMPARE(task.kind, kind);
        QCOMPARE(task.sought, sought);
        checkReadsBack(task);
        if (QTest::currentTestFailed()) {
            qWarning() << "seed" << seed;
            return;
        }
    }
}

void PracticeTest::givenHeatsAreTextbookNumbers()
{
    // A heat the statement gives has at most four significant digits, and some have four:
    // "577,5 кДж", not "577 536 Дж"; in kJ or MJ with two places at most; from ten thousand
    // joules on never in joules.
    int withFour = 0;
    for (const physics::KindRow& kind : physics::Kinds)
        for (const Quantity sought : kind.sought)
            for (int seed = 0; seed < Seeds; ++seed) {
                const PracticeTask task
                    = physics::TaskGenerator(std::uint64_t(seed)).make(kind.kind, sought);
                for (const physics::Stated& written : task.written) {
                    if (written.quantity != Quantity::Q)
                        continue;
                    const double joules = physics::page::InOwnUnit(written).value();
                    QVERIFY2(significantDigits(joules) <= HeatDigits, task.text.c_str());
                    withFour += significantDigits(joules) == HeatDigits;
                    QVERIFY2(written.number.places() <= 2, task.text.c_str());
                    QVERIFY2(joules < 10'000 || !written.unit.empty(), task.text.c_str());
                }
            }
    QVERIFY(withFour > 0);
}

void PracticeTest::everyWordingIsUsed()
{
    std::set<std::size_t> used;
    for (const physics::KindRow& kind : physics::Kinds)
        for (const Quantity sought : kind.sought)
            for (int seed = 0; seed < Seeds; ++seed)
                used.insert(
                    physics::TaskGenerator(std::uint64_t(seed)).make(kind.kind, sought).wording);
    QCOMPARE(used.size(), physics::WordingCount());
}

void PracticeTest::registryHoldsEachKindOnce()
{
    // Each kind at its own place, described whole, in one topic of its own (and in the mixed
    // one, which comes last).
    QVERIFY(physics::Kinds.size() > 0);
    for (std::size_t at = 0; at < physics::Kinds.size(); ++at) {
        const physics::KindRow& row = physics::Kinds[at];
        QCOMPARE(std::size_t(row.kind), at);
        QCOMPARE(&physics::Describe(row.kind), &row);
        QVERIFY2(row.draft && row.solve && row.page, row.option.data());
        QVERIFY(!row.sought.empty() && row.frequency > 0 && !row.topic.empty());
        int topics = 0;
        for (const physics::Topic& topic : physics::Topics)
            topics += !topic.kinds.empty() && physics::Covers(topic, row.kind);
        QCOMPARE(topics, 1);
        QVERIFY(physics::Covers(physics::Topics.back(), row.kind));
        QCOMPARE(physics::FindTopic(row.topicOption)->name, row.topic);
    }
    QVERIFY(physics::Topics.back().kinds.empty());
}

void PracticeTest::kindsSolveTheirOwnTasks()
{
    // The solver a kind's checking works with gives the answer its drafting set, from the
    // values the task gives.
    for (const physics::KindRow& kind : physics::Kinds)
        for (const Quantity sought : kind.sought)
            for (int seed = 0; seed < Seeds / 4; ++seed) {
                const PracticeTask task
                    = physics::TaskGenerator(std::uint64_t(seed)).make(kind.kind, sought);
                const double solved = kind.solve(task, physics::InputsOf(task));
                QVERIFY2(
                    std::fabs(solved - task.answer) <= 1e-9 * std::max(1.0, std::fabs(task.answer)),
                    qPrintable(fromUtf8(task.text) + u" => "_s + QString::number(solved)));
            }
}

void PracticeTest::substancesComeAsOftenAsTheirFrequency()
{
    // Water and the common metals most often, the rare substances seldom.
    std::map<std::size_t, int> count;
    physics::TaskGenerator generator(11);
    constexpr int Tasks = 4000;
    for (int at = 0; at < Tasks; ++at)
        ++count[generator.make(TaskKind::Heating, Quantity::Q).bodies[0].substance];
    const auto share = [&](const char* name) {
        return double(count[physics::RowOf(*physics::FindSubstance(name))]) / Tasks;
    };
    QVERIFY2(share("Вода") > 0.12, qPrintable(QString::number(share("Вода"))));
    QVERIFY(share("Вода") > 3 * share("Фреон-12"));
    QVERIFY(share("Залізо") > 2 * share("Смола"));
    QVERIFY(share("Полівінілхлорид") < 0.03);
}

void PracticeTest::nextTaskIsNeverTheSame()
{
    for (const physics::Topic& topic : physics::Topics) {
        physics::TaskGenerator generator(42);
        std::string before;
        for (int count = 0; count < Seeds; ++count) {
            const PracticeTask task = generator.next(topic);
            QVERIFY(task.text != before);
            QVERIFY(physics::Covers(topic, task.kind));
            before = task.text;
        }
    }
}

void PracticeTest::sameSeedSameTasks()
{
    physics::TaskGenerator first(2026);
    physics::TaskGenerator second(2026);
    physics::TaskGenerator other(2027);
    bool differs = false;
    for (int count = 0; count < 40; ++count) {
        const physics::Topic& topic = physics::Topics[std::size_t(count) % physics::Topics.size()];
        const PracticeTask task = first.next(topic);
        const PracticeTask again = second.next(topic);
        QCOMPARE(again.text, task.text);
        QCOMPARE(again.answer, task.answer);
        differs = differs || other.next(topic).text != task.text;
    }
    QVERIFY(differs);
    // The first tasks of a seed, as any standard library makes them.
    QCOMPARE(fromUtf8(physics::TaskGenerator(7).next(physics::Topics.back()).text).left(12),
        fromUtf8(physics::TaskGenerator(7).next(physics::Topics.back()).text).left(12));
}

void PracticeTest::sheetsOfEachTopic_data()
{
    QTest::addColumn<int>("topic");
    for (std::size_t at = 0; at < physics::Topics.size(); ++at)
        QTest::newRow(physics::Topics[at].option.data()) << int(at);
}

void PracticeTest::sheetsOfEachTopic()
{
    // Ten different tasks of the topic: its kinds in turn, each kind's quantities in turn; no
    // capacity (or heat of combustion) a task names is the answer of another.
    QFETCH(int, topic);
    const physics::Topic& chosen = physics::Topics[std::size_t(topic)];
    const std::vector<TaskKind> kinds = physics::KindsOf(chosen);
    for (int seed = 0; seed < Seeds / 3; ++seed) {
        physics::TaskGenerator generator { std::uint64_t(seed) };
        const std::vector<PracticeTask> sheet = generator.sheet(chosen);
        QCOMPARE(sheet.size(), std::size_t(10));
        std::map<std::pair<TaskKind, Quantity>, int> perQuantity;
        std::set<TaskKind> set;
        std::set<std::string> texts;
        std::set<std::int32_t> named;
        std::set<std::int32_t> answers;
        std::set<double> fuelsNamed;
        std::set<double> fuelsAnswered;
        for (const PracticeTask& task : sheet) {
            ++perQuantity[{ task.kind, task.sought }];
            set.insert(task.kind);
            texts.insert(task.text);
            QVERIFY(physics::Covers(chosen, task.kind));
            const auto answered = physics::AnsweredCapacity(task);
            for (const std::int32_t c : physics::CapacitiesOf(task))
                (answered == c ? answers : named).insert(c);
            if (task.fuel)
                (task.sought == Quantity::q ? fuelsAnswered : fuelsNamed)
                    .insert(physics::FuelTable[task.fuel->fuel].q);
        }
        QCOMPARE(texts.size(), sheet.size());
        for (const std::int32_t answer : answers)
            QVERIFY2(!named.count(answer), "the sheet's capacities give an answer away");
        for (const double answer : fuelsAnswered)
            QVERIFY2(!fuelsNamed.count(answer), "the sheet's heats of combustion give one away");
        // Every kind of the topic (as many as ten tasks hold), each kind's quantities in turn.
        QCOMPARE(set.size(), std::min(kinds.size(), std::size_t(10)));
        if (kinds.size() <= 2) {
            for (const TaskKind kind : kinds) {
                const auto& sought = physics::Describe(kind).sought;
                const int tasks = int(10 / kinds.size());
                for (const Quantity quantity : sought) {
                    const int count = perQuantity[std::pair { kind, quantity }];
                    QVERIFY(count >= int(tasks / sought.size()));
                }
            }
        }
    }
}

namespace {
// 200 g of water heated from 20 °C to 70 °C: 42 000 J.
PracticeTask waterTask(Quantity sought, double t1 = 20, double t2 = 70)
{
    PracticeTask task;
    task.kind = t2 > t1 ? TaskKind::Heating : TaskKind::Cooling;
    task.sought = sought;
    const std::size_t water = physics::RowOf(*physics::FindSubstance("Вода"));
    task.bodies = { { water, 0, 0.2, 0, t1, t2 } };
    task.Q = 4200 * 0.2 * (t2 - t1);
    if (sought != Quantity::m)
        task.written = { { Quantity::m, physics::Decimal::Of(200), "г" } };
    task.symbol = std::string(physics::Describe(sought).symbol);
    task.unit = physics::Describe(sought).unit;
    const physics::TaskBody& body = task.bodies[0];
    task.answer = sought == Quantity::Q ? std::fabs(task.Q)
        : sought == Quantity::m         ? body.m
        : sought == Quantity::c         ? 4200
        : sought == Quantity::t1        ? t1
                                        : t2;
    return task;
}
} // namespace

void PracticeTest::tolerance_data()
{
    QTest::addColumn<Quantity>("sought");
    QTest::addColumn<double>("t2");
    QTest::addColumn<double>("off"); // from the answer
    QTest::addColumn<bool>("right");
    QTest::newRow("Q within 1 %") << Quantity::Q << 70.0 << 419.0 << true;
    QTest::newRow("Q beyond 1 %") << Quantity::Q << 70.0 << 421.0 << false;
    QTest::newRow("t2 within half a degree") << Quantity::t2 << 70.0 << 0.5 << true;
    QTest::newRow("t2 beyond half a degree over a small change")
        << Quantity::t2 << 70.0 << 0.6 << false;
    // Over a change of 200 °C, 1 % of it: 2 °C.
    QTest::newRow("t2 within 1 % of a wide change") << Quantity::t2 << 220.0 << 1.9 << true;
    QTest::newRow("t2 beyond 1 % of a wide change") << Quantity::t2 << 220.0 << 2.1 << false;
    QTest::newRow("t1 within 1 % of a wide change") << Quantity::t1 << 220.0 << -1.9 << true;
}

void PracticeTest::tolerance()
{
    QFETCH(Quantity, sought);
    QFETCH(double, t2);
    QFETCH(double, off);
    QFETCH(bool, right);
    const PracticeTask task = waterTask(sought, 20, t2);
    QCOMPARE(physics::IsRight(task, task.answer + off), right);
    QCOMPARE(std::fabs(off) <= physics::Tolerance(task), right);
}

void PracticeTest::verdict_data()
{
    // 200 g of water heated from 20 °C to 70 °C with 42 kJ.
    QTest::addColumn<Quantity>("sought");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("said"); // how the verdict begins
    const QString right = u"Правильно! "_s;
    const QString wrong = u"Неправильно. Перевірте обчислення й спробуйте ще раз."_s;
    QTest::newRow("Q exact") << Quantity::Q << 42000.0 << right + u"Q = 42 000 Дж = 42 кДж."_s;
    QTest::newRow("Q far off") << Quantity::Q << 50000.0 << wrong;
    QTest::newRow("Q in kJ") << Quantity::Q << 42.0
                             << u"Неправильно. Схоже, це кількість теплоти в кілоджоулях, а "
                                "відповідь потрібна в джоулях."_s;
    // A slip is as near to its own value as a right answer to the right one: 0,042 is no
    // answer in kilojoules (42) for being within 1 % of the joules' 42 000.
    QTest::newRow("Q a thousand times below kJ") << Quantity::Q << 0.042 << wrong;
    QTest::newRow("Q with the temperatures swapped")
        << Quantity::Q << -42000.0 << u"Неправильно. Схоже, ви поміняли місцями t₁ і t₂"_s;
    QTest::newRow("Q with grams")
        << Quantity::Q << 42e6
        << u"Неправильно. Схоже, ви підставили масу в грамах: 200 г = 0,2 кг."_s;
    QTest::newRow("Q with t₂ for the change")
        << Quantity::Q << 4200 * 0.2 * 70.0
        << u"Неправильно. Схоже, ви підставили у формулу температуру t₂"_s;
    QTest::newRow("m in grams")
        << Quantity::m << 200.0
        << u"Неправильно. Схоже, це маса в грамах, а відповідь потрібна в кілограмах."_s;
    QTest::newRow("m a little under") << Quantity::m << 0.199 << right + u"m = 0,2 кг = 200 г."_s;
    QTest::newRow("c rounded") << Quantity::c << 4190.0 << right;
    QTest::newRow("t1 the change only")
        << Quantity::t1 << 50.0
        << u"Неправильно. Схоже, це зміна температури t₂ − t₁, а потрібно знайти початкову температуру."_s;
    QTest::newRow("t1 copied from the statement")
        << Quantity::t1 << 70.0 << u"Неправильно. Схоже, це кінцева температура з умови (70 °C)"_s;
    QTest::newRow("t1 added instead of taken away")
        << Quantity::t1 << 120.0
        << u"Неправильно. Схоже, ви додали зміну температури, а тіло нагрівалося"_s;
    QTest::newRow("t2 taken away")
        << Quantity::t2 << -30.0
        << u"Неправильно. Схоже, ви відняли зміну температури, а тіло нагрівається"_s;
    QTest::newRow("t2 exact") << Quantity::t2 << 70.0 << right + u"t₂ = 70 °C."_s;
    QTest::newRow("a slip that is no number") << Quantity::Q << qQNaN() << wrong;
}

void PracticeTest::verdict()
{
    QFETCH(Quantity, sought);
    QFETCH(double, typed);
    QFETCH(QString, said);
    PracticeTask task = waterTask(sought);
    if (sought != Quantity::Q && sought != Quantity::c)
        task.written.push_back({ Quantity::Q, physics::Decimal::Of(42), "кДж" });
    if (sought != Quantity::t1)
        task.written.push_back({ Quantity::t1, physics::Decimal::Of(20), "" });
    if (sought != Quantity::t2)
        task.written.push_back({ Quantity::t2, physics::Decimal::Of(70), "" });
    const QString verdict = fromUtf8(physics::Verdict(task, typed))
                                .replace(QChar(0x00A0), u' ')
                                .remove(QChar(0x2060));
    QVERIFY2(verdict.startsWith(said.replace(QChar(0x00A0), u' ').remove(QChar(0x2060))),
        qPrintable(verdict));
    QCOMPARE(physics::IsRight(task, typed), said.startsWith(u"Правильно"_s));
}

void PracticeTest::roundedAsWritten_data()
{
    // A task of one sought value, its data written with `data` significant digits at the
    // fewest; what the pupil types and how it stands.
    QTest::addColumn<Quantity>("sought");
    QTest::addColumn<double>("answer");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("standing");
    const int right = int(physics::Standing::Right);
    const int coarse = int(physics::Standing::TooCoarse);
    const int wrong = int(physics::Standing::Wrong);
    // Halfway values round away from zero, in decimal: |1,8 − 1,75| is no more than 0,05 on
    // paper, though the doubles make it 0,05000000000000004.
    QTest::newRow("n 1,75 as 1,8") << Quantity::n << 1.75 << 2 << u"1,8"_s << right;
    QTest::newRow("n 1,75 as 1,7") << Quantity::n << 1.75 << 2 << u"1,7"_s << wrong;
    QTest::newRow("n 2,25 as 2,3") << Quantity::n << 2.25 << 2 << u"2,3"_s << right;
    QTest::newRow("n 1,35 as 1,4") << Quantity::n << 1.35 << 2 << u"1,4"_s << right;
    QTest::newRow("n 1,75 as 2") << Quantity::n << 1.75 << 2 << u"2"_s << coarse;
    // A comparison of equal masses writes no number: two digits are asked.
    QTest::newRow("n 1,75 as 1,8, no number given")
        << Quantity::n << 1.75 << 0 << u"1,8"_s << right;
    QTest::newRow("n 1,25 as 1, no number given") << Quantity::n << 1.25 << 0 << u"1"_s << coarse;
    QTest::newRow("m 0,125 as 0,13") << Quantity::m << 0.125 << 2 << u"0,13"_s << right;
    QTest::newRow("m 0,125 as 0,12") << Quantity::m << 0.125 << 2 << u"0,12"_s << wrong;
    QTest::newRow("m 0,125 as 0,1") << Quantity::m << 0.125 << 2 << u"0,1"_s << coarse;
    QTest::newRow("Q 24 500 as 25 000") << Quantity::Q << 24500.0 << 2 << u"25 000"_s << right;
    QTest::newRow("Q 24 500 as 24 000") << Quantity::Q << 24500.0 << 2 << u"24000"_s << wrong;
    QTest::newRow("Q 24 500 as 2,5e4") << Quantity::Q << 24500.0 << 2 << u"2,5e4"_s << right;
    QTest::newRow("Q 24 500 as 20 000") << Quantity::Q << 24500.0 << 2 << u"20000"_s << coarse;
    QTest::newRow("Q 75 600 as 76 000") << Quantity::Q << 75600.0 << 2 << u"76000"_s << right;
    QTest::newRow("Q 75 600 as 76 000 pasted")
        << Quantity::Q << 75600.0 << 2 << u"76\u00A0000"_s << right;
    QTest::newRow("Q 75 600 as 75 600") << Quantity::Q << 75600.0 << 2 << u"75600"_s << right;
    QTest::newRow("Q 75 600 as 74 000") << Quantity::Q << 75600.0 << 2 << u"74000"_s << wrong;
    // Within the tolerance as before, whatever the digits.
    QTest::newRow("Q 75 600 as 75 000") << Quantity::Q << 75600.0 << 2 << u"75000"_s << right;
    // Written to more digits, every one of them must be right.
    QTest::newRow("m 0,0102 as 0,010") << Quantity::m << 0.0102 << 2 << u"0,010"_s << right;
    QTest::newRow("m 0,0102 as 0,01") << Quantity::m << 0.0102 << 2 << u"0,01"_s << coarse;
    QTest::newRow("n 1,50 of 1,4951") << Quantity::n << 1.4951 << 2 << u"1,50"_s << right;
    QTest::newRow("n 1,50 of 1,444") << Quantity::n << 1.444 << 2 << u"1,50"_s << wrong;
    // Data of three digits ask for three.
    QTest::newRow("three digits of data, two typed")
        << Quantity::c << 2345.0 << 3 << u"2300"_s << coarse;
    QTest::newRow("three digits of data, three typed")
        << Quantity::c << 2345.0 << 3 << u"2350"_s << right;
    // Efficiency to a whole per cent.
    QTest::newRow("eta 39,375 as 39") << Quantity::eta << 39.375 << 2 << u"39"_s << right;
    QTest::newRow("eta 39,5 as 40") << Quantity::eta << 39.5 << 2 << u"40"_s << right;
    QTest::newRow("eta 39,5 as 39") << Quantity::eta << 39.5 << 2 << u"39"_s << wrong;
    QTest::newRow("eta 39,375 as 40") << Quantity::eta << 39.375 << 2 << u"40"_s << coarse;
    // A temperature to whole degrees or tenths, never within its integer part.
    QTest::newRow("t2 55,625 as 56") << Quantity::t2 << 55.625 << 2 << u"56"_s << right;
    QTest::newRow("t2 55,625 as 55,6") << Quantity::t2 << 55.625 << 2 << u"55,6"_s << right;
    QTest::newRow("t2 105,6 as 110") << Quantity::t2 << 105.6 << 2 << u"110"_s << wrong;
    QTest::newRow("t2 73,85 as 73,9") << Quantity::t2 << 73.85 << 2 << u"73,9"_s << right;
    // The double's noise is no digit: 0,1 + 0,2 is 0,3.
    QTest::newRow("m of binary noise") << Quantity::m << 0.1 + 0.2 << 2 << u"0,3"_s << right;
}

void PracticeTest::roundedAsWritten()
{
    QFETCH(Quantity, sought);
    QFETCH(double, answer);
    QFETCH(int, data);
    QFETCH(QString, typed);
    QFETCH(int, standing);
    PracticeTask task = waterTask(sought);
    task.kind = sought == Quantity::n ? TaskKind::Compare
        : sought == Quantity::eta     ? TaskKind::Efficiency
                                      : task.kind;
    task.answer = answer;
    task.symbol = std::string(physics::Describe(sought).symbol);
    task.unit = physics::Describe(sought).unit;
    task.written = { { Quantity::t1, physics::Decimal::Of(data == 2 ? 25 : 125), "" } };
    if (data == 0)
        task.written.clear();
    const std::string text = typed.toStdString();
    QCOMPARE(int(physics::Judge(task, text)), standing);
    QCOMPARE(physics::IsRight(task, text), standing == int(physics::Standing::Right));
    const QString verdict = fromUtf8(physics::Verdict(task, text));
    if (standing == int(physics::Standing::Right))
        QVERIFY2(verdict == u"Правильно! "_s + fromUtf8(physics::AnswerText(task)) + u'.',
            qPrintable(verdict));
    if (standing == int(physics::Standing::TooCoarse))
        QVERIFY2(
            verdict.startsWith(u"Округлено забагато: "_s + fromUtf8(physics::AnswerText(task))),
            qPrintable(verdict));
    QVERIFY2(
        !verdict.contains(u"Перевірте обчислення"_s) || standing == int(physics::Standing::Wrong),
        qPrintable(verdict));
}

void PracticeTest::roundingInEveryKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Quantity>("sought");
    for (const physics::KindRow& row : physics::Kinds)
        for (const Quantity sought : row.sought)
            QTest::addRow("%s %s", row.option.data(), physics::Describe(sought).symbol.data())
                << int(row.kind) << sought;
}

void PracticeTest::roundingInEveryKind()
{
    // In every kind of task: the answer rounded to the digits required (or more) is right, a
    // temperature to whole degrees or tenths; one digit fewer is too coarse where it lies
    // beyond the tolerance, and never sent to check the working.
    QFETCH(int, kind);
    QFETCH(Quantity, sought);
    const bool degrees = sought == Quantity::t1 || sought == Quantity::t2
        || sought == Quantity::theta || sought == Quantity::Dt;
    // The rounding as written with its digits, the zeros that end a fraction too: "0,010".
    const auto text = [](const physics::Decimal& number, int digits = 0) {
        QString written
            = QString::fromStdString(physics::TypedAs(number.value())).replace(u'.', u',');
        const int missing = digits - int(number.digits().size());
        if (missing > 0 && number.power() < digits - 1) {
            if (!written.contains(u','))
                written += u',';
            written += QString(std::min(missing, digits - 1 - number.power()), u'0');
        }
        return written;
    };
    int coarse = 0;
    for (int seed = 0; seed < 60; ++seed) {
        const PracticeTask task
            = physics::TaskGenerator(std::uint64_t(seed)).make(TaskKind(kind), sought);
        const physics::Decimal right = physics::Decimal::Of(task.answer).roundedToDigits(12);
        const int required = physics::DigitsRequired(task);
        QVERIFY(required >= 2 && required <= 3);
        std::vector<physics::Decimal> roundings;
        for (int digits = required; digits <= 6; ++digits)
            roundings.push_back(right.roundedToDigits(digits));
        if (degrees)
            roundings = { right.roundedToPlaces(0), right.roundedToPlaces(1) };
        for (std::size_t at = 0; at < roundings.size(); ++at) {
            const QString written = text(roundings[at], degrees ? 0 : required + int(at));
            QVERIFY2(physics::IsRight(task, written.toStdString()),
                qPrintable(written + u" | "_s + fromUtf8(physics::AnswerText(task))));
        }
        if (degrees)
            continue;
        const physics::Decimal tooCoarse = right.roundedToDigits(required - 1);
        if (std::fabs(tooCoarse.value() - task.answer) <= physics::Tolerance(task)
            || int(tooCoarse.digits().size()) != required - 1)
            continue;
        const std::string typed = text(tooCoarse).toStdString();
        const QString verdict = fromUtf8(physics::Verdict(task, typed));
        if (physics::IsRight(task, typed))
            continue; // as the program's table gives it
        QVERIFY2(!verdict.contains(u"Перевірте обчислення"_s), qPrintable(verdict));
        // Told so, unless it is a value the statement gives, which is said first.
        QVERIFY2(verdict.startsWith(u"Округлено забагато: "_s + fromUtf8(physics::AnswerText(task)))
                || verdict.contains(u"з умови"_s),
            qPrintable(verdict));
        coarse += verdict.startsWith(u"Округлено забагато: "_s) ? 1 : 0;
    }
    if (!degrees && sought != Quantity::c)
        QVERIFY(coarse > 0);
}

namespace {
// The values of a task as the pupil works with them.
// The capacity the task states (the textbook's), and the program's table's.
double capacity(const PracticeTask& task, int body = 0)
{
    return physics::TaskCapacity(substanceOf(task.bodies[std::size_t(body)]));
}
double programCapacity(const PracticeTask& task, int body = 0)
{
    return substanceOf(task.bodies[std::size_t(body)]).C;
}
double mass(const PracticeTask& task, int body = 0) { return task.bodies[std::size_t(body)].m; }
double t1(const PracticeTask& task, int body = 0) { return task.bodies[std::size_t(body)].t1; }
double t2(const PracticeTask& task, int body = 0) { return task.bodies[std::size_t(body)].t2; }
double change(const PracticeTask& task) { return t2(task) - t1(task); }
double heat(const PracticeTask& task) { return std::fabs(task.Q); }
double volume(const PracticeTask& task) { return task.bodies[0].V; }
double density(const PracticeTask& task) { return substanceOf(task.bodies[0]).density; }

const physics::Stated* written(const PracticeTask& task, Quantity quantity, int body = 0)
{
    for (const physics::Stated& value : task.written)
        if (value.quantity == quantity && value.body == body)
            return &value;
    return nullptr;
}
bool writtenIn(const PracticeTask& task, Quantity quantity, std::string_view unit, int body = 0)
{
    const physics::Stated* value = written(task, quantity, body);
    return value && value->unit == unit;
}
// The number of the value as written, whatever its unit.
double number(const PracticeTask& task, Quantity quantity, int body = 0)
{
    return written(task, quantity, body)->number.value();
}
bool heatInLarger(const PracticeTask& task)
{
    return writtenIn(task, Quantity::Q, "кДж") || writtenIn(task, Quantity::Q, "МДж");
}
bool hasTextbook(const PracticeTask& task)
{
    return std::any_of(task.bodies.begin(), task.bodies.end(),
        [](const physics::TaskBody& body) { return substanceOf(body).textbookC != 0; });
}
bool always(const PracticeTask&) { return true; }
bool cools(const PracticeTask& task) { return t2(task) < t1(task); }

// Of bodies that exchange heat: the common final temperature, the body whose value is sought
// and the other one.
double theta(const PracticeTask& task) { return task.bodies[0].t2; }
int soughtAt(const PracticeTask& task) { return task.of - 1; }
int otherAt(const PracticeTask& task) { return 2 - task.of; }
double changeOf(const PracticeTask& task, int body)
{
    return std::fabs(t1(task, body) - theta(task));
}
bool massesDiffer(const PracticeTask& task) { return mass(task) != mass(task, 1); }
// Of fuel: its heat of combustion and the mass burnt; the heater's efficiency.
double fuelQ(const PracticeTask& task) { return physics::FuelTable[task.fuel->fuel].q; }
double fuelMass(const PracticeTask& task) { return task.fuel->m; }
double eta(const PracticeTask& task) { return task.eta; }
constexpr int Fuel = physics::FuelBody;

// A slip a pupil makes, in one kind of task: when the task allows it, the answer it gives, and
// the words the verdict names it by.
struct SlipCase {
    const char* name;
    TaskKind kind;
    Quantity sought;
    // None: the answer worked with the program's table's capacity, which is right too.
    std::optional<SlipKind> slip;
    std::function<bool(const PracticeTask&)> when;
    std::function<double(const PracticeTask&)> answer;
    const char16_t* words;
};

using K = TaskKind;
using Q = Quantity;
using S = SlipKind;
constexpr std::optional<SlipKind> ProgramTable = std::nullopt;

// Q = c·m·Δt and the rest, with one value as the pupil slips with it.
double heatOf(const PracticeTask& t, double c, double m, double d)
{
    (void)t;
    return c * m * d;
}

const SlipCase slipCases[] = {
    // Heating.
    { "heating Q in kJ", K::Heating, Q::Q, S::Kilojoules, always,
        [](auto& t) { return heat(t) / 1000; }, u"в кілоджоулях" },
    { "heating Q with grams", K::Heating, Q::Q, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г"); },
        [](auto& t) { return heatOf(t, capacity(t), number(t, Q::m), change(t)); }, u"в грамах" },
    { "heating Q with t₂", K::Heating, Q::Q, S::ForgottenChange, always,
        [](auto& t) { return capacity(t) * mass(t) * t2(t); }, u"замість зміни температури" },
    { "heating Q swapped", K::Heating, Q::Q, S::Swapped, always, [](auto& t) { return -heat(t); },
        u"поміняли місцями" },
    { "heating Q with the program's c", K::Heating, Q::Q, ProgramTable, hasTextbook,
        [](auto& t) { return programCapacity(t) * mass(t) * change(t); }, u"Правильно" },
    { "heating m kJ", K::Heating, Q::m, S::Kilojoules, heatInLarger,
        [](auto& t) { return number(t, Q::Q) / (capacity(t) * change(t)); },
        u"кількість теплоти в " },
    { "heating m in grams", K::Heating, Q::m, S::Grams, always,
        [](auto& t) { return mass(t) * 1000; }, u"маса в грамах" },
    { "heating m with t₂", K::Heating, Q::m, S::ForgottenChange, always,
        [](auto& t) { return heat(t) / (capacity(t) * t2(t)); }, u"замість зміни температури" },
    { "heating m swapped", K::Heating, Q::m, S::Swapped, always, [](auto& t) { return -mass(t); },
        u"поміняли місцями" },
    { "heating m with the program's c", K::Heating, Q::m, ProgramTable, hasTextbook,
        [](auto& t) { return heat(t) / (programCapacity(t) * change(t)); }, u"Правильно" },
    { "heating c kJ", K::Heating, Q::c, S::Kilojoules, heatInLarger,
        [](auto& t) { return number(t, Q::Q) / (mass(t) * change(t)); }, u"кількість теплоти в " },
    { "heating c grams", K::Heating, Q::c, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г"); },
        [](auto& t) { return heat(t) / (number(t, Q::m) * change(t)); }, u"в грамах" },
    { "heating c with t₂", K::Heating, Q::c, S::ForgottenChange, always,
        [](auto& t) { return heat(t) / (mass(t) * t2(t)); }, u"замість зміни температури" },
    { "heating c swapped", K::Heating, Q::c, S::Swapped, always,
        [](auto& t) { return -capacity(t); }, u"поміняли місцями" },
    { "heating t1 copied", K::Heating, Q::t1, S::Copied, always, [](auto& t) { return t2(t); },
        u"з умови" },
    { "heating t1 the change", K::Heating, Q::t1, S::ChangeForTemperature, always,
        [](auto& t) { return change(t); }, u"це зміна температури" },
    { "heating t1 sign", K::Heating, Q::t1, S::Sign, always,
        [](auto& t) { return t2(t) + change(t); }, u"додали зміну" },
    { "heating t1 kJ", K::Heating, Q::t1, S::Kilojoules, heatInLarger,
        [](auto& t) { return t2(t) - number(t, Q::Q) / (capacity(t) * mass(t)); },
        u"кількість теплоти в " },
    { "heating t1 grams", K::Heating, Q::t1, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г"); },
        [](auto& t) { return t2(t) - heat(t) / (capacity(t) * number(t, Q::m)); }, u"в грамах" },
    { "heating t1 with the program's c", K::Heating, Q::t1, ProgramTable, hasTextbook,
        [](auto& t) { return t2(t) - heat(t) / (programCapacity(t) * mass(t)); }, u"Правильно" },
    { "heating t2 copied", K::Heating, Q::t2, S::Copied, always, [](auto& t) { return t1(t); },
        u"з умови" },
    { "heating t2 the change", K::Heating, Q::t2, S::ChangeForTemperature, always,
        [](auto& t) { return change(t); }, u"це зміна температури" },
    { "heating t2 sign", K::Heating, Q::t2, S::Sign, always,
        [](auto& t) { return t1(t) - change(t); }, u"відняли зміну" },
    { "heating t2 kJ", K::Heating, Q::t2, S::Kilojoules, heatInLarger,
        [](auto& t) { return t1(t) + number(t, Q::Q) / (capacity(t) * mass(t)); },
        u"кількість теплоти в " },
    { "heating t2 with the program's c", K::Heating, Q::t2, ProgramTable, hasTextbook,
        [](auto& t) { return t1(t) + heat(t) / (programCapacity(t) * mass(t)); }, u"Правильно" },

    // Cooling: the heat given off is a positive amount.
    { "cooling Q negative", K::Cooling, Q::Q, S::Sign, always, [](auto& t) { return -heat(t); },
        u"зі знаком «−»" },
    { "cooling Q in kJ", K::Cooling, Q::Q, S::Kilojoules, always,
        [](auto& t) { return heat(t) / 1000; }, u"в кілоджоулях" },
    { "cooling Q grams", K::Cooling, Q::Q, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г"); },
        [](auto& t) { return capacity(t) * number(t, Q::m) * -change(t); }, u"в грамах" },
    { "cooling Q with t₁", K::Cooling, Q::Q, S::ForgottenChange, always,
        [](auto& t) { return capacity(t) * mass(t) * t1(t); }, u"замість зміни температури" },
    { "cooling Q with the program's c", K::Cooling, Q::Q, ProgramTable, hasTextbook,
        [](auto& t) { return programCapacity(t) * mass(t) * -change(t); }, u"Правильно" },
    { "cooling m sign", K::Cooling, Q::m, S::Sign, always, [](auto& t) { return -mass(t); },
        u"зі знаком «+»" },
    { "cooling m grams", K::Cooling, Q::m, S::Grams, always, [](auto& t) { return mass(t) * 1000; },
        u"маса в грамах" },
    { "cooling m kJ", K::Cooling, Q::m, S::Kilojoules, heatInLarger,
        [](auto& t) { return number(t, Q::Q) / (capacity(t) * -change(t)); },
        u"кількість теплоти в " },
    { "cooling m with t₁", K::Cooling, Q::m, S::ForgottenChange, always,
        [](auto& t) { return heat(t) / (capacity(t) * t1(t)); }, u"замість зміни температури" },
    { "cooling c sign", K::Cooling, Q::c, S::Sign, always, [](auto& t) { return -capacity(t); },
        u"зі знаком «+»" },
    { "cooling c grams", K::Cooling, Q::c, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г"); },
        [](auto& t) { return heat(t) / (number(t, Q::m) * -change(t)); }, u"в грамах" },
    { "cooling t1 copied", K::Cooling, Q::t1, S::Copied, always, [](auto& t) { return t2(t); },
        u"з умови" },
    { "cooling t1 the change", K::Cooling, Q::t1, S::ChangeForTemperature, always,
        [](auto& t) { return -change(t); }, u"це зміна температури" },
    { "cooling t1 sign", K::Cooling, Q::t1, S::Sign, always,
        [](auto& t) { return t2(t) + change(t); }, u"відняли зміну" },
    { "cooling t2 sign", K::Cooling, Q::t2, S::Sign, always,
        [](auto& t) { return t1(t) - change(t); }, u"додали зміну" },
    { "cooling t2 copied", K::Cooling, Q::t2, S::Copied, always, [](auto& t) { return t1(t); },
        u"з умови" },
    { "cooling t2 with the program's c", K::Cooling, Q::t2, ProgramTable, hasTextbook,
        [](auto& t) { return t1(t) - heat(t) / (programCapacity(t) * mass(t)); }, u"Правильно" },

    // The change of temperature.
    { "change kJ", K::Change, Q::Dt, S::Kilojoules, heatInLarger,
        [](auto& t) { return number(t, Q::Q) / (capacity(t) * mass(t)); },
        u"кількість теплоти в " },
    { "change grams", K::Change, Q::Dt, S::Grams, [](auto& t) { return writtenIn(t, Q::m, "г"); },
        [](auto& t) { return heat(t) / (capacity(t) * number(t, Q::m)); }, u"в грамах" },
    { "change with the program's c", K::Change, Q::Dt, ProgramTable, hasTextbook,
        [](auto& t) { return heat(t) / (programCapacity(t) * mass(t)); }, u"Правильно" },
    { "change negative on cooling", K::Change, Q::Dt, S::Sign, cools,
        [](auto& t) { return change(t); }, u"зі знаком «−»" },
    { "change copied", K::Change, Q::Dt, S::Copied,
        [](auto& t) { return written(t, Q::t1) != nullptr; }, [](auto& t) { return t1(t); },
        u"з умови" },
    { "change the temperature reached", K::Change, Q::Dt, S::TemperatureForChange,
        [](auto& t) { return written(t, Q::t1) != nullptr; }, [](auto& t) { return t2(t); },
        u"якої набуде тіло" },

    // A liquid by its volume.
    { "volume Q litres", K::Volume, Q::Q, S::Litres, always,
        [](auto& t) {
            // Litres taken for cubic metres, millilitres for litres.
            const double taken = number(t, Q::V) / (writtenIn(t, Q::V, "мл") ? 1000 : 1);
            return capacity(t) * density(t) * taken * change(t);
        },
        u"не перевели об'єм" },
    { "volume Q a litre a kilogram", K::Volume, Q::Q, S::Density,
        [](auto& t) { return density(t) != 1000; },
        [](auto& t) { return capacity(t) * volume(t) * 1000 * change(t); }, u"1 л" },
    { "volume Q with t₂", K::Volume, Q::Q, S::ForgottenChange, always,
        [](auto& t) { return capacity(t) * mass(t) * t2(t); }, u"замість зміни температури" },
    { "volume Q swapped", K::Volume, Q::Q, S::Swapped, always, [](auto& t) { return -heat(t); },
        u"поміняли місцями" },
    { "volume Q in kJ", K::Volume, Q::Q, S::Kilojoules, always,
        [](auto& t) { return heat(t) / 1000; }, u"в кілоджоулях" },
    { "volume Q with the program's c", K::Volume, Q::Q, ProgramTable, hasTextbook,
        [](auto& t) { return programCapacity(t) * mass(t) * change(t); }, u"Правильно" },
    { "volume V in cubic metres", K::Volume, Q::V, S::Litres, always,
        [](auto& t) { return volume(t); }, u"у кубічних метрах" },
    { "volume V as the mass", K::Volume, Q::V, S::Density,
        [](auto& t) { return density(t) != 1000; }, [](auto& t) { return mass(t); }, u"1 л" },
    { "volume V kJ", K::Volume, Q::V, S::Kilojoules, heatInLarger,
        [](auto& t) { return number(t, Q::Q) / (capacity(t) * change(t)) / density(t) * 1000; },
        u"кількість теплоти в " },
    { "volume V with t₂", K::Volume, Q::V, S::ForgottenChange, always,
        [](auto& t) { return heat(t) / (capacity(t) * t2(t)) / density(t) * 1000; },
        u"замість зміни температури" },
    { "volume t2 copied", K::Volume, Q::t2, S::Copied, always, [](auto& t) { return t1(t); },
        u"з умови" },
    { "volume t2 sign", K::Volume, Q::t2, S::Sign, always,
        [](auto& t) { return t1(t) - change(t); }, u"відняли зміну" },
    { "volume t2 litres", K::Volume, Q::t2, S::Litres, always,
        [](auto& t) {
            const double taken = number(t, Q::V) / (writtenIn(t, Q::V, "мл") ? 1000 : 1);
            return t1(t) + heat(t) / (capacity(t) * density(t) * taken);
        },
        u"не перевели об'єм" },
    { "volume t2 the change", K::Volume, Q::t2, S::ChangeForTemperature, always,
        [](auto& t) { return change(t); }, u"це зміна температури" },

    // A vessel heated with its liquid.
    { "two bodies Q without the vessel", K::TwoBodies, Q::Q, S::OneBody, always,
        [](auto& t) { return capacity(t, 1) * mass(t, 1) * change(t); }, u"врахували лише" },
    { "two bodies Q without the liquid", K::TwoBodies, Q::Q, S::OneBody, always,
        [](auto& t) { return capacity(t) * mass(t) * change(t); }, u"врахували лише" },
    { "two bodies Q grams", K::TwoBodies, Q::Q, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г"); },
        [](auto& t) {
            return (capacity(t) * number(t, Q::m) + capacity(t, 1) * mass(t, 1)) * change(t);
        },
        u"в грамах" },
    { "two bodies Q in kJ", K::TwoBodies, Q::Q, S::Kilojoules, always,
        [](auto& t) { return heat(t) / 1000; }, u"в кілоджоулях" },
    { "two bodies Q with t₂", K::TwoBodies, Q::Q, S::ForgottenChange, always,
        [](auto& t) { return (capacity(t) * mass(t) + capacity(t, 1) * mass(t, 1)) * t2(t); },
        u"замість зміни температури" },
    { "two bodies Q swapped", K::TwoBodies, Q::Q, S::Swapped, always,
        [](auto& t) { return -heat(t); }, u"поміняли місцями" },
    { "two bodies Q with the program's c", K::TwoBodies, Q::Q, ProgramTable, hasTextbook,
        [](auto& t) {
            return (programCapacity(t) * mass(t) + programCapacity(t, 1) * mass(t, 1)) * change(t);
        },
        u"Правильно" },
    { "two bodies t2 without the vessel", K::TwoBodies, Q::t2, S::OneBody, always,
        [](auto& t) { return t1(t) + heat(t) / (capacity(t, 1) * mass(t, 1)); },
        u"врахували лише" },
    { "two bodies t2 copied", K::TwoBodies, Q::t2, S::Copied, always, [](auto& t) { return t1(t); },
        u"з умови" },
    { "two bodies t2 sign", K::TwoBodies, Q::t2, S::Sign, always,
        [](auto& t) { return t1(t) - change(t); }, u"відняли зміну" },
    { "two bodies t2 the change", K::TwoBodies, Q::t2, S::ChangeForTemperature, always,
        [](auto& t) { return change(t); }, u"це зміна температури" },
    { "two bodies t2 kJ", K::TwoBodies, Q::t2, S::Kilojoules, heatInLarger,
        [](auto& t) {
            return t1(t) + number(t, Q::Q) / (capacity(t) * mass(t) + capacity(t, 1) * mass(t, 1));
        },
        u"кількість теплоти в " },
    { "two bodies m without the vessel", K::TwoBodies, Q::m, S::OneBody, always,
        [](auto& t) { return heat(t) / (capacity(t, 1) * change(t)); }, u"врахували лише" },
    { "two bodies m in grams", K::TwoBodies, Q::m, S::Grams, always,
        [](auto& t) { return mass(t, 1) * 1000; }, u"маса в грамах" },
    { "two bodies m copied", K::TwoBodies, Q::m, S::Copied,
        [](auto& t) { return writtenIn(t, Q::m, ""); }, [](auto& t) { return mass(t); },
        u"з умови" },
    { "two bodies m swapped", K::TwoBodies, Q::m, S::Swapped, always,
        [](auto& t) {
            return -(heat(t) + capacity(t) * mass(t) * change(t)) / (capacity(t, 1) * change(t));
        },
        u"поміняли місцями" },

    // Comparisons.
    { "compare upside down", K::Compare, Q::n, S::Inverse, always,
        [](auto& t) { return 1 / t.answer; }, u"менше значення на більше" },
    { "compare with the program's c", K::Compare, Q::n, ProgramTable,
        [](auto& t) { return t.comparison == Comparison::Capacities && hasTextbook(t); },
        [](auto& t) { return programCapacity(t) / programCapacity(t, 1); }, u"Правильно" },
    { "compare grams", K::Compare, Q::n, S::Grams,
        [](auto& t) {
            return t.comparison == Comparison::Masses && writtenIn(t, Q::m, "г")
                && writtenIn(t, Q::m, "", 1);
        },
        [](auto& t) { return number(t, Q::m) / mass(t, 1); }, u"в грамах" },
    { "compare final temperatures", K::Compare, Q::n, S::ForgottenChange,
        [](auto& t) { return t.comparison == Comparison::Changes; },
        [](auto& t) { return t2(t) / t2(t, 1); }, u"кінцеві температури" },

    // Water mixed: the portion sought, the other one.
    { "mixing theta the plain mean", K::Mixing, Q::theta, S::Mean, massesDiffer,
        [](auto& t) { return (t1(t) + t1(t, 1)) / 2; }, u"середнє арифметичне" },
    { "mixing theta both as θ − t", K::Mixing, Q::theta, S::WrongChange, massesDiffer,
        [](auto& t) { return (mass(t) * t1(t) - mass(t, 1) * t1(t, 1)) / (mass(t) - mass(t, 1)); },
        u"обох порцій" },
    { "mixing theta copied", K::Mixing, Q::theta, S::Copied,
        [](auto& t) { return written(t, Q::t1) != nullptr; }, [](auto& t) { return t1(t); },
        u"з умови" },
    { "mixing m changes swapped", K::Mixing, Q::m, S::WrongChange, always,
        [](auto& t) {
            return mass(t, otherAt(t)) * changeOf(t, soughtAt(t)) / changeOf(t, otherAt(t));
        },
        u"переплутали зміни температури" },
    { "mixing m from the starting temperatures", K::Mixing, Q::m, S::WrongChange, always,
        [](auto& t) {
            return mass(t, otherAt(t)) * changeOf(t, otherAt(t))
                / std::fabs(t1(t, soughtAt(t)) - t1(t, otherAt(t)));
        },
        u"різницю початкових температур" },
    { "mixing m in grams", K::Mixing, Q::m, S::Grams, always,
        [](auto& t) { return t.answer * 1000; }, u"в грамах" },
    { "mixing m copied", K::Mixing, Q::m, S::Copied,
        [](auto& t) { return writtenIn(t, Q::m, "", otherAt(t)); },
        [](auto& t) { return mass(t, otherAt(t)); }, u"з умови" },
    { "mixing V in cubic metres", K::Mixing, Q::V, S::Litres, always,
        [](auto& t) { return t.answer / 1000; }, u"у кубічних метрах" },
    { "mixing V changes swapped", K::Mixing, Q::V, S::WrongChange, always,
        [](auto& t) {
            return mass(t, otherAt(t)) * changeOf(t, soughtAt(t)) / changeOf(t, otherAt(t));
        },
        u"переплутали зміни температури" },
    { "mixing t1 the change", K::Mixing, Q::t1, S::ChangeForTemperature, always,
        [](auto& t) { return changeOf(t, soughtAt(t)); }, u"це зміна температури" },
    { "mixing t1 sign", K::Mixing, Q::t1, S::Sign, always,
        [](auto& t) {
            const bool gave = t1(t, soughtAt(t)) > theta(t);
            return gave ? theta(t) - changeOf(t, soughtAt(t)) : theta(t) + changeOf(t, soughtAt(t));
        },
        u"зміну температури" },
    { "mixing t1 copied", K::Mixing, Q::t1, S::Copied, always, theta, u"з умови" },

    // A hot body, the first, put into water, the second.
    { "calorimeter theta the plain mean", K::Calorimeter, Q::theta, S::Mean, always,
        [](auto& t) { return (t1(t) + t1(t, 1)) / 2; }, u"середнє арифметичне" },
    { "calorimeter theta without the capacities", K::Calorimeter, Q::theta, S::Mean, massesDiffer,
        [](auto& t) { return (mass(t) * t1(t) + mass(t, 1) * t1(t, 1)) / (mass(t) + mass(t, 1)); },
        u"не врахували питомих теплоємностей" },
    { "calorimeter theta both as θ − t", K::Calorimeter, Q::theta, S::WrongChange, always,
        [](auto& t) {
            const double one = capacity(t) * mass(t);
            const double two = capacity(t, 1) * mass(t, 1);
            return (one * t1(t) - two * t1(t, 1)) / (one - two);
        },
        u"обох тіл" },
    { "calorimeter theta with the program's c", K::Calorimeter, Q::theta, ProgramTable, hasTextbook,
        [](auto& t) {
            const double one = programCapacity(t) * mass(t);
            const double two = capacity(t, 1) * mass(t, 1);
            return (one * t1(t) + two * t1(t, 1)) / (one + two);
        },
        u"Правильно" },
    { "calorimeter theta copied", K::Calorimeter, Q::theta, S::Copied,
        [](auto& t) { return written(t, Q::t1) != nullptr; }, [](auto& t) { return t1(t); },
        u"з умови" },
    { "calorimeter c from the starting temperatures", K::Calorimeter, Q::c, S::WrongChange, always,
        [](auto& t) {
            return capacity(t, 1) * mass(t, 1) * changeOf(t, 1) / (mass(t) * (t1(t) - t1(t, 1)));
        },
        u"різницю початкових температур" },
    { "calorimeter c changes swapped", K::Calorimeter, Q::c, S::WrongChange, always,
        [](auto& t) {
            return capacity(t, 1) * mass(t, 1) * changeOf(t, 0) / (mass(t) * changeOf(t, 1));
        },
        u"переплутали зміни температури" },
    { "calorimeter c without the body's mass", K::Calorimeter, Q::c, S::NoMass,
        [](auto& t) { return mass(t) != 1; },
        [](auto& t) { return capacity(t, 1) * mass(t, 1) * changeOf(t, 1) / changeOf(t, 0); },
        u"не поділили на масу" },
    { "calorimeter c grams", K::Calorimeter, Q::c, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г"); }, [](auto& t) { return t.answer / 1000; },
        u"в грамах" },

    // Burning fuel.
    { "burning Q MJ/kg", K::Burning, Q::Q, S::HeatOfCombustion, always,
        [](auto& t) { return t.answer / 1e6; }, u"МДж/кг" },
    { "burning Q grams", K::Burning, Q::Q, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г", Fuel); },
        [](auto& t) { return fuelQ(t) * number(t, Q::m, Fuel); }, u"в грамах" },
    { "burning Q without the mass", K::Burning, Q::Q, S::NoMass,
        [](auto& t) { return fuelMass(t) != 1; }, fuelQ, u"а не кількість теплоти" },
    { "burning Q in kJ", K::Burning, Q::Q, S::Kilojoules, always,
        [](auto& t) { return t.answer / 1000; }, u"в кілоджоулях" },
    { "burning m MJ/kg", K::Burning, Q::m, S::HeatOfCombustion, always,
        [](auto& t) { return t.answer * 1e6; }, u"МДж/кг" },
    { "burning m upside down", K::Burning, Q::m, S::Inverse, always,
        [](auto& t) { return fuelQ(t) / heat(t); }, u"поділили питому теплоту згоряння" },
    { "burning m kJ", K::Burning, Q::m, S::Kilojoules, heatInLarger,
        [](auto& t) { return number(t, Q::Q) / fuelQ(t); }, u"кількість теплоти в " },
    { "burning m in grams", K::Burning, Q::m, S::Grams, always,
        [](auto& t) { return t.answer * 1000; }, u"маса в грамах" },
    { "burning q MJ/kg", K::Burning, Q::q, S::HeatOfCombustion,
        [](auto& t) { return !heatInLarger(t); }, [](auto& t) { return t.answer / 1e6; },
        u"МДж/кг" },
    { "burning q upside down", K::Burning, Q::q, S::Inverse, always,
        [](auto& t) { return fuelMass(t) / heat(t); }, u"поділили масу" },
    { "burning q grams", K::Burning, Q::q, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г", Fuel); },
        [](auto& t) { return heat(t) / number(t, Q::m, Fuel); }, u"в грамах" },
    { "burning q kJ", K::Burning, Q::q, S::Kilojoules, heatInLarger,
        [](auto& t) { return number(t, Q::Q) / fuelMass(t); }, u"кількість теплоти в " },

    // Fuel heating water with no losses.
    { "fuel heating m MJ/kg", K::FuelHeating, Q::m, S::HeatOfCombustion, always,
        [](auto& t) { return t.answer * 1e6; }, u"МДж/кг" },
    { "fuel heating m with t₂", K::FuelHeating, Q::m, S::ForgottenChange, always,
        [](auto& t) { return capacity(t) * mass(t) * t2(t) / fuelQ(t); },
        u"замість зміни температури" },
    { "fuel heating m without the water's mass", K::FuelHeating, Q::m, S::NoMass,
        [](auto& t) { return mass(t) != 1; }, [](auto& t) { return t.answer / mass(t); },
        u"масу води" },
    { "fuel heating m in grams", K::FuelHeating, Q::m, S::Grams, always,
        [](auto& t) { return t.answer * 1000; }, u"в грамах" },
    { "fuel heating m copied", K::FuelHeating, Q::m, S::Copied,
        [](auto& t) { return writtenIn(t, Q::m, ""); }, [](auto& t) { return mass(t); },
        u"маса води з умови" },
    { "fuel heating t2 the change", K::FuelHeating, Q::t2, S::ChangeForTemperature, always,
        [](auto& t) { return t.answer - t1(t); }, u"це зміна температури" },
    { "fuel heating t2 grams", K::FuelHeating, Q::t2, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г", Fuel); },
        [](auto& t) { return t1(t) + (t.answer - t1(t)) * 1000; }, u"в грамах" },
    { "fuel heating t2 copied", K::FuelHeating, Q::t2, S::Copied, always,
        [](auto& t) { return t1(t); }, u"з умови" },
    { "fuel heating V in cubic metres", K::FuelHeating, Q::V, S::Litres, always,
        [](auto& t) { return t.answer / 1000; }, u"у кубічних метрах" },
    { "fuel heating V MJ/kg", K::FuelHeating, Q::V, S::HeatOfCombustion, always,
        [](auto& t) { return t.answer / 1e6; }, u"МДж/кг" },
    { "fuel heating V with t₂", K::FuelHeating, Q::V, S::ForgottenChange, always,
        [](auto& t) { return t.answer * change(t) / t2(t); }, u"замість зміни температури" },

    // A heater with losses.
    { "efficiency eta as a fraction", K::Efficiency, Q::eta, S::Percent, always,
        [](auto& t) { return t.answer / 100; }, u"десятковим дробом" },
    { "efficiency eta upside down", K::Efficiency, Q::eta, S::Inverse, always,
        [](auto& t) { return 1e4 / t.answer; }, u"повну кількість теплоти на корисну" },
    { "efficiency eta MJ/kg", K::Efficiency, Q::eta, S::HeatOfCombustion, always,
        [](auto& t) { return t.answer * 1e6; }, u"МДж/кг" },
    { "efficiency eta with t₂", K::Efficiency, Q::eta, S::ForgottenChange, always,
        [](auto& t) { return t.answer * t2(t) / change(t); }, u"замість зміни температури" },
    { "efficiency eta without the water's mass", K::Efficiency, Q::eta, S::NoMass,
        [](auto& t) { return mass(t) != 1; }, [](auto& t) { return t.answer / mass(t); },
        u"масу води" },
    { "efficiency eta grams", K::Efficiency, Q::eta, S::Grams,
        [](auto& t) { return writtenIn(t, Q::m, "г", Fuel); },
        [](auto& t) { return t.answer / 1000; }, u"в грамах" },
    { "efficiency m losses forgotten", K::Efficiency, Q::m, S::Losses, always,
        [](auto& t) { return t.answer * eta(t) / 100; }, u"не врахували ККД" },
    { "efficiency m multiplied by η", K::Efficiency, Q::m, S::Losses, always,
        [](auto& t) { return t.answer * eta(t) / 100 * eta(t) / 100; }, u"помножили на ККД" },
    { "efficiency m η as a number", K::Efficiency, Q::m, S::Percent, always,
        [](auto& t) { return t.answer / 100; }, u"ККД числом" },
    { "efficiency m MJ/kg", K::Efficiency, Q::m, S::HeatOfCombustion, always,
        [](auto& t) { return t.answer * 1e6; }, u"МДж/кг" },
    { "efficiency m in grams", K::Efficiency, Q::m, S::Grams, always,
        [](auto& t) { return t.answer * 1000; }, u"в грамах" },
    { "efficiency t2 losses forgotten", K::Efficiency, Q::t2, S::Losses, always,
        [](auto& t) { return t1(t) + (t.answer - t1(t)) * 100 / eta(t); }, u"не врахували ККД" },
    { "efficiency t2 divided by η", K::Efficiency, Q::t2, S::Losses, always,
        [](auto& t) { return t1(t) + (t.answer - t1(t)) * 100 / eta(t) * 100 / eta(t); },
        u"поділили на ККД" },
    { "efficiency t2 η as a number", K::Efficiency, Q::t2, S::Percent, always,
        [](auto& t) { return t1(t) + (t.answer - t1(t)) * 100; }, u"ККД числом" },
    { "efficiency t2 the change", K::Efficiency, Q::t2, S::ChangeForTemperature, always,
        [](auto& t) { return t.answer - t1(t); }, u"це зміна температури" },

    // Melting and solidification: Q = λ·m, λ as the tables print it in кДж/кг.
    { "melting Q λ in kJ/kg", K::Melting, Q::Q, S::HeatOfChange, always,
        [](auto& t) { return t.L / 1000 * t.bodies[0].m; }, u"кілоджоулях на кілограм" },
    { "melting Q c for λ", K::Melting, Q::Q, S::ChangeAsCapacity, always,
        [](auto& t) { return capacity(t) * t.bodies[0].m; }, u"питому теплоємність c замість λ" },
    { "melting Q λ times the point", K::Melting, Q::Q, S::ChangeAsCapacity,
        [](auto& t) { return fromUtf8(t.text).contains(u"°C"_s) && t.bodies[0].t1 != 0; },
        [](auto& t) { return t.L * t.bodies[0].m * t.bodies[0].t1; }, u"на температуру" },
    { "solidifying Q with a minus", K::Melting, Q::Q, S::Sign, [](auto& t) { return t.Q < 0; },
        [](auto& t) { return -t.L * t.bodies[0].m; }, u"зі знаком «−»" },
    { "melting m λ in kJ/kg", K::Melting, Q::m, S::HeatOfChange, always,
        [](auto& t) { return heat(t) / (t.L / 1000); }, u"кілоджоулях на кілограм" },
    { "melting m λ over Q", K::Melting, Q::m, S::Inverse, always,
        [](auto& t) { return t.L / heat(t); }, u"поділили λ на Q" },
    { "melting λ in kJ/kg", K::Melting, Q::lambda, S::HeatOfChange, always,
        [](auto& t) { return heat(t) / t.bodies[0].m / 1000; }, u"кілоджоулях на кілограм" },
    // Vaporisation and condensation: Q = r·m, r as the tables print it in МДж/кг.
    { "boiling Q r in MJ/kg", K::Boiling, Q::Q, S::HeatOfChange, always,
        [](auto& t) { return t.L / 1e6 * t.bodies[0].m; }, u"мегаджоулях на кілограм" },
    { "boiling Q c for r", K::Boiling, Q::Q, S::ChangeAsCapacity, always,
        [](auto& t) { return capacity(t) * t.bodies[0].m; }, u"питому теплоємність c замість r" },
    { "condensing Q with a minus", K::Boiling, Q::Q, S::Sign, [](auto& t) { return t.Q < 0; },
        [](auto& t) { return -t.L * t.bodies[0].m; }, u"зі знаком «−»" },
    { "boiling m r over Q", K::Boiling, Q::m, S::Inverse, always,
        [](auto& t) { return t.L / heat(t); }, u"поділили r на Q" },
    // One body across its stages, each stage's heat worked here with the textbook's values.
    { "stages the ice's heating left out", K::Stages, Q::Q, S::StageLeftOut,
        [](auto& t) { return t.bodies[0].t1 < 0; },
        [](auto& t) { return t.answer - 2100 * t.bodies[0].m * -t.bodies[0].t1; },
        u"не врахували нагрівання льоду від" },
    { "stages the melting left out", K::Stages, Q::Q, S::StageLeftOut,
        [](auto& t) { return t.bodies[0].t1 < 0; },
        [](auto& t) { return t.answer - 332e3 * t.bodies[0].m; }, u"не врахували плавлення льоду" },
    { "stages the condensed water's cooling left out", K::Stages, Q::Q, S::StageLeftOut,
        [](auto& t) { return t.bodies[0].t1 == 100 && t.bodies[0].t2 < 100; },
        [](auto& t) { return t.answer - 4200 * t.bodies[0].m * (100 - t.bodies[0].t2); },
        u"не врахували охолодження води від 100" },
    { "stages λ in kJ/kg", K::Stages, Q::Q, S::HeatOfChange,
        [](auto& t) { return t.bodies[0].t1 < 0 && t.bodies[0].t2 < 100; },
        [](auto& t) { return t.answer - 332e3 * t.bodies[0].m + 332 * t.bodies[0].m; },
        u"не перевівши в Дж/кг" },
    { "stages the boiling left out", K::Stages, Q::Q, S::StageLeftOut,
        [](auto& t) {
            return t.bodies[0].t1 >= 0 && t.bodies[0].t1 < 100 && t.bodies[0].t2 == 100;
        },
        [](auto& t) { return 4200 * t.bodies[0].m * (100 - t.bodies[0].t1); },
        u"не врахували кипіння води" },
    { "stages one formula for the whole way", K::Stages, Q::Q, S::StageLeftOut,
        [](auto& t) { return t.bodies[0].t1 < 0 && t.bodies[0].t2 > 0; },
        [](auto& t) { return 2100 * t.bodies[0].m * (t.bodies[0].t2 - t.bodies[0].t1); },
        u"для всього шляху" },
    { "stages the heat given off with a minus", K::Stages, Q::Q, S::Sign,
        [](auto& t) { return t.Q < 0; }, [](auto& t) { return -t.answer; }, u"зі знаком «−»" },
    // The heat balance with ice or steam, the pupil's equations worked with the textbook's values.
    { "phase balance θ the melting left out", K::PhaseBalance, Q::theta, S::StageLeftOut,
        [](auto& t) { return t.bodies[0].t1 <= 0; },
        [](auto& t) {
            return (2100 * mass(t) * t1(t) + 4200 * mass(t, 1) * t1(t, 1))
                / (2100 * mass(t) + 4200 * mass(t, 1));
        },
        u"не врахували плавлення льоду" },
    { "phase balance θ λ with the wrong sign", K::PhaseBalance, Q::theta, S::Sign,
        [](auto& t) { return t.bodies[0].t1 <= 0; },
        [](auto& t) {
            return (4200 * mass(t, 1) * t1(t, 1) + 2100 * mass(t) * t1(t) + 332e3 * mass(t))
                / (4200 * (mass(t) + mass(t, 1)));
        },
        u"зі знаком «+»" },
    { "phase balance θ the condensed water's cooling left out", K::PhaseBalance, Q::theta,
        S::StageLeftOut, [](auto& t) { return t.bodies[0].t1 == 100; },
        [](auto& t) {
            return (4200 * mass(t, 1) * t1(t, 1) + 2.3e6 * mass(t)) / (4200 * mass(t, 1));
        },
        u"охолодження води, що утворилася з пари" },
    { "phase balance m all the ice melted", K::PhaseBalance, Q::m, S::AllMelted, always,
        [](auto& t) { return mass(t); }, u"розтане весь лід" },
    { "phase balance m the ice's warming left out", K::PhaseBalance, Q::m, S::StageLeftOut,
        [](auto& t) { return t.bodies[0].t1 < 0; },
        [](auto& t) { return 4200 * mass(t, 1) * t1(t, 1) / 332e3; }, u"спершу треба нагріти" },
    // Heat engines: the pupil's η = A / (q·m) · 100 % with the textbook's q.
    { "engine eta as a fraction", K::Engine, Q::eta, S::Percent, always,
        [](auto& t) { return t.A / (*engineFuel(t) * t.fuel->m); }, u"десятковим дробом" },
    { "engine eta total over useful", K::Engine, Q::eta, S::Inverse, always,
        [](auto& t) { return *engineFuel(t) * t.fuel->m / t.A * 100; },
        u"повну кількість теплоти на корисну роботу" },
    { "engine eta q in MJ/kg", K::Engine, Q::eta, S::HeatOfCombustion, always,
        [](auto& t) { return t.A / (*engineFuel(t) / 1e6 * t.fuel->m) * 100; }, u"в МДж/кг" },
    { "engine eta A in MJ", K::Engine, Q::eta, S::Kilojoules, always,
        [](auto& t) { return t.A / 1e6 / (*engineFuel(t) * t.fuel->m) * 100; }, u"мегаджоулях" },
    { "engine A useful and total swapped", K::Engine, Q::A, S::Losses, always,
        [](auto& t) { return *engineFuel(t) * t.fuel->m * 100 / t.eta; },
        u"переплутали корисну роботу й повну кількість теплоти" },
    { "engine A q in MJ/kg", K::Engine, Q::A, S::HeatOfCombustion, always,
        [](auto& t) { return t.eta / 100 * *engineFuel(t) / 1e6 * t.fuel->m; }, u"в МДж/кг" },
    { "engine A η as a number", K::Engine, Q::A, S::Percent, always,
        [](auto& t) { return t.eta * *engineFuel(t) * t.fuel->m; }, u"ККД числом" },
    { "engine m useful and total swapped", K::Engine, Q::m, S::Losses, always,
        [](auto& t) { return t.A * t.eta / (100 * *engineFuel(t)); },
        u"переплутали корисну роботу й повну кількість теплоти" },
    { "engine m q in MJ/kg", K::Engine, Q::m, S::HeatOfCombustion, always,
        [](auto& t) { return t.A * 100 / (t.eta * *engineFuel(t) / 1e6); }, u"в МДж/кг" },
    { "engine m A in MJ", K::Engine, Q::m, S::Kilojoules, always,
        [](auto& t) { return t.A / 1e6 * 100 / (t.eta * *engineFuel(t)); }, u"мегаджоулях" },
    { "engine A losses forgotten", K::Engine, Q::A, S::Losses, always,
        [](auto& t) { return *engineFuel(t) * t.fuel->m; }, u"не врахували ККД" },
    { "engine m η as a number", K::Engine, Q::m, S::Percent, always,
        [](auto& t) { return t.A / (t.eta * *engineFuel(t)); }, u"ККД числом" },
    { "engine m losses forgotten", K::Engine, Q::m, S::Losses, always,
        [](auto& t) { return t.A / *engineFuel(t); }, u"не врахували ККД" },
    { "engine P time over work", K::Engine, Q::P, S::Inverse, always,
        [](auto& t) { return t.time / t.A; }, u"поділили час на роботу" },
    { "boiling r in MJ/kg", K::Boiling, Q::r, S::HeatOfChange, always,
        [](auto& t) { return heat(t) / t.bodies[0].m / 1e6; }, u"мегаджоулях на кілограм" },
};
} // namespace

void PracticeTest::slipIsNamedInEveryKind_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t at = 0; at < std::size(slipCases); ++at)
        QTest::newRow(slipCases[at].name) << int(at);
}

void PracticeTest::slipIsNamedInEveryKind()
{
    // In a task where the slip can happen, the wrong answer it gives is named kindly, as that
    // slip, and the task's list of slips has it (with its wrong answer).
    QFETCH(int, row);
    const SlipCase& slip = slipCases[row];
    int met = 0;
    for (int seed = 0; seed < 2000 && met < 20; ++seed) {
        const PracticeTask task
            = physics::TaskGenerator(std::uint64_t(seed)).make(slip.kind, slip.sought);
        if (!slip.when(task))
            continue;
        const double wrong = slip.answer(task);
        if (!slip.slip) {
            // The capacity of the program's table in place of the textbook's the task states:
            // right too, and no verdict says the textbook was a mistake.
            if (wrong == task.answer)
                continue;
            ++met;
            const QString verdict = fromUtf8(physics::Verdict(task, wrong));
            QVERIFY2(physics::IsRight(task, wrong), qPrintable(verdict));
            // Said as the program's table's answer where the task's tolerance does not take it.
            const bool near = std::fabs(wrong - task.answer) <= physics::Tolerance(task);
            QVERIFY2(verdict
                    == (near ? u"Правильно! "_s
                             : u"Правильно! Ви взяли питому теплоємність із таблиці програми; з "
                               "тією, що в умові: "_s)
                        + fromUtf8(physics::AnswerText(task)) + u'.',
                qPrintable(verdict));
            QVERIFY2(!verdict.contains(u"підручник"_s), qPrintable(verdict));
            continue;
        }
        // A slip whose answer is as good as right, or which a likelier slip gives too, is not
        // this slip's to name in this task.
        const std::vector<physics::Slip> slips = physics::Slips(task);
        const auto named = std::find_if(slips.begin(), slips.end(), [&](const physics::Slip& said) {
            return std::fabs(said.value - wrong) <= said.tolerance;
        });
        if (physics::IsRight(task, wrong) || named == slips.end() || named->kind != slip.slip)
            continue;
        ++met;
        const QString verdict = fromUtf8(physics::Verdict(task, wrong))
                                    .replace(QChar(0x00A0), u' ')
                                    .remove(QChar(0x2060));
        QVERIFY2(verdict.startsWith(u"Неправильно. Схоже, "_s), qPrintable(verdict));
        QVERIFY2(verdict.contains(QString::fromUtf16(slip.words)),
            qPrintable(verdict + u" | "_s + fromUtf8(task.text)));
    }
    QVERIFY2(met > 0, "the slip is never named in this kind of task");
}

namespace {
// A slip that another slip's verdict, or none, was given for: the tasks it occurs in (generated,
// or one made where the generator sets no such task), the answer it gives, the words that name
// it and those that named it wrongly.
struct MisnamedCase {
    const char* name;
    std::function<std::vector<PracticeTask>()> tasks;
    std::function<double(const PracticeTask&)> answer;
    const char16_t* words;
    const char16_t* notWords;
    // The slip was misnamed for another's giving the same number: no task is passed over where
    // another slip gives it too.
    bool strict = false;
};

// The tasks of a kind for a quantity, of 300 seeds, where `when` holds.
std::function<std::vector<PracticeTask>()> generated(
    TaskKind kind, Quantity sought, std::function<bool(const PracticeTask&)> when)
{
    return [=] {
        std::vector<PracticeTask> tasks;
        for (int seed = 0; seed < 300; ++seed) {
            PracticeTask task = physics::TaskGenerator(std::uint64_t(seed)).make(kind, sought);
            if (when(task))
                tasks.push_back(std::move(task));
        }
        return tasks;
    };
}
// 200 g of water heated (or cooled) from t₁ to t₂, the heat 42 kJ where it is given.
std::function<std::vector<PracticeTask>()> water(Quantity sought, double from, double to)
{
    return [=] {
        PracticeTask task = waterTask(sought, from, to);
        if (sought != Quantity::Q)
            task.written.push_back({ Quantity::Q, physics::Decimal::Of(42), "кДж" });
        if (sought != Quantity::t1)
            task.written.push_back({ Quantity::t1, physics::Decimal::Of(from), "" });
        if (sought != Quantity::t2)
            task.written.push_back({ Quantity::t2, physics::Decimal::Of(to), "" });
        return std::vector<PracticeTask> { task };
    };
}
// A mass in kilograms, not 1 kg: a mass left out then gives a number of its own, not that of
// grams not converted.
bool notOneKilogram(const PracticeTask& task)
{
    return mass(task) != 1 && !writtenIn(task, Quantity::m, "г");
}
// The same, its mass written in kilograms.
std::function<std::vector<PracticeTask>()> inKilograms(
    std::function<std::vector<PracticeTask>()> tasks)
{
    return [=] {
        std::vector<PracticeTask> made = tasks();
        for (PracticeTask& task : made)
            task.written[0] = { Quantity::m, physics::Decimal::Of(mass(task)), "" };
        return made;
    };
}
bool noZero(const PracticeTask& task) { return t1(task) != 0 && t2(task) != 0; }

const MisnamedCase misnamedCases[] = {
    { "volume V in cubic metres, the heat in kJ", generated(K::Volume, Q::V, heatInLarger),
        [](auto& t) { return t.answer / 1000; }, u"у кубічних метрах", u"кілоджоулях", true },
    { "heating Q without the mass", generated(K::Heating, Q::Q, notOneKilogram),
        [](auto& t) { return capacity(t) * change(t); }, u"не врахували масу", nullptr },
    { "heating c without the mass", generated(K::Heating, Q::c, notOneKilogram),
        [](auto& t) { return heat(t) / change(t); }, u"не врахували масу", nullptr },
    { "cooling Q without the mass", generated(K::Cooling, Q::Q, notOneKilogram),
        [](auto& t) { return capacity(t) * -change(t); }, u"не врахували масу", nullptr },
    { "change without the mass", generated(K::Change, Q::Dt, notOneKilogram),
        [](auto& t) { return heat(t) / capacity(t); }, u"не врахували масу", nullptr },
    { "cooling Q with t₂", generated(K::Cooling, Q::Q, noZero),
        [](auto& t) { return capacity(t) * mass(t) * t2(t); }, u"температуру t₂ замість", nullptr },
    { "cooling m with t₂", generated(K::Cooling, Q::m, noZero),
        [](auto& t) { return heat(t) / (capacity(t) * t2(t)); }, u"температуру t₂ замість",
        nullptr },
    { "cooling c with t₂", generated(K::Cooling, Q::c, noZero),
        [](auto& t) { return heat(t) / (mass(t) * t2(t)); }, u"температуру t₂ замість", nullptr },
    { "heating Q with t₁", water(Q::Q, 20, 70), [](auto&) { return 4200 * 0.2 * 20.0; },
        u"температуру t₁ замість", nullptr },
    { "heating Q swapped where t₂ = 2·t₁", water(Q::Q, 20, 40),
        [](auto&) { return -4200 * 0.2 * 20.0; }, u"поміняли місцями", u"температуру t₁", true },
    { "heating m swapped where t₂ = 2·t₁", water(Q::m, 20, 40), [](auto&) { return -0.2; },
        u"поміняли місцями", u"температуру t₁", true },
    // 42 kJ left as 42 J moves the temperature by 0,05 °C: the number is the other
    // temperature of the statement, and the unconverted heat is named beside the copy.
    { "heating t1 kJ, the final temperature's number", water(Q::t1, 20, 70),
        [](auto&) { return 70.0; }, u"не перевели одиниці: 42 кДж = 42 000 Дж", nullptr, true },
    { "heating t2 kJ, the starting temperature's number", water(Q::t2, 20, 70),
        [](auto&) { return 20.0; }, u"не перевели одиниці: 42 кДж = 42 000 Дж", nullptr, true },
    { "heating t2 kJ as worked", inKilograms(water(Q::t2, 20, 70)), [](auto&) { return 20.05; },
        u"в кілоджоулях", u"з умови", true },
    { "fuel heating t2 MJ/kg, the starting temperature's number",
        generated(K::FuelHeating, Q::t2, always), [](auto& t) { return t1(t); },
        u"не перевели одиниці", nullptr, true },
};
} // namespace

void PracticeTest::slipIsNamedWhereAnotherWasSaid_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t at = 0; at < std::size(misnamedCases); ++at)
        QTest::newRow(misnamedCases[at].name) << int(at);
}

void PracticeTest::slipIsNamedWhereAnotherWasSaid()
{
    // In every task where the slip gives a wrong answer, the verdict names this slip: not the
    // slip of another that gives a number near it, nor none.
    QFETCH(int, row);
    const MisnamedCase& slip = misnamedCases[row];
    int met = 0;
    for (const PracticeTask& task : slip.tasks()) {
        const double wrong = slip.answer(task);
        // Right, or told as rounded one digit too coarse (that is said before any slip); or
        // where the numbers make another slip give exactly the same (m·t₂ = t₂ − t₁).
        const std::vector<physics::Slip> slips = physics::Slips(task);
        const bool coincides
            = !slip.strict && std::any_of(slips.begin(), slips.end(), [&](const auto& other) {
                  return std::fabs(other.value - wrong) <= 1e-9 * std::fabs(wrong)
                      && !fromUtf8(other.said)
                              .replace(QChar(0x00A0), u' ')
                              .remove(QChar(0x2060))
                              .contains(QString::fromUtf16(slip.words));
              });
        if (physics::IsRight(task, wrong)
            || physics::Judge(task, physics::TypedAs(wrong)) != physics::Standing::Wrong
            || coincides)
            continue;
        ++met;
        const QString verdict = fromUtf8(physics::Verdict(task, wrong))
                                    .replace(QChar(0x00A0), u' ')
                                    .remove(QChar(0x2060));
        const QString context = verdict + u" | "_s + fromUtf8(task.text);
        QVERIFY2(verdict.startsWith(u"Неправильно. Схоже, "_s), qPrintable(context));
        QVERIFY2(verdict.contains(QString::fromUtf16(slip.words)), qPrintable(context));
        if (slip.notWords)
            QVERIFY2(!verdict.contains(QString::fromUtf16(slip.notWords)), qPrintable(context));
    }
    QVERIFY2(met > 0, "the slip gives a wrong answer in none of its tasks");
}

void PracticeTest::noWrongMethodGivesTheAnswer()
{
    // Over 10 000 tasks of every kind, no common wrong method (a temperature for the change, the
    // temperatures swapped, a value of the statement copied …) gives the right answer.
    const physics::Topic& all = *physics::FindTopic("all");
    std::set<TaskKind> kinds;
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        const PracticeTask task = physics::TaskGenerator(seed).next(all);
        kinds.insert(task.kind);
        const std::vector<SlipKind> right = physics::WrongMethodsRight(task);
        QVERIFY2(right.empty(), qPrintable(fromUtf8(task.text)));
    }
    QCOMPARE(kinds.size(), physics::Kinds.size());
    // The check itself: t₁ = 0 °C makes t₂ the change, t₂ = 2·t₁ makes t₁ it.
    QVERIFY(!physics::WrongMethodsRight(waterTask(Quantity::Q, 0, 70)).empty());
    QVERIFY(!physics::WrongMethodsRight(waterTask(Quantity::Q, 20, 40)).empty());
    QVERIFY(physics::WrongMethodsRight(waterTask(Quantity::Q, 20, 70)).empty());
}

void PracticeTest::statementsATeacherLeaves()
{
    // Over 10 000 statements of every kind: a heater named once («на газовому пальнику, ККД
    // якого»), «більше й у скільки разів», freon-12 no colder than −60 °C, no mercury in a
    // calorimeter's metal vessel, no kitchen vessel below 0 °C; and no water boiled by the
    // degrees asked for.
    const physics::Topic& all = *physics::FindTopic("all");
    int heaters = 0;
    int compared = 0;
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        const PracticeTask task = physics::TaskGenerator(seed).next(all);
        const QString text = fromUtf8(task.text).replace(QChar(0x00A0), u' ');
        for (const physics::Heater& heater : physics::HeaterTable)
            if (text.contains(fromUtf8(heater.on) + u", ККД"_s)) {
                ++heaters;
                QVERIFY2(!text.contains(u"ККД "_s + fromUtf8(heater.genitive)), qPrintable(text));
            }
        QVERIFY2(!text.contains(u"більше і в"_s), qPrintable(text));
        compared += text.contains(u"більше й у скільки разів"_s) ? 1 : 0;
        for (const physics::TaskBody& body : task.bodies) {
            const physics::tdani& substance = substanceOf(body);
            const physics::Body& shape = substance.bodies[body.body];
            const double coldest = std::min(body.t1, body.t2);
            if (substance.Name == "Фреон-12")
                QVERIFY2(coldest >= -60, qPrintable(text));
            // Where the statement gives temperatures.
            if (!shape.inside.empty() && !shape.anyLiquid && text.contains(u"°C"_s))
                QVERIFY2(coldest >= 0, qPrintable(text));
        }
        if (task.bodies.size() == 2
            && !physics::SubstanceTable[task.bodies[0].substance]
                    .bodies[task.bodies[0].body]
                    .inside.empty())
            QVERIFY2(substanceOf(task.bodies[1]).Name != "Ртуть", qPrintable(text));
    }
    QVERIFY(heaters > 0);
    QVERIFY(compared > 0);
    // «На скільки градусів» with no starting temperature: a liquid heated (or cooled) so much
    // from a room's 20 °C stays liquid.
    int unstated = 0;
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        const PracticeTask task = physics::TaskGenerator(seed).make(TaskKind::Change, Quantity::Dt);
        const physics::tdani& substance = substanceOf(task.bodies[0]);
        if (written(task, Quantity::t1) || !physics::IsLiquid(substance) || substance.lowest > 20
            || substance.highest < 20)
            continue;
        ++unstated;
        const double reached = 20 + t2(task) - t1(task);
        QVERIFY2(reached >= substance.lowest && reached <= substance.highest,
            qPrintable(fromUtf8(task.text)));
    }
    QVERIFY(unstated > 0);
}

void PracticeTest::answerWithItsUnit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("reason"); // -1: read as a number
    QTest::addColumn<double>("value");
    const int unit = int(physics::EntryError::Reason::WithUnit);
    const int notANumber = int(physics::EntryError::Reason::NotANumber);
    QTest::newRow("grams after a space") << u"200 г"_s << unit << 0.0;
    QTest::newRow("grams close") << u"200г"_s << unit << 0.0;
    QTest::newRow("kilojoules after groups") << u"57 000 кДж"_s << unit << 0.0;
    QTest::newRow("degrees") << u"−35 °C"_s << unit << 0.0;
    QTest::newRow("a word") << u"два"_s << notANumber << 0.0;
    QTest::newRow("a word after a number") << u"5 або 6"_s << unit << 0.0;
    QTest::newRow("the program's minus") << u"\u221235"_s << -1 << -35.0;
    QTest::newRow("an exponent is no unit") << u"1e3"_s << -1 << 1000.0;
    QTest::newRow("an exponent with no digits") << u"1e"_s << notANumber << 0.0;
    // An answer pasted from the program's own pages: its digit groups split by no-break spaces.
    QTest::newRow("pasted with no-break spaces") << u"75\u00A0600"_s << -1 << 75600.0;
    QTest::newRow("pasted with narrow no-break spaces")
        << u"1\u202F250\u202F000"_s << -1 << 1250000.0;
}

void PracticeTest::answerWithItsUnit()
{
    QFETCH(QString, entry);
    QFETCH(int, reason);
    QFETCH(double, value);
    const PracticeTask task = waterTask(Quantity::t2);
    try {
        const double read = physics::ReadAnswer(entry.toStdString(), task);
        QCOMPARE(reason, -1);
        QCOMPARE(read, value);
    } catch (const physics::EntryError& failure) {
        QCOMPARE(int(failure.reason()), reason);
        if (reason == int(physics::EntryError::Reason::WithUnit))
            QCOMPARE(
                fromUtf8(failure.what()), u"Введіть лише число: одиниця вже стоїть праворуч"_s);
    }
}

void PracticeTest::capacityHint()
{
    // The capacity the pupil looks up, which the pupil may choose to look up alone; a liquid's
    // density always; nothing where c is sought.
    const PracticeTask water = waterTask(Quantity::Q);
    QCOMPARE(
        fromUtf8(physics::CapacityHint(water)).replace(QChar(0x00A0), u' ').remove(QChar(0x2060)),
        u"Питома теплоємність води: 4200 Дж/(кг·°C)."_s);
    QVERIFY(physics::CapacityHint(water, false).empty());
    QVERIFY(physics::CapacityHint(waterTask(Quantity::c)).empty());
    const PracticeTask volume = physics::TaskGenerator::FirstTask(TaskKind::Volume, Quantity::Q);
    const QString liquid = fromUtf8(substanceOf(volume.bodies[0]).genitive);
    QCOMPARE(fromUtf8(physics::CapacityHint(volume, false))
                 .replace(QChar(0x00A0), u' ')
                 .remove(QChar(0x2060)),
        u"Густина %1: %2 кг/м³."_s.arg(liquid).arg(substanceOf(volume.bodies[0]).density));
    const PracticeTask both = physics::TaskGenerator::FirstTask(TaskKind::TwoBodies, Quantity::Q);
    QVERIFY(fromUtf8(physics::CapacityHint(both))
                .contains(u", %1 — "_s.arg(fromUtf8(substanceOf(both.bodies[1]).genitive))));
}

void PracticeTest::pages_data()
{
    // A task of each kind, made by hand, and its page as a teacher accepts it.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("page");
    QTest::newRow("cooling: the sign of Q")
        << 0
        << u"Дано:\nQ = 21 кДж = 21 000 Дж\nt₁ = 70 °C\nt₂ = 45 °C\n"
           "c = 4200 Дж/(кг·°C) (вода)\nЗнайти: m — ?\nРозв'язання:\n"
           "Тіло охолоджується й віддає теплоту, тож у формулі Q = c·m·(t₂ − t₁) кількість "
           "теплоти від'ємна: Q = −21 000 Дж.\n"
           "Q = c·m·(t₂ − t₁), звідки m = Q / (c·(t₂ − t₁))\n"
           "t₂ − t₁ = 45 °C − 70 °C = −25 °C\n"
           "m = −21 000 Дж / (4200 Дж/(кг·°C) · (−25 °C)) = 0,2 кг\n"
           "[m] = Дж / (Дж/(кг·°C) · °C) = кг.\n"
           "Відповідь: m = 0,2 кг = 200 г."_s;
    QTest::newRow("cooling: Q given off")
        << 1
        << u"Дано:\nm = 200 г = 0,2 кг\nt₁ = 70 °C\nt₂ = 45 °C\nc = 4200 Дж/(кг·°C) (вода)\n"
           "Знайти: Q — ?\nРозв'язання:\nQ = c·m·(t₂ − t₁)\nt₂ − t₁ = 45 °C − 70 °C = −25 °C\n"
           "Q = 4200 Дж/(кг·°C) · 0,2 кг · (−25 °C) = −21 000 Дж\n"
           "Знак «−» показує, що тіло віддає теплоту: кількість теплоти, що виділяється, — це "
           "число без знака.\n[Q] = Дж/(кг·°C) · кг · °C = Дж.\n"
           "Відповідь: Q = 21 000 Дж = 21 кДж."_s;
    QTest::newRow("a change of temperature")
        << 2
        << u"Дано:\nQ = 21 кДж = 21 000 Дж\nm = 200 г = 0,2 кг\nc = 4200 Дж/(кг·°C) (вода)\n"
           "Знайти: Δt — ?\nРозв'язання:\nQ = c·m·Δt, звідки Δt = Q / (c·m)\n"
           "Δt = 21 000 Дж / (4200 Дж/(кг·°C) · 0,2 кг) = 25 °C\n"
           "[Δt] = Дж / (Дж/(кг·°C) · кг) = °C.\nВідповідь: Δt = 25 °C."_s;
    // The balance named body by body, water by the litre, Q₁ = Q₂ solved and checked.
    QTest::newRow("water mixed")
        << 3
        << u"Дано:\nV₁ = 40 л = 0,04 м³\nt₁ = 20 °C\nc₁ = 4200 Дж/(кг·°C) (вода)\n"
           "V₂ = 60 л = 0,06 м³\nt₂ = 80 °C\nc₂ = 4200 Дж/(кг·°C) (вода)\n"
           "ρ = 1000 кг/м³ (вода)\nЗнайти: θ — ?\nРозв'язання:\n"
           "m₁ = ρ·V₁ = 1000 кг/м³ · 0,04 м³ = 40 кг;\nm₂ = ρ·V₂ = 1000 кг/м³ · 0,06 м³ = 60 кг;\n"
           "Q₁ = c₁·m₁·(θ − t₁) — кількість теплоти, яку отримує холодна вода;\n"
           "Q₂ = c₂·m₂·(t₂ − θ) — кількість теплоти, яку віддає гаряча вода.\n"
           "Втрат теплоти немає, тому Q₁ = Q₂:\nc₁·m₁·(θ − t₁) = c₂·m₂·(t₂ − θ), звідки\n"
           "θ = (c₁·m₁·t₁ + c₂·m₂·t₂) / (c₁·m₁ + c₂·m₂).\n"
           "c₁·m₁ = 4200 Дж/(кг·°C) · 40 кг = 168 000 Дж/°C;\n"
           "c₂·m₂ = 4200 Дж/(кг·°C) · 60 кг = 252 000 Дж/°C;\n"
           "θ = (168 000 Дж/°C · 20 °C + 252 000 Дж/°C · 80 °C) / (168 000 Дж/°C + 252 000 Дж/°C) "
           "= 23 520 000 Дж / 420 000 Дж/°C = 56 °C.\n"
           "Перевірка: Q₁ = 4200 Дж/(кг·°C) · 40 кг · (56 °C − 20 °C) = 6 048 000 Дж; "
           "Q₂ = 4200 Дж/(кг·°C) · 60 кг · (80 °C − 56 °C) = 6 048 000 Дж.\n"
           "Відповідь: θ = 56 °C."_s;
    // The useful and the whole heat each named, η solved for Q₂, then the fuel's mass.
    QTest::newRow("a spirit lamp of 30 %")
        << 4
        << u"Дано:\nm₁ = 200 г = 0,2 кг\nc = 4200 Дж/(кг·°C) (вода)\nt₁ = 20 °C\nt₂ = 80 °C\n"
           "q = 27 МДж/кг = 27 000 000 Дж/кг (спирт)\nη = 30 %\nЗнайти: m₂ — ?\n"
           "Розв'язання:\nQ₁ = c·m₁·(t₂ − t₁) — корисна кількість теплоти, яку отримує вода;\n"
           "Q₂ = q·m₂ — повна кількість теплоти, що виділяється під час згоряння спирту.\n"
           "η = Q₁ / Q₂ · 100 %, звідки Q₂ = Q₁ · 100 % / η і m₂ = Q₂ / q.\n"
           "t₂ − t₁ = 80 °C − 20 °C = 60 °C;\nQ₁ = 4200 Дж/(кг·°C) · 0,2 кг · 60 °C = 50 400 Дж;\n"
           "Q₂ = 50 400 Дж · 100 % / 30 % = 168 000 Дж;\n"
           "m₂ = 168 000 Дж / 27 000 000 Дж/кг ≈ 0,00622 кг.\n"
           "Відповідь: m₂ ≈ 0,00622 кг = 6,22 г."_s;
}

namespace {
// Water mixed as a problem book mixes it: 40 l at 20 °C and 60 l at 80 °C; and a spirit lamp of
// 30 % heating 200 g of water from 20 °C to 80 °C.
PracticeTask mixedWater()
{
    const std::size_t water = physics::RowOf(*physics::FindSubstance("Вода"));
    PracticeTask task;
    task.kind = TaskKind::Mixing;
    task.sought = Quantity::theta;
    task.bodies = { { water, 0, 40, 0.04, 20, 56, "холодна вода", "холодної води" },
        { water, 0, 60, 0.06, 80, 56, "гаряча вода", "гарячої води" } };
    task.written = { { Quantity::V, physics::Decimal::Of(40), "л", 0 },
        { Quantity::t1, physics::Decimal::Of(20), "", 0 },
        { Quantity::V, physics::Decimal::Of(60), "л", 1 },
        { Quantity::t1, physics::Decimal::Of(80), "", 1 } };
    task.symbol = "θ";
    task.unit = "°C";
    task.answer = 56;
    return task;
}

PracticeTask spiritLamp()
{
    PracticeTask task;
    task.kind = TaskKind::Efficiency;
    task.sought = Quantity::m;
    task.of = 2;
    task.bodies = { { physics::RowOf(*physics::FindSubstance("Вода")), 0, 0.2, 0, 20, 80, "вода",
        "води" } };
    task.fuel = physics::TaskFuel { physics::RowOf(*physics::FindFuel("Спирт")), 0, 0.00622 };
    task.eta = 30;
    task.written = { { Quantity::m, physics::Decimal::Of(200), "г", 0 },
        { Quantity::t1, physics::Decimal::Of(20), "", 0 },
        { Quantity::t2, physics::Decimal::Of(80), "", 0 },
        { Quantity::eta, physics::Decimal::Of(30), "", 0 } };
    task.symbol = "m₂";
    task.unit = "кг";
    task.answer = 4200 * 0.2 * 60 * 100 / (30 * 27e6);
    return task;
}
} // namespace

void PracticeTest::pages()
{
    QFETCH(int, which);
    QFETCH(QString, page);
    const auto plain = [](const std::vector<physics::SolutionLine>& lines) {
        return fromUtf8(physics::PlainText(lines))
            .replace(QChar(0x00A0), u' ')
            .remove(QChar(0x2060));
    };
    if (which >= 3) {
        QCOMPARE(plain(physics::TaskSolution(which == 3 ? mixedWater() : spiritLamp())), page);
        return;
    }
    PracticeTask task = waterTask(which == 0 ? Quantity::m : Quantity::Q, 70, 45);
    task.written.push_back({ Quantity::t1, physics::Decimal::Of(70), "" });
    task.written.push_back({ Quantity::t2, physics::Decimal::Of(45), "" });
    if (which != 1)
        task.written.push_back({ Quantity::Q, physics::Decimal::Of(21), "кДж" });
    if (which == 2) {
        task.kind = TaskKind::Change;
        task.sought = Quantity::Dt;
        task.symbol = "Δt";
        task.unit = physics::Describe(Quantity::Dt).unit;
        task.answer = 25;
        task.written.resize(2);
        task.written.erase(task.written.begin() + 1);
        task.written.push_back({ Quantity::Q, physics::Decimal::Of(21), "кДж" });
    }
    const std::vector<physics::SolutionLine> lines = physics::TaskSolution(task);
    QCOMPARE(fromUtf8(physics::PlainText(lines)).replace(QChar(0x00A0), u' ').remove(QChar(0x2060)),
        page);
}

QTEST_APPLESS_MAIN(PracticeTest)
#include "tst_practice.moc"
