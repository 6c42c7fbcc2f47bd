// SPDX-License-Identifier: MIT
// The program's windows by their role, and how one window opens another.
#pragma once

// The design's windows in the order the program builds them, the main window first; then the
// windows added to the design, which are built when first opened.
enum class Window {
    Main, // "Тальмера": the task, the menu, the way on
    Question, // "Питання": which quantity to find
    HeatSolver, // Q
    InitialTemperatureSolver, // t₁
    FinalTemperatureSolver, // t₂
    CapacitySolver, // c, and the substance it may be
    About,
    MassSolver, // m
    HeatCard, // the definition cards: quantity of heat,
    HeatingCard, // heating,
    CoolingCard, // cooling,
    MeltingCard, // melting,
    SolidificationCard, // solidification,
    VaporisationCard, // vaporisation,
    CondensationCard, // condensation,
    CombustionCard, // combustion,
    HeatExchangeCard, // heat exchange,
    ConductionCard, // thermal conduction,
    ConvectionCard, // convection,
    RadiationCard, // radiative heat exchange
    MagicTriangle,
    Substances, // the table of the substances' specific heat capacities
    Solution, // the worked solution of a solver's last calculation, or of a practice task
    Practice, // "Перевір себе": practice tasks, one at a time
    HeatBalance, // "Теплова рівновага": the final temperature of two bodies brought together
    StateChange, // "Зміна агрегатного стану": one body across its stages, with its graph
};
// The design's windows, built right after start-up.
inline constexpr int DesignWindowCount = int(Window::MagicTriangle) + 1;
inline constexpr int WindowCount = int(Window::StateChange) + 1;

// What a window asks of the window set to open another window.
class Navigator {
public:
    // Shows the window and brings it to the front.
    virtual void open(Window window) = 0;

protected:
    ~Navigator() = default;
};
