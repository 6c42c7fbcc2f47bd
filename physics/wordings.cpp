// SPDX-License-Identifier: MIT
#include "physics/wordings.h"

#include <stdexcept>
#include <string_view>

namespace physics::wording {

namespace {
    using K = TaskKind;
    using Q = Quantity;
    constexpr Motion Up = Motion::Heating;
    constexpr Motion Down = Motion::Cooling;
    constexpr Matter Any = Matter::Any;
    constexpr Matter Solid = Matter::Solid;
    constexpr Matter Liquid = Matter::Liquid;
    constexpr Comparison None = Comparison::None;
} // namespace

const std::array<Wording, 68> Wordings { {
    // Heating.
    { K::Heating, Q::Q, Up, Any, None,
        "Яку кількість теплоти треба передати {dat.m}, щоб нагріти {його|її} від {t1} до {t2}?" },
    { K::Heating, Q::Q, Up, Any, None,
        "Яка кількість теплоти потрібна для нагрівання {gen.m} від {t1} до {t2}?" },
    { K::Heating, Q::Q, Up, Any, None,
        "Скільки теплоти треба, щоб нагріти {acc.m} від {t1} до {t2}?" },
    { K::Heating, Q::Q, Up, Any, None,
        "{nom.m} {нагрівся|нагрілася} від {t1} до {t2}. Яку кількість теплоти {він|вона} "
        "{отримав|отримала}?" },
    { K::Heating, Q::m, Up, Any, None,
        "Яка маса {gen}, якщо для {його|її} нагрівання від {t1} до {t2} знадобилося {Q} теплоти?" },
    { K::Heating, Q::m, Up, Any, None,
        "{dat} передали {Q} теплоти, і {він|вона} {нагрівся|нагрілася} від {t1} до {t2}. Яка "
        "{його|її} маса?" },
    { K::Heating, Q::m, Up, Any, None,
        "Визначте масу {gen}, якщо на {його|її} нагрівання від {t1} до {t2} витратили {Q} "
        "теплоти." },
    { K::Heating, Q::c, Up, Solid, None,
        "На нагрівання тіла масою {m} від {t1} до {t2} витратили {Q} теплоти. Яка питома "
        "теплоємність речовини, з якої виготовлене тіло?" },
    { K::Heating, Q::c, Up, Any, None,
        "Визначте питому теплоємність речовини, якщо для нагрівання {m} цієї речовини від {t1} "
        "до {t2} знадобилося {Q} теплоти." },
    { K::Heating, Q::c, Up, Solid, None,
        "Тілу масою {m} передали {Q} теплоти, і воно нагрілося від {t1} до {t2}. Яка питома "
        "теплоємність речовини, з якої виготовлене тіло?" },
    { K::Heating, Q::c, Up, Liquid, None,
        "На нагрівання рідини масою {m} від {t1} до {t2} витратили {Q} теплоти. Яка питома "
        "теплоємність цієї рідини?" },
    { K::Heating, Q::c, Up, Liquid, None,
        "Рідині масою {m} передали {Q} теплоти, і вона нагрілася від {t1} до {t2}. Яка питома "
        "теплоємність рідини?" },
    { K::Heating, Q::t1, Up, Any, None,
        "Після того як {dat.m} передали {Q} теплоти, {він|вона} {нагрівся|нагрілася} до {t2}. "
        "Якою була {його|її} початкова температура?" },
    { K::Heating, Q::t1, Up, Any, None,
        "Якою була початкова температура {gen.m}, якщо, отримавши {Q} теплоти, {він|вона} "
        "{нагрівся|нагрілася} до {t2}?" },
    { K::Heating, Q::t1, Up, Any, None,
        "{nom.m} {отримав|отримала} {Q} теплоти й {нагрівся|нагрілася} до {t2}. Від якої "
        "температури {його|її} нагріли?" },
    { K::Heating, Q::t2, Up, Any, None,
        "{dat.m}, що {мав|мала} температуру {t1}, передали {Q} теплоти. До якої температури "
        "{він|вона} {нагрівся|нагрілася}?" },
    { K::Heating, Q::t2, Up, Any, None,
        "Якої температури набуде {nom.m} з початковою температурою {t1}, якщо {йому|їй} "
        "передати {Q} теплоти?" },
    { K::Heating, Q::t2, Up, Any, None,
        "{nom.m} за температури {t1} {отримав|отримала} {Q} теплоти. Якою стала {його|її} "
        "температура?" },

    // Cooling.
    { K::Cooling, Q::Q, Down, Any, None,
        "Яка кількість теплоти виділиться під час охолодження {gen.m} від {t1} до {t2}?" },
    { K::Cooling, Q::Q, Down, Any, None,
        "Скільки теплоти віддасть {nom.m}, охолонувши від {t1} до {t2}?" },
    { K::Cooling, Q::Q, Down, Any, None,
        "{nom.m} {охолов|охолола} від {t1} до {t2}. Яку кількість теплоти {він|вона} "
        "{віддав|віддала}?" },
    { K::Cooling, Q::m, Down, Any, None,
        "Яка маса {gen}, якщо під час {його|її} охолодження від {t1} до {t2} виділилося {Q} "
        "теплоти?" },
    { K::Cooling, Q::m, Down, Any, None,
        "{nom}, охолонувши від {t1} до {t2}, {віддав|віддала} {Q} теплоти. Яка {його|її} маса?" },
    { K::Cooling, Q::m, Down, Any, None,
        "Визначте масу {gen}, якщо, охолонувши від {t1} до {t2}, {він|вона} {віддав|віддала} {Q} "
        "теплоти." },
    { K::Cooling, Q::c, Down, Solid, None,
        "Тіло масою {m}, охолонувши від {t1} до {t2}, віддало {Q} теплоти. Яка питома "
        "теплоємність речовини, з якої виготовлене тіло?" },
    { K::Cooling, Q::c, Down, Any, None,
        "Під час охолодження {m} речовини від {t1} до {t2} виділилося {Q} теплоти. Визначте "
        "питому теплоємність речовини." },
    { K::Cooling, Q::c, Down, Solid, None,
        "Визначте питому теплоємність речовини, якщо тіло з неї масою {m} під час охолодження "
        "від {t1} до {t2} віддало {Q} теплоти." },
    { K::Cooling, Q::c, Down, Liquid, None,
        "Рідина масою {m}, охолонувши від {t1} до {t2}, віддала {Q} теплоти. Яка питома "
        "теплоємність рідини?" },
    { K::Cooling, Q::c, Down, Liquid, None,
        "Визначте питому теплоємність рідини, якщо під час охолодження {m} цієї рідини від {t1} "
        "до {t2} виділилося {Q} теплоти." },
    { K::Cooling, Q::t1, Down, Any, None,
        "{nom.m}, охолонувши до {t2}, {віддав|віддала} {Q} теплоти. Якою була {його|її} "
        "початкова температура?" },
    { K::Cooling, Q::t1, Down, Any, None,
        "До якої температури {був нагрітий|була нагріта} {nom.m}, якщо, охолонувши до {t2}, "
        "{він|вона} {віддав|віддала} {Q} теплоти?" },
    { K::Cooling, Q::t1, Down, Any, None,
        "Під час охолодження {gen.m} до {t2} виділилося {Q} теплоти. Якою була {його|її} "
        "початкова температура?" },
    { K::Cooling, Q::t2, Down, Any, None,
        "{nom.m}, що {мав|мала} температуру {t1}, {віддав|віддала} {Q} теплоти. До якої "
        "температури {він|вона} {охолов|охолола}?" },
    { K::Cooling, Q::t2, Down, Any, None,
        "До якої температури охолоне {nom.m} з початковою температурою {t1}, якщо {він|вона} "
        "віддасть {Q} теплоти?" },
    { K::Cooling, Q::t2, Down, Any, None,
        "Від {gen.m}, що {мав|мала} температуру {t1}, відвели {Q} теплоти. Якою стала {його|її} "
        "температура?" },

    // The change of temperature.
    { K::Change, Q::Dt, Up, Any, None,
        "На скільки градусів нагріється {nom.m}, якщо {йому|їй} передати {Q} теплоти?" },
    { K::Change, Q::Dt, Up, Any, None,
        "{dat.m} передали {Q} теплоти. На скільки градусів підвищилася {його|її} температура?" },
    { K::Change, Q::Dt, Up, Any, None,
        "{nom.m} за температури {t1} {отримав|отримала} {Q} теплоти. На скільки градусів "
        "{він|вона} {нагрівся|нагрілася}?" },
    { K::Change, Q::Dt, Down, Any, None,
        "На скільки градусів охолоне {nom.m}, якщо {він|вона} віддасть {Q} теплоти?" },
    { K::Change, Q::Dt, Down, Any, None,
        "{nom.m} {віддав|віддала} {Q} теплоти. На скільки градусів знизилася {його|її} "
        "температура?" },
    { K::Change, Q::Dt, Down, Any, None,
        "{nom.m}, що {мав|мала} температуру {t1}, {віддав|віддала} {Q} теплоти. На скільки "
        "градусів {він|вона} {охолов|охолола}?" },

    // A liquid given by its volume.
    { K::Volume, Q::Q, Up, Liquid, None,
        "Яку кількість теплоти треба передати {vol}, щоб нагріти {його|її} від {t1} до {t2}?" },
    { K::Volume, Q::Q, Up, Liquid, None,
        "Скільки теплоти потрібно, щоб нагріти {vol} від {t1} до {t2}?" },
    { K::Volume, Q::Q, Up, Liquid, None,
        "Яка кількість теплоти потрібна для нагрівання {vol} від {t1} до {t2}?" },
    { K::Volume, Q::Q, Up, Liquid, None,
        "{nom.V} {нагрівся|нагрілася} від {t1} до {t2}. Яку кількість теплоти {він|вона} "
        "{отримав|отримала}?" },
    { K::Volume, Q::V, Up, Liquid, None,
        "Який об'єм {gen} можна нагріти від {t1} до {t2}, передавши {Q} теплоти?" },
    { K::Volume, Q::V, Up, Liquid, None,
        "Скільки літрів {gen} можна нагріти від {t1} до {t2}, якщо передати {Q} теплоти?" },
    { K::Volume, Q::V, Up, Liquid, None,
        "На нагрівання {gen} від {t1} до {t2} витратили {Q} теплоти. Який {його|її} об'єм?" },
    { K::Volume, Q::t2, Up, Liquid, None,
        "{dat.V}, що {мав|мала} температуру {t1}, передали {Q} теплоти. До якої температури "
        "{він|вона} {нагрівся|нагрілася}?" },
    { K::Volume, Q::t2, Up, Liquid, None,
        "Якої температури набуде {nom.V} з початковою температурою {t1}, якщо {йому|їй} "
        "передати {Q} теплоти?" },
    { K::Volume, Q::t2, Up, Liquid, None,
        "{nom.V} за температури {t1} {отримав|отримала} {Q} теплоти. Якою стала {його|її} "
        "температура?" },

    // A vessel heated with the liquid in it: the vessel is the first body.
    { K::TwoBodies, Q::Q, Up, Any, None,
        "Яку кількість теплоти потрібно, щоб {1.in.m} нагріти {2.amount} від {t1} до {t2}?" },
    { K::TwoBodies, Q::Q, Up, Any, None,
        "{1.in.m} міститься {2.amount} за температури {t1}. Скільки теплоти потрібно, щоб "
        "нагріти {1.acc} і {2.acc} в {1:ньому|ній} до {t2}?" },
    { K::TwoBodies, Q::Q, Up, Any, None,
        "Яка кількість теплоти потрібна для нагрівання {2.amount} {1.in.m} від {t1} до {t2}?" },
    { K::TwoBodies, Q::t2, Up, Any, None,
        "{1.in.m} міститься {2.amount} за температури {t1}. До якої температури нагріються "
        "{1.nom} і {2.nom}, якщо їм передати {Q} теплоти?" },
    { K::TwoBodies, Q::t2, Up, Any, None,
        "Початкова температура {1.gen.m} і {2.amount} в {1:ньому|ній} — {t1}. Якою стане їхня "
        "температура, якщо передати їм {Q} теплоти?" },
    { K::TwoBodies, Q::m, Up, Any, None,
        "Скільки {2.gen} можна нагріти від {t1} до {t2} {1.in.m}, передавши {Q} теплоти?" },
    { K::TwoBodies, Q::m, Up, Any, None,
        "Яку масу {2.gen} нагріли від {t1} до {t2} {1.in.m}, якщо витратили {Q} теплоти?" },
    { K::TwoBodies, Q::m, Up, Any, None,
        "{1.in.m} нагріли {2.acc} від {t1} до {t2}, передавши {Q} теплоти. Яка маса {2.gen}?" },

    // Comparisons: the first body is the one whose value is larger, but where the task asks
    // which it is.
    { K::Compare, Q::n, Up, Any, Comparison::Capacities,
        "У скільки разів більше теплоти потрібно для нагрівання {1.gen}, ніж {2.gen} такої самої "
        "маси, на однакову кількість градусів?" },
    { K::Compare, Q::n, Up, Any, Comparison::Capacities,
        "{1.nom} і {2.nom} мають однакову масу. У скільки разів більше теплоти потрібно, щоб "
        "нагріти {1.acc}, ніж {2.acc}, на однакову кількість градусів?" },
    { K::Compare, Q::n, Up, Solid, Comparison::Heating,
        "{1.dat} і {2.dat} однакової маси передали однакову кількість теплоти. Яке з тіл "
        "нагріється більше і в скільки разів?" },
    { K::Compare, Q::n, Up, Solid, Comparison::Heating,
        "{1.nom} і {2.nom} однакової маси отримали однакову кількість теплоти. Температура якого "
        "з тіл зміниться більше? У скільки разів?" },
    { K::Compare, Q::n, Up, Liquid, Comparison::Heating,
        "{1.dat} і {2.dat} однакової маси передали однакову кількість теплоти. Яка з рідин "
        "нагріється більше і в скільки разів?" },
    { K::Compare, Q::n, Up, Liquid, Comparison::Heating,
        "{1.nom} і {2.nom} однакової маси отримали однакову кількість теплоти. Температура якої "
        "з рідин зміниться більше? У скільки разів?" },
    { K::Compare, Q::n, Up, Any, Comparison::Masses,
        "У скільки разів більше теплоти потрібно для нагрівання {1.gen.m}, ніж {2.gen.m}, на "
        "однакову кількість градусів?" },
    { K::Compare, Q::n, Up, Any, Comparison::Changes,
        "У скільки разів більше теплоти потрібно, щоб нагріти {acc.m} від {1.t1} до {1.t2}, ніж "
        "від {2.t1} до {2.t2}?" },
    { K::Compare, Q::n, Up, Any, Comparison::Changes,
        "{acc.m} спочатку нагріли від {1.t1} до {1.t2}, а потім — від {2.t1} до {2.t2}. У скільки "
        "разів більше теплоти знадобилося першого разу, ніж другого?" },
} };

namespace {

