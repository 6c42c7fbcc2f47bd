// SPDX-License-Identifier: MIT
#include "tasks/wordings.h"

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
    constexpr Matter Metal = Matter::Metal;
    constexpr Comparison None = Comparison::None;
    using S = Scene;
} // namespace

// Every kind's wordings, a kind's together.
constexpr Wording WordingRows[] = {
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

    // Water mixed: the first portion, then the second; the one the statement gives no amount
    // (or no temperature) of is sought.
    { K::Mixing, Q::theta, Up, Liquid, None,
        "Змішали {1.V} води при {1.t1} і {2.V} при {2.t1}. Якою буде температура суміші?", S::Mix },
    { K::Mixing, Q::theta, Up, Liquid, None,
        "Змішали {1.m} холодної води за температури {1.t1} з {2.m} гарячої води за температури "
        "{2.t1}. Визначте температуру суміші.",
        S::Mix },
    { K::Mixing, Q::theta, Up, Liquid, None,
        "У ванну налили {1.V} холодної води за температури {1.t1} і {2.V} гарячої води за "
        "температури {2.t1}. Якою стала температура води у ванні?",
        S::Bath },
    { K::Mixing, Q::theta, Up, Liquid, None,
        "У склянку з {1.m} чаю за температури {1.t1} долили {2.m} холодної води за температури "
        "{2.t1}. Якою стала температура чаю?",
        S::Tea },
    { K::Mixing, Q::theta, Up, Liquid, None,
        "До {1.m} води за температури {1.t1} долили {2.m} окропу. Яка температура встановилася?",
        S::Boiling },
    { K::Mixing, Q::m, Up, Liquid, None,
        "Скільки окропу треба долити до {1.m} води за температури {1.t1}, щоб отримати воду за "
        "температури {theta}?",
        S::Boiling },
    { K::Mixing, Q::m, Up, Liquid, None,
        "Скільки холодної води за температури {2.t1} треба долити до {1.m} чаю за температури "
        "{1.t1}, щоб чай охолов до {theta}?",
        S::Tea },
    { K::Mixing, Q::m, Up, Liquid, None,
        "Яку масу гарячої води за температури {2.t1} треба змішати з {1.m} холодної води за "
        "температури {1.t1}, щоб температура суміші стала {theta}?",
        S::Mix },
    { K::Mixing, Q::V, Up, Liquid, None,
        "Скільки літрів гарячої води за температури {2.t1} треба долити у ванну, де є {1.V} води "
        "за температури {1.t1}, щоб температура води стала {theta}?",
        S::Bath },
    { K::Mixing, Q::V, Up, Liquid, None,
        "Для купання дитини потрібна вода за температури {theta}. Скільки літрів гарячої води за "
        "температури {2.t1} треба додати до {1.V} холодної води за температури {1.t1}?",
        S::Baby },
    { K::Mixing, Q::V, Up, Liquid, None,
        "Який об'єм окропу треба долити до {1.V} води за температури {1.t1}, щоб її температура "
        "стала {theta}?",
        S::Boiling },
    { K::Mixing, Q::t1, Up, Liquid, None,
        "Змішали {1.m} холодної води за температури {1.t1} і {2.m} гарячої води. Температура "
        "суміші — {theta}. Якою була температура гарячої води?",
        S::Mix },
    { K::Mixing, Q::t1, Up, Liquid, None,
        "У ванну з {1.V} води за температури {1.t1} долили {2.V} гарячої води, і температура води "
        "у ванні стала {theta}. Якою була температура гарячої води?",
        S::Bath },
    { K::Mixing, Q::t1, Up, Liquid, None,
        "До {1.m} чаю долили {2.m} холодної води за температури {2.t1}, і чай охолов до {theta}. "
        "Якою була температура чаю?",
        S::Tea },

    // A hot body, the first, put into water, the second: a metal one, as the problem books have
    // it (a glass bottle or a wooden spoon is no body for a calorimeter).
    { K::Calorimeter, Q::theta, Up, Metal, None,
        "{acc.m}, {нагрітий|нагріту} до {1.t1}, опустили в калориметр з {2.m} води за "
        "температури {2.t1}. Якою стане температура води? Теплоємністю калориметра знехтуйте.",
        S::Heated },
    { K::Calorimeter, Q::theta, Up, Metal, None,
        "У склянку з {2.m} води за температури {2.t1} опустили {acc.m}, {вийнятий|вийняту} з "
        "окропу. Якою стане температура води?",
        S::FromBoiling },
    { K::Calorimeter, Q::theta, Up, Metal, None,
        "У калориметр, де було {2.m} води за температури {2.t1}, поклали {acc.m} за температури "
        "{1.t1}. Яка температура встановиться в калориметрі?",
        S::Heated },
    { K::Calorimeter, Q::c, Up, Metal, None,
        "Металевий циліндр масою {1.m}, нагрітий до {1.t1}, опустили в калориметр з {2.m} води "
        "за температури {2.t1}. Температура води підвищилася до {theta}. Визначте питому "
        "теплоємність металу.",
        S::Cylinder },
    { K::Calorimeter, Q::c, Up, Metal, None,
        "Тіло масою {1.m} вийняли з окропу й опустили в калориметр, де було {2.m} води за "
        "температури {2.t1}. Вода нагрілася до {theta}. Яка питома теплоємність речовини, з якої "
        "виготовлене тіло?",
        S::HiddenFromBoiling },
    { K::Calorimeter, Q::c, Up, Metal, None,
        "Металеву кульку масою {1.m} нагріли до {1.t1} і опустили у воду масою {2.m} за "
        "температури {2.t1}. Кінцева температура води — {theta}. Знайдіть питому теплоємність "
        "металу.",
        S::Ball },

    // Burning fuel.
    { K::Burning, Q::Q, Up, Any, None,
        "Скільки теплоти виділиться під час повного згоряння {f.amount}?" },
    { K::Burning, Q::Q, Up, Any, None, "Яку кількість теплоти дає повне згоряння {f.amount}?" },
    { K::Burning, Q::Q, Up, Any, None,
        "Повністю згоріло {f.amount}. Яка кількість теплоти при цьому виділилася?" },
    { K::Burning, Q::m, Up, Any, None, "Скільки {f.gen} треба спалити, щоб отримати {Q} теплоти?" },
    { K::Burning, Q::m, Up, Any, None,
        "Яку масу {f.gen} треба спалити, щоб виділилося {Q} теплоти?" },
    { K::Burning, Q::m, Up, Any, None,
        "Під час повного згоряння {f.gen} виділилося {Q} теплоти. Скільки {f.gen} згоріло?" },
    { K::Burning, Q::q, Up, Any, None,
        "Під час повного згоряння {f.m} палива виділилося {Q} теплоти. Яка питома теплота "
        "згоряння цього палива?" },
    { K::Burning, Q::q, Up, Any, None,
        "Щоб отримати {Q} теплоти, довелося спалити {f.m} палива. Визначте питому теплоту "
        "згоряння палива." },
    { K::Burning, Q::q, Up, Any, None,
        "Повністю згоріло {f.m} палива, і виділилося {Q} теплоти. Яка питома теплота згоряння "
        "палива?" },

    // Burning fuel heats water, the first body, with no losses; the fuel's mass is m₂.
    { K::FuelHeating, Q::m, Up, Liquid, None,
        "Скільки {f.gen} треба спалити, щоб нагріти {1.m} води від {1.t1} до {1.t2}? Вважайте, "
        "що вся теплота згоряння {f.gen} йде на нагрівання води." },
    { K::FuelHeating, Q::m, Up, Liquid, None,
        "Яку масу {f.gen} потрібно спалити, щоб нагріти {1.m} води від {1.t1} до {1.t2}, якщо "
        "втрат теплоти немає?" },
    { K::FuelHeating, Q::m, Up, Liquid, None,
        "{h.on} треба нагріти {1.m} води від {1.t1} до {1.t2}. Скільки {f.gen} для цього треба "
        "спалити? Втратами теплоти знехтуйте." },
    { K::FuelHeating, Q::t2, Up, Liquid, None,
        "Воду масою {1.m} за температури {1.t1} нагрівають, спалюючи {f.amount}. До якої "
        "температури нагріється вода, якщо вся теплота згоряння йде на її нагрівання?" },
    { K::FuelHeating, Q::t2, Up, Liquid, None,
        "{h.on} спалили {f.amount}, нагріваючи {1.m} води з початковою температурою {1.t1}. "
        "Якою стала температура води? Втрат теплоти немає." },
    { K::FuelHeating, Q::t2, Up, Liquid, None,
        "До якої температури можна нагріти {1.m} води, що має температуру {1.t1}, спаливши "
        "{f.amount}? Втратами теплоти знехтуйте." },
    { K::FuelHeating, Q::V, Up, Liquid, None,
        "Скільки літрів води можна нагріти від {1.t1} до {1.t2}, спаливши {f.amount}? "
        "Вважайте, що вся теплота згоряння йде на нагрівання води." },
    { K::FuelHeating, Q::V, Up, Liquid, None,
        "Який об'єм води можна нагріти від {1.t1} до {1.t2} {h.on}, спаливши {f.amount}? "
        "Втратами теплоти знехтуйте." },
    { K::FuelHeating, Q::V, Up, Liquid, None,
        "{h.on} спалили {f.amount}. Скільки літрів води за температури {1.t1} можна так нагріти "
        "до {1.t2}, якщо втрат теплоти немає?" },

    // A heater with losses.
    { K::Efficiency, Q::eta, Up, Liquid, None,
        "{h.on} нагріли {1.m} води від {1.t1} до {1.t2}, спаливши {f.amount}. Який ККД "
        "{h.gen}?" },
    { K::Efficiency, Q::eta, Up, Liquid, None,
        "Щоб нагріти {1.m} води від {1.t1} до {1.t2}, {h.on} спалили {f.amount}. Визначте ККД "
        "{h.gen}." },
    { K::Efficiency, Q::eta, Up, Liquid, None,
        "Для нагрівання {1.m} води від {1.t1} до {1.t2} спалили {f.amount}. Який ККД "
        "нагрівника?" },
    { K::Efficiency, Q::m, Up, Liquid, None,
        "Скільки {f.gen} треба спалити {h.on} з ККД {eta}, щоб нагріти {1.m} води від {1.t1} до "
        "{1.t2}?" },
    { K::Efficiency, Q::m, Up, Liquid, None,
        "ККД {h.gen} — {eta}. Яку масу {f.gen} треба спалити, щоб нагріти {1.m} води від {1.t1} "
        "до {1.t2}?" },
    { K::Efficiency, Q::m, Up, Liquid, None,
        "{h.on} нагрівають {1.m} води від {1.t1} до {1.t2}. Скільки {f.gen} згорить, якщо ККД "
        "{h.gen} — {eta}?" },
    { K::Efficiency, Q::t2, Up, Liquid, None,
        "{h.on} з ККД {eta} спалили {f.amount}, нагріваючи {1.m} води з початковою температурою "
        "{1.t1}. До якої температури нагрілася вода?" },
    { K::Efficiency, Q::t2, Up, Liquid, None,
        "Воду масою {1.m} за температури {1.t1} нагрівають {h.on}, ККД {2:якого|якої} — {eta}. "
        "Якою стане температура води, коли згорить {f.amount}?" },
    { K::Efficiency, Q::t2, Up, Liquid, None,
        "До якої температури можна нагріти {1.m} води, що має температуру {1.t1}, спаливши "
        "{f.amount} {h.on} з ККД {eta}?" },
    // A heater of known power.
    { K::Power, Q::Q, Up, Any, None,
        "Яку кількість теплоти дає {h.nom} потужністю {P} за {time}? Втратами теплоти знехтуйте." },
    { K::Power, Q::Q, Up, Any, None, "Скільки теплоти виділяє за {time} {h.nom} потужністю {P}?" },
    { K::Power, Q::time, Up, Any, None,
        "Скільки часу потрібно, щоб {h.ins} потужністю {P} нагріти {m} води від {t1} до {t2}? "
        "Втратами теплоти знехтуйте." },
    { K::Power, Q::time, Up, Any, None,
        "За який час {h.nom} потужністю {P} нагріє {m} води від {t1} до {t2}, якщо втрат теплоти "
        "немає?" },
    { K::Power, Q::Dt, Up, Any, None,
        "На скільки градусів нагріється {m} води за {time}, якщо її нагріває {h.nom} потужністю "
        "{P}? Втратами теплоти знехтуйте." },
    { K::Power, Q::Dt, Up, Any, None,
        "Воду масою {m} нагрівають {h.ins} потужністю {P} протягом {time}. На скільки градусів "
        "вона нагріється, якщо втрат теплоти немає?" },
    { K::Power, Q::m, Up, Any, None,
        "Яку масу води можна нагріти від {t1} до {t2} за {time} {h.ins} потужністю {P}? "
        "Втратами теплоти знехтуйте." },
    { K::Power, Q::m, Up, Any, None,
        "Скільки кілограмів води нагріє {h.nom} потужністю {P} від {t1} до {t2} за {time}, якщо "
        "втрат теплоти немає?" },
    { K::Power, Q::Q, Up, Any, None,
        "Скільки джоулів теплоти віддає воді {h.nom} потужністю {P} за {time}, якщо втрат "
        "теплоти немає?" },
    { K::Power, Q::time, Up, Any, None,
        "Скільки секунд треба нагрівати {m} води {h.ins} потужністю {P}, щоб її температура "
        "зросла від {t1} до {t2}? Втратами теплоти знехтуйте." },
    { K::Power, Q::Dt, Up, Any, None,
        "На скільки градусів зміниться температура води масою {m}, якщо {h.nom} потужністю {P} "
        "нагріватиме її {time}? Втрат теплоти немає." },
    { K::Power, Q::m, Up, Any, None,
        "Воду якої маси {h.nom} потужністю {P} нагріє за {time} від {t1} до {t2}? Втратами "
        "теплоти знехтуйте." },

    // Melting at the melting point (Up) and solidification (Down): Q = λ·m.
    { K::Melting, Q::Q, Up, Any, None,
        "Яку кількість теплоти треба, щоб розплавити {acc.m}, що має температуру плавлення?" },
    { K::Melting, Q::Q, Up, Any, None,
        "Скільки теплоти потрібно для плавлення {gen.m}, {взятого|взятої} за температури {tp}?" },
    { K::Melting, Q::Q, Up, Any, None,
        "{nom.m} має температуру плавлення. Скільки теплоти треба {йому|їй} передати, щоб "
        "розплавити {його|її} повністю?" },
    { K::Melting, Q::Q, Down, Any, None,
        "Яка кількість теплоти виділиться під час кристалізації {gen.m}, {взятого|взятої} за "
        "температури {tp}?" },
    { K::Melting, Q::Q, Down, Any, None,
        "{nom.m} {freezes} за температури {tp}. Скільки теплоти при цьому виділяється?" },
    { K::Melting, Q::Q, Down, Any, None,
        "Скільки теплоти віддасть навколишньому середовищу {nom.m}, кристалізуючись за "
        "температури плавлення?" },
    { K::Melting, Q::m, Up, Any, None,
        "На плавлення {gen}, {взятого|взятої} за температури плавлення, витратили {Q} теплоти. "
        "Яка маса {gen}?" },
    { K::Melting, Q::m, Up, Any, None,
        "Скільки {s.gen} можна розплавити за температури плавлення, якщо витратити {Q} "
        "теплоти?" },
    { K::Melting, Q::m, Up, Any, None,
        "Для плавлення {gen} за температури {tp} знадобилося {Q} теплоти. Визначте масу {gen}." },
    { K::Melting, Q::m, Down, Any, None,
        "Під час кристалізації {gen} за температури {tp} виділилося {Q} теплоти. Якою була маса "
        "{gen}?" },
    { K::Melting, Q::lambda, Up, Any, None,
        "Щоб розплавити {m} речовини, взятої за температури плавлення, знадобилося {Q} теплоти. "
        "Яка питома теплота плавлення цієї речовини?" },
    { K::Melting, Q::lambda, Up, Any, None,
        "На плавлення {gen.m} за температури плавлення витратили {Q} теплоти. Визначте за цими "
        "даними питому теплоту плавлення {s.gen}." },
    { K::Melting, Q::lambda, Down, Any, None,
        "Під час кристалізації {m} рідкої речовини за температури плавлення виділилося {Q} "
        "теплоти. Визначте питому теплоту плавлення цієї речовини." },

    // Vaporisation at the boiling point (Up) and condensation (Down): Q = r·m.
    { K::Boiling, Q::Q, Up, Any, None,
        "Яку кількість теплоти треба, щоб перетворити на пару {acc.m}, {взятий|взяту} за "
        "температури кипіння?" },
    { K::Boiling, Q::Q, Up, Any, None,
        "Скільки теплоти потрібно, щоб за температури {tp} випарувати {acc.m}?" },
    { K::Boiling, Q::Q, Up, Any, None,
        "Яка кількість теплоти потрібна для пароутворення {gen.m} за температури кипіння?" },
    { K::Boiling, Q::Q, Down, Any, None,
        "Яка кількість теплоти виділиться під час конденсації {gen.m}, {взятого|взятої} за "
        "температури {tp}?" },
    { K::Boiling, Q::Q, Down, Any, None,
        "{nom.m} за температури {tp} конденсується. Скільки теплоти при цьому виділяється?" },
    { K::Boiling, Q::Q, Down, Any, None,
        "Скільки теплоти віддає {nom.m}, конденсуючись за температури кипіння?" },
    { K::Boiling, Q::m, Up, Any, None,
        "На перетворення {gen} на пару за температури кипіння витратили {Q} теплоти. Яка маса "
        "{gen}?" },
    { K::Boiling, Q::m, Up, Any, None,
        "Скільки {s.gen} можна перетворити на пару за температури кипіння, якщо витратити {Q} "
        "теплоти?" },
    { K::Boiling, Q::m, Down, Any, None,
        "Під час конденсації {gen} за температури {tp} виділилося {Q} теплоти. Якою була маса "
        "{gen}?" },
    { K::Boiling, Q::r, Up, Any, None,
        "Щоб перетворити на пару {m} рідини, взятої за температури кипіння, знадобилося {Q} "
        "теплоти. Яка питома теплота пароутворення цієї рідини?" },
    { K::Boiling, Q::r, Up, Any, None,
        "На перетворення {gen.m} на пару за температури кипіння витратили {Q} теплоти. Визначте "
        "за цими даними питому теплоту пароутворення {s.gen}." },
    { K::Boiling, Q::r, Down, Any, None,
        "Під час конденсації {m} пари речовини за температури кипіння виділилося {Q} теплоти. "
        "Визначте питому теплоту пароутворення цієї речовини." },

    // One body across its stages: Q = Q₁ + Q₂ + …
    { K::Stages, Q::Q, Up, Any, None,
        "Скільки теплоти потрібно, щоб перетворити {acc.m} за температури {t1} на {end.acc} за "
        "температури {t2}?" },
    { K::Stages, Q::Q, Up, Any, None,
        "{nom.m} має температуру {t1}. Яку кількість теплоти треба {йому|їй} передати, щоб "
        "отримати {end.acc} за температури {t2}?" },
    { K::Stages, Q::Q, Up, Any, None,
        "Яка кількість теплоти потрібна для перетворення {gen.m}, {взятого|взятої} за "
        "температури {t1}, на {end.acc} за температури {t2}?" },
    { K::Stages, Q::Q, Down, Any, None,
        "Яка кількість теплоти виділиться, якщо {nom.m} за температури {t1} перетвориться на "
        "{end.acc} за температури {t2}?" },
    { K::Stages, Q::Q, Down, Any, None,
        "Скільки теплоти віддасть {nom.m}, {взятий|взята} за температури {t1}, перетворюючись на "
        "{end.acc} за температури {t2}?" },
    { K::Stages, Q::Q, Down, Any, None,
        "{nom.m} за температури {t1} {перетворився|перетворилася} на {end.acc} за температури "
        "{t2}. Скільки теплоти при цьому виділилося?" },

    // The heat balance with ice (the first body) or steam put into water (the second).
    { K::PhaseBalance, Q::theta, Up, Any, None,
        "У калориметр, де було {2.m} води за температури {2.t1}, поклали {1.m} льоду за "
        "температури {1.t1}. Яка температура встановиться в калориметрі, коли весь лід "
        "розтане?" },
    { K::PhaseBalance, Q::theta, Up, Any, None,
        "У склянку з {2.m} води за температури {2.t1} кинули шматок льоду масою {1.m}, що мав "
        "температуру {1.t1}. Якою буде температура води після того, як лід розтане?" },
    { K::PhaseBalance, Q::theta, Up, Any, None,
        "Щоб охолодити {2.m} води, що мала температуру {2.t1}, у неї поклали {1.m} льоду за "
        "температури {1.t1}. Якою стала температура води, коли весь лід розплавився?" },
    { K::PhaseBalance, Q::m, Up, Any, None,
        "У калориметр, де було {2.m} води за температури {2.t1}, поклали {1.m} льоду за "
        "температури {1.t1}. Скільки льоду розтане, доки встановиться теплова рівновага?" },
    { K::PhaseBalance, Q::m, Up, Any, None,
        "У відро з {2.m} води за температури {2.t1} висипали {1.m} снігу за температури {1.t1}. "
        "Яка маса снігу розтане?" },
    { K::PhaseBalance, Q::m, Up, Any, None,
        "У {2.m} води за температури {2.t1} поклали {1.m} льоду за температури {1.t1}. Увесь "
        "лід не розтане. Яка маса льоду розплавиться?" },
    { K::PhaseBalance, Q::theta, Down, Any, None,
        "У посудину з {2.m} води за температури {2.t1} впустили {1.m} водяної пари за "
        "температури {1.t1}. Яка температура встановиться в посудині, коли вся пара "
        "сконденсується?",
        S::Boiling },
    { K::PhaseBalance, Q::theta, Down, Any, None,
        "Воду масою {2.m} за температури {2.t1} нагрівають, упускаючи в неї {1.m} пари з "
        "окропу, що має температуру {1.t1}. До якої температури нагріється вода?",
        S::Boiling },
    { K::PhaseBalance, Q::theta, Down, Any, None,
        "У {2.m} води за температури {2.t1} сконденсувалося {1.m} водяної пари, взятої за "
        "температури {1.t1}. Якою стала температура води?",
        S::Boiling },
    // Heat engines: η = A / Q · 100 %, Q = q·m; P = A / t.
    { K::Engine, Q::eta, Up, Any, None,
        "{e.nom} {виконав|виконала} корисну роботу {A}, витративши {f.amount}. Визначте ККД "
        "{e.short}." },
    { K::Engine, Q::eta, Up, Any, None,
        "Під час повного згоряння {f.amount} {e.nom} {виконав|виконала} корисну роботу {A}. Який "
        "ККД {e.short}?" },
    { K::Engine, Q::eta, Up, Any, None,
        "Обчисліть ККД {e.gen}, якщо для виконання корисної роботи {A} {він|вона} "
        "{витратив|витратила} {f.amount}." },
    { K::Engine, Q::A, Up, Any, None,
        "Яку корисну роботу {виконав|виконала} {e.nom}, ККД {якого|якої} становить {eta}, якщо "
        "{він|вона} {витратив|витратила} {f.amount}?" },
    { K::Engine, Q::A, Up, Any, None,
        "ККД {e.gen} дорівнює {eta}. Яку корисну роботу {він|вона} виконує, коли згоряє "
        "{f.amount}?" },
    { K::Engine, Q::A, Up, Any, None,
        "{e.nom} з ККД {eta} {витратив|витратила} {f.amount}. Визначте виконану {ним|нею} корисну "
        "роботу." },
    { K::Engine, Q::m, Up, Any, None,
        "Скільки {f.gen} витрачає {e.nom} з ККД {eta}, виконуючи корисну роботу {A}?" },
    { K::Engine, Q::m, Up, Any, None,
        "Яку масу {f.gen} {витратив|витратила} {e.nom}, якщо {він|вона} {виконав|виконала} "
        "корисну роботу {A}, а {його|її} ККД становить {eta}?" },
    { K::Engine, Q::m, Up, Any, None,
        "ККД {e.gen} дорівнює {eta}. Скільки {f.gen} треба спалити, щоб {він|вона} "
        "{виконав|виконала} корисну роботу {A}?" },
    { K::Engine, Q::P, Up, Any, None,
        "{e.nom} за {time} {виконав|виконала} корисну роботу {A}. Яку потужність {він|вона} "
        "{розвивав|розвивала}?" },
    { K::Engine, Q::P, Up, Any, None,
        "Визначте потужність {e.gen}, якщо за {time} {він|вона} виконує корисну роботу {A}." },
    { K::Engine, Q::P, Up, Any, None,
        "Яку потужність розвиває {e.nom}, виконуючи за {time} корисну роботу {A}?" },
};

