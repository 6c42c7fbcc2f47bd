// SPDX-License-Identifier: MIT
#include "windows/main_window.h"

#include "controls/announcer.h"
#include "controls/design.h"
#include "controls/widgets.h"

#include <QAction>

#include <optional>
#include <vector>

namespace {
using namespace controls;
using K = Kind;

// The frame strips in the table below are placed by this size: Image3 ends at 538 + 9 = 547 across
// and Image4 at 415 + 17 = 432 down. A change to the size means moving the strips with it.
const FormDesign design { "Form1", "Тальмера", Frame::Main, { 547, 432 }, std::nullopt,
    colour::SkyBlue };

constexpr TextStyle title { Family::Serif, 48, Bold | Italic, colour::Red };

// The statement's runs of spaces are the gaps the blue symbols fall into once the text is
// wrapped in its box.
constexpr const char* statement
    = "Тіло масою      ,  виготовлене з деякого матеріалу, теплоємністю   ,     нагрівається "
      "від температури         до температури         . Кількість теплоти, що поглинається "
      "під час нагрівання, дорівнює      .";

enum Role : int { Continue = 1, Exit };

// The symbols' boxes are as wide as their letters in our font ("m" and "t" are wider than in
// the font the window was first drawn with); they still sit inside the statement's gaps.
const Control table[] = {
    { K::Label, "Label1", 200, 0, 157, 54, "Задача ", title },
    { K::Label, "Label2", 25, 56, 485, 174, statement, style::statement },
    { K::Label, "Label3", 177, 50, 32, 37, "m", style::formulaLetter },
    { K::Label, "Label4", 452, 78, 18, 37, "с", style::formulaLetter },
    { K::Label, "Label5", 417, 110, 13, 37, "t", style::formulaLetterRegular },
    { K::Label, "Label6", 209, 142, 13, 37, "t", style::formulaLetterRegular },
    { K::Label, "Label7", 221, 154, 10, 24, "2", style::subscript },
    { K::Label, "Label8", 429, 122, 10, 24, "1", style::subscript },
    { K::Label, "Label9", 148, 198, 27, 37, "Q", style::formulaLetter },
    picture("Image1", 280, 208, 185, 209, "scientist", "Учений у білому халаті з колбою"),
    { K::Picture, "Image2", -1, -25, 10, 457, "framestrip" },
    { K::Picture, "Image3", 538, -41, 9, 473, "framestrip" },
    { K::Picture, "Image4", -172, 415, 719, 17, "framestrip" },
    as(Continue, button("SpeedButton2", 99, 269, 81, 33, "Продовжити", "plate-continue")),
    as(Exit, button("SpeedButton1", 99, 344, 81, 33, "Вихід", "plate-exit")),
};

// The statement is read with its symbols in their gaps.
const Reading readings[] = {
    { "Тіло масою m, виготовлене з деякого матеріалу, теплоємністю c, нагрівається від "
      "температури t₁ до температури t₂. Кількість теплоти, що поглинається під час нагрівання, "
      "дорівнює Q.",
        { "Label2", "Label3", "Label4", "Label5", "Label8", "Label6", "Label7", "Label9" } },
};

// The menu: each command that opens a window names it; the one that opens none ends the program.
struct Command {
    // The row's name becomes the key by which the constructor finds the menu action again, so it
    // must be unique in the table: with a duplicate, findChild would return one action for both
    // rows.
    MenuRow row;
    // Empty for the rows flagged true and for N6; the constructor connects to the navigator only
    // the rows that hold a value here.
    std::optional<Window> opens = std::nullopt;
};
const Command menu[] = {
    { { true, "N1", "Файл" } },
    { { false, "N21", "Запустити" }, Window::Question },
    { { false, "N24", "Теплова рівновага" }, Window::HeatBalance },
    { { false, "N25", "Зміна агрегатного стану" }, Window::StateChange },
    { { false, "N23", "Перевір себе" }, Window::Practice },
    { { false, "N6", "Вихід" } },
    { { true, "N4", "Види теплообміну" } },
    { { false, "N5", "Теплообмін" }, Window::HeatExchangeCard },
    { { false, "N14", "Теплопровідність" }, Window::ConductionCard },
    { { false, "N15", "Конвекція" }, Window::ConvectionCard },
    { { false, "N16", "Променевий теплообмін" }, Window::RadiationCard },
    { { true, "N2", "Теплові процеси" } },
    { { false, "N17", "Кількість теплоти" }, Window::HeatCard },
    { { false, "N7", "Нагрівання" }, Window::HeatingCard },
    { { false, "N8", "Охолодження" }, Window::CoolingCard },
    { { false, "N10", "Плавлення" }, Window::MeltingCard },
    { { false, "N9", "Тверднення" }, Window::SolidificationCard },
    { { false, "N11", "Пароутворення" }, Window::VaporisationCard },
    { { false, "N12", "Конденсація" }, Window::CondensationCard },
    { { false, "N13", "Горіння" }, Window::CombustionCard },
    { { true, "N3", "Довідка" } },
    { { false, "N18", "\"Магічний трикутник\"" }, Window::MagicTriangle },
    { { false, "N22", "Таблиця питомих теплоємностей" }, Window::Substances },
    { { false, "N20", "Про програму" }, Window::About },
};
} // namespace

MainWindow::MainWindow(Navigator& navigator)
    : Form(design)
{
    const Built built = build(*this, table);
    readTogether(*this, readings);
    std::vector<MenuRow> rows;
    for (const Command& command : menu)
        rows.push_back(command.row);
    buildMenu(*this, rows);
    for (const Command& command : menu) {
        if (command.row.topLevel)
            continue;
        const auto* action = findChild<QAction*>(QLatin1String(command.row.name));
        if (command.opens)
            connect(action, &QAction::triggered, this,
                [&navigator, window = *command.opens] { navigator.open(window); });
        else
            connect(action, &QAction::triggered, this, &Form::close);
    }

    connect(built.get<PictureButton>(Continue), &QAbstractButton::clicked, this,
        [&navigator] { navigator.open(Window::Question); });
    connect(built.get<PictureButton>(Exit), &QAbstractButton::clicked, this, &Form::close);
    announcer_ = new Announcer(client());
}

void MainWindow::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    // The window shows no word of the menu's key (Alt alone does not reach the menu while a
    // screen reader relays the keys): it is said once, after the window's name.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !menuTold_) {
        menuTold_ = true;
        announcer_->say(QStringLiteral("Меню — F10."));
    }
}

std::string MainWindow::menuLayout()
{
    std::string lines;
    int across = -1;
    int down = 0;
    std::string menuCaption;
    for (const Command& command : menu) {
        if (command.row.topLevel) {
            ++across;
            down = 0;
            menuCaption = command.row.caption;
            continue;
        }
        lines.append(command.row.name).append("|").append(std::to_string(across));
        lines.append("|").append(std::to_string(down++)).append("|").append(menuCaption);
        lines.append("|").append(command.row.caption).append("\n");
    }
    return lines;
}