    // A UTF-8 letter at `at` (its first byte), as a code point; 0 for none.
    char32_t letterAt(std::string_view text, std::size_t at)
    {
        if (at >= text.size())
            return 0;
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        if (byte(at) < 0x80)
            return byte(at);
        if ((byte(at) & 0xE0) == 0xC0 && at + 1 < text.size())
            return char32_t(((byte(at) & 0x1F) << 6) | (byte(at + 1) & 0x3F));
        return 0;
    }

    // The letter before `at`, across a two-byte character.
    char32_t letterBefore(std::string_view text, std::size_t at)
    {
        if (at == 0)
            return 0;
        std::size_t start = at - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        return letterAt(text, start);
    }

    bool isVowel(char32_t letter)
    {
        return std::u32string_view(U"аеєиіїоуюяАЕЄИІЇОУЮЯ").find(letter)
            != std::u32string_view::npos;
    }

    // The words "і"/"й" and "у"/"в" as the sounds around them ask: "ложка й алюмінієва",
    // "брусок і алюмінієва"; "води в чайнику", "масою 2 кг у каструлі", "в алюмінієвій".
    std::string euphonic(const std::string& text)
    {
        std::string result;
        for (std::size_t at = 0; at < text.size();) {
            const bool wordStart = at == 0 || text[at - 1] == ' ';
            const std::string_view rest = std::string_view(text).substr(at);
            const bool join = rest.starts_with("і ") || rest.starts_with("й ");
            const bool in = rest.starts_with("у ") || rest.starts_with("в ");
            if (!wordStart || (!join && !in)) {
                result += text[at++];
                continue;
            }
            const std::size_t length
                = join ? std::string_view("і").size() : std::string_view("у").size();
            const char32_t before = at >= 2 ? letterBefore(text, at - 1) : 0;
            const char32_t after = letterAt(text, at + length + 1);
            const bool vowelBefore = isVowel(before);
            if (join) {
                const bool iotated
                    = std::u32string_view(U"йєїюяів").find(after) != std::u32string_view::npos;
                result += vowelBefore && !iotated ? "й" : "і";
            } else {
                const bool labial = after == U'в' || after == U'ф';
                result += !labial && (vowelBefore || isVowel(after)) ? "в" : "у";
            }
            at += length;
        }
        return result;
    }