const std::span<const Wording> Wordings { WordingRows };

const std::array<SceneRow, 10> Scenes { {
    // Masses in g, temperatures in °C.
    { Scene::Mix, { "холодна вода", "холодної води", 1000, 50'000, 10, 20 },
        { "гаряча вода", "гарячої води", 1000, 50'000, 50, 90 }, 20, 80 },
    { Scene::Bath, { "холодна вода", "холодної води", 30'000, 120'000, 8, 20 },
        { "гаряча вода", "гарячої води", 10'000, 80'000, 50, 70 }, 30, 45 },
    { Scene::Baby, { "холодна вода", "холодної води", 10'000, 40'000, 10, 20 },
        { "гаряча вода", "гарячої води", 5000, 40'000, 50, 70 }, 35, 40 },
    { Scene::Tea, { "чай", "чаю", 150, 300, 80, 100 },
        { "холодна вода", "холодної води", 20, 100, 5, 20 }, 50, 85 },
    { Scene::Boiling, { "вода", "води", 500, 10'000, 10, 25 },
        { "окріп", "окропу", 200, 5000, 100, 100 }, 25, 80 },
    // A calorimeter's water stays well below boiling.
    { Scene::Heated, { "", "", 20, 500, 50, 200 }, { "вода", "води", 100, 400, 10, 25 }, 0, 70 },
    { Scene::FromBoiling, { "", "", 20, 500, 100, 100 }, { "вода", "води", 100, 400, 10, 25 }, 0,
        70 },
    { Scene::Cylinder, { "металевий циліндр", "металевого циліндра", 50, 500, 50, 200 },
        { "вода", "води", 100, 400, 10, 25 }, 0, 70 },
    { Scene::Ball, { "металева кулька", "металевої кульки", 20, 300, 50, 200 },
        { "вода", "води", 100, 400, 10, 25 }, 0, 70 },
    { Scene::HiddenFromBoiling, { "тіло", "тіла", 50, 500, 100, 100 },
        { "вода", "води", 100, 400, 10, 25 }, 0, 70 },
} };

const SceneRow& Describe(Scene scene)
{
    for (const SceneRow& row : Scenes)
        if (row.scene == scene)
            return row;
    throw std::invalid_argument("a scene with no row");
}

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
    // "брусок і алюмінієва", "більше й у скільки"; "води в чайнику", "масою 2 кг у каструлі",
    // "в алюмінієвій".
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
            // The letter before as already written: «й» turned from «і» is no vowel.
            const char32_t before
                = result.size() >= 2 ? letterBefore(result, result.size() - 1) : 0;
            const char32_t after = letterAt(text, at + length + 1);
            const bool vowelBefore = isVowel(before);
            if (join) {
                // Before the preposition «в» the conjunction is «й» after a vowel, and «в» turns
                // into «у» after it: «більше й у скільки разів».
                const std::string_view next = rest.substr(length + 1);
                const bool preposition = next.starts_with("в ") || next.starts_with("у ");
                const bool iotated = !preposition
                    && std::u32string_view(U"йєїюяів").find(after) != std::u32string_view::npos;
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
    const std::string name(gap);
    const std::string plain = "{" + name + "}";
    const std::string first = "{1." + name + "}";
    return text.find(plain) != std::string_view::npos || text.find(first) != std::string_view::npos;
}

} // namespace physics::wording
