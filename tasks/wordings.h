// SPDX-License-Identifier: MIT
#pragma once

// How the practice tasks are worded: one table of statements with gaps, for each kind and sought
// quantity, the scenes the heat-balance statements speak of, and the filling of the gaps.

#include "tasks/practice.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace physics::wording {

enum class Motion { Heating, Cooling };
// The bodies a statement fits: one that speaks of "тіло" fits a solid only, of "рідина" a
// liquid only, of "металевий циліндр" a metal only.
enum class Matter { Any, Solid, Liquid, Metal };

// Where the bodies of a heat-balance task are, and what the statement calls them.
enum class Scene {
    Any, // no scene of its own: the tasks of the heating paragraph, of fuel and heaters
    Mix, // cold and hot water mixed
    Bath, // a bath filled with cold and hot water
    Baby, // a bath for a baby, which wants 35 °C to 40 °C
    Tea, // hot tea cooled with cold water
    Boiling, // water with boiling water added
    Heated, // a body heated and put into a calorimeter with water
    FromBoiling, // a body taken out of boiling water and put into water
    Cylinder, // a metal cylinder of a metal the task does not name
    Ball, // a metal ball of a metal the task does not name
    HiddenFromBoiling, // a body of a substance the task does not name, out of boiling water
};

// One of the two bodies of a scene: what the statement calls it (nothing where it is a body of
// the substance table, named as such), how much of it there is (g) and its temperature (°C).
struct Portion {
    std::string_view nominative;
    std::string_view genitive;
    int least;
    int most;
    int lowest;
    int highest;
};

struct SceneRow {
    Scene scene;
    Portion first;
    Portion second;
    // The common final temperature a task of the scene may end at, °C.
    int thetaLowest;
    int thetaHighest;
};

extern const std::array<SceneRow, 10> Scenes;
// The row of a scene (not Scene::Any: std::invalid_argument).
const SceneRow& Describe(Scene scene);

struct Wording {
    TaskKind kind;
    Quantity sought;
    Motion motion;
    Matter matter;
    Comparison comparison;
    // The statement with its gaps in braces: a value ("{t1}", "{Q}", "{m}", "{V}"), a body
    // ("{nom}", "{gen}", "{dat}", "{acc}" with its place; "{gen.m}" with its mass, "{dat.V}"
    // with its volume, "{vol}" its volume first, "{amount}" its mass first, "{in.m}" a vessel's
    // inside with its mass; "{s.nom}", "{s.gen}" its substance), or words that agree with its
    // gender ("{він|вона}"). "1." or "2." before a gap, "2:" before the words, name the body;
    // the first is meant otherwise. A fuel is "{f.m}" (its mass), "{f.gen}" (its name),
    // "{f.amount}" (both); a heater "{h.nom}", "{h.gen}", "{h.on}" ("на спиртівці"); "{theta}"
    // is the final temperature of a balance, "{eta}" an efficiency.
    std::string_view text;
    Scene scene = Scene::Any;
};

// Every kind's wordings: a kind's rows name it, any number of them for each quantity it asks.
extern const std::span<const Wording> Wordings;

// The gaps' texts by name: "gen.m", "2.acc", "t1".
using Gaps = std::map<std::string, std::string, std::less<>>;

// The statement with its gaps filled, the genders of its bodies choosing the words that agree,
// and each sentence starting with a capital. A gap the statement names but `gaps` lacks is a
// fault of the table: std::logic_error.
std::string Fill(std::string_view text, const Gaps& gaps, const std::array<Gender, 2>& genders);

// Whether the statement has that gap (of the first body, or of the body named).
bool Names(std::string_view text, std::string_view gap);

} // namespace physics::wording