    // The texts of the statement's sentences start with a capital: its first letter, and the
    // first after a sentence's end.
    std::string capitalisedSentences(const std::string& text)
    {
        std::string result;
        bool start = true;
        for (std::size_t at = 0; at < text.size();) {
            if (start && text[at] != ' ') {
                // The first character, whatever its length in UTF-8.
                std::size_t length = 1;
                while (at + length < text.size() && (text[at + length] & 0xC0) == 0x80)
                    ++length;
                result += Capitalised(text.substr(at, length));
                at += length;
                start = false;
                continue;
            }
            const char letter = text[at];
            result += letter;
            ++at;
            if (letter == '.' || letter == '?' || letter == '!')
                start = at < text.size() && text[at] == ' ';
        }
        return result;
    }

    // The body a gap names: "2.gen" is the second's genitive, "gen" the first's.
    std::size_t bodyOf(std::string_view& gap, char separator)
    {
        if (gap.size() > 2 && (gap[0] == '1' || gap[0] == '2') && gap[1] == separator) {
            const std::size_t body = std::size_t(gap[0] - '1');
            gap.remove_prefix(2);
            return body;
        }
        return 0;
    }

} // namespace

std::string Fill(std::string_view text, const Gaps& gaps, const std::array<Gender, 2>& genders)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '{') {
            filled += text[at];
            continue;
        }
        const std::size_t end = text.find('}', at);
        if (end == std::string_view::npos)
            throw std::logic_error("a gap without its closing brace");
        std::string_view gap = text.substr(at + 1, end - at - 1);
        at = end;
        if (const std::size_t bar = gap.find('|'); bar != std::string_view::npos) {
            // Words agreeing with the body's gender: masculine|feminine.
            const std::size_t body = bodyOf(gap, ':');
            const std::size_t split = gap.find('|');
            filled
                += genders[body] == Gender::Feminine ? gap.substr(split + 1) : gap.substr(0, split);
            continue;
        }
        std::string name(gap);
        if (name.size() > 2 && name[0] == '1' && name[1] == '.')
            name.erase(0, 2); // the first body's gaps are named without its number
        const auto found = gaps.find(name);
        if (found == gaps.end())
            throw std::logic_error("a statement names a gap the task does not fill: " + name);
        filled += found->second;
    }
    return capitalisedSentences(euphonic(filled));
}

bool Names(std::string_view text, std::string_view gap)
{
    const std::string plain = "{" + std::string(gap) + "}";
    const std::string first = "{1." + std::string(gap) + "}";
    return text.find(plain) != std::string_view::npos || text.find(first) != std::string_view::npos;
}

} // namespace physics::wording
