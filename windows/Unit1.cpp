// SPDX-License-Identifier: MIT
#include "windows/Unit1.h"

#include "controls/design.h"
#include "controls/widgets.h"
#include "windows/Unit10.h"
#include "windows/Unit11.h"
#include "windows/Unit12.h"
#include "windows/Unit13.h"
#include "windows/Unit14.h"
#include "windows/Unit15.h"
#include "windows/Unit16.h"
#include "windows/Unit17.h"
#include "windows/Unit18.h"
#include "windows/Unit19.h"
#include "windows/Unit2.h"
#include "windows/Unit20.h"
#include "windows/Unit21.h"
#include "windows/Unit8.h"
#include "windows/Unit9.h"
#include "windows/forms.h"

#include <QAction>

// Lays out the main window and wires it to the rest of the program. The constructor builds the
// controls from one table and the menu from another, then finds the buttons and menu actions again
// by object name and connects each to a handler. The handlers hold no state: they either open
// another window through its global pointer or close this one. Those pointers start out null, so
// the windows must exist before a click can reach a handler.
TForm1* Form1 = nullptr;

namespace {
using namespace controls;
using K = Kind;

// The border strips in the table are placed to end exactly at this size: Image3 at 538 + 9 = 547
// across, Image4 at 415 + 17 = 432 down. A change of size here means moving them too.
const FormDesign design { "Form1", "Тальмера", Frame::Main, { 547, 432 }, std::nullopt,
    colour::SkyBlue };

// Used by Label1 alone; the other labels take their styles from the shared style names.
constexpr TextStyle title { Family::Serif, 48, Bold | Italic, colour::Red };

// The statement's runs of spaces are the gaps the blue symbols fall into once the text is
// wrapped in its box.
constexpr const char* statement
    = "Тіло масою      ,  виготовлене з деякого матеріалу, теплоємністю   ,     нагрівається "
      "від температури         до температури         . Кількість теплоти, що виділяється "
      "під час нагрівання дорівнює      .";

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
    { K::Picture, "Image1", 280, 208, 185, 209, "scientist" },
    { K::Picture, "Image2", -1, -25, 10, 457, "framestrip" },
    { K::Picture, "Image3", 538, -41, 9, 473, "framestrip" },
    { K::Picture, "Image4", -172, 415, 719, 17, "framestrip" },
    button("SpeedButton2", 99, 269, 81, 33, "Продовжити", "plate-continue"),
    button("SpeedButton1", 99, 344, 81, 33, "Вихід", "plate-exit"),
};

// A row marked true is a heading and has no handler; each row marked false has one in the
// constructor's commands, found by the same name. The names do not run in order, so a new row
// needs a name not yet used.
const MenuRow menuRows[] = {
    { true, "N1", "Файл" },
    { false, "N21", "Запустити" },
    { false, "N6", "Вихід" },
    { true, "N4", "Види теплообміну" },
    { false, "N5", "Теплообмін" },
    { false, "N14", "Теплопровідність" },
    { false, "N15", "Конвекція" },
    { false, "N16", "Променевий теплообмін" },
    { true, "N2", "Теплові процеси" },
    { false, "N17", "Кількість теплоти" },
    { false, "N7", "Нагрівання" },
    { false, "N8", "Охолодження" },
    { false, "N10", "Плавлення" },
    { false, "N9", "Тверднення" },
    { false, "N11", "Пароутворення" },
    { false, "N12", "Конденсація" },
    { false, "N13", "Горіння" },
    { true, "N3", "Довідка" },
    { false, "N18", "\"Магічний трикутник\"" },
    { false, "N20", "Про програму" },
};
} // namespace

TForm1::TForm1()
    : Form(design)
{
    // Must come before the connections below, which look the buttons up by name.
    build(*this, table);
    // Likewise creates the actions that the loop at the end finds.
    buildMenu(*this, menuRows);

    const auto onClick = [this](const char* name, void (TForm1::*handler)()) {
        connect(control<PictureButton>(name), &QAbstractButton::clicked, this, handler);
    };
    onClick("SpeedButton2", &TForm1::SpeedButton2Click);
    onClick("SpeedButton1", &TForm1::SpeedButton1Click);

    // Has to name each false row of menuRows, because an item left out would show in the menu and
    // do nothing.
    const std::pair<const char*, void (TForm1::*)()> commands[] = {
        { "N21", &TForm1::N21Click },
        { "N6", &TForm1::N6Click },
        { "N5", &TForm1::N5Click },
        { "N14", &TForm1::N14Click },
        { "N15", &TForm1::N15Click },
        { "N16", &TForm1::N16Click },
        { "N17", &TForm1::N17Click },
        { "N7", &TForm1::N7Click },
        { "N8", &TForm1::N8Click },
        { "N10", &TForm1::N10Click },
        { "N9", &TForm1::N9Click },
        { "N11", &TForm1::N11Click },
        { "N12", &TForm1::N12Click },
        { "N13", &TForm1::N13Click },
        { "N18", &TForm1::N18Click },
        { "N20", &TForm1::N20Click },
    };
    // findChild returns null for a name that matches no action, and connect then only prints a
    // warning, so a mistyped name shows up as a dead menu item.
    for (const auto& [name, handler] : commands)
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, handler);
}

// Opens the same window as the menu's N21; change the two together.
void TForm1::SpeedButton2Click() { Form2->open(); }
void TForm1::SpeedButton1Click() { close(); }
void TForm1::N21Click() { Form2->open(); }
void TForm1::N6Click() { close(); }
void TForm1::N5Click() { Form17->open(); }
void TForm1::N14Click() { Form18->open(); }
void TForm1::N15Click() { Form19->open(); }
void TForm1::N16Click() { Form20->open(); }
void TForm1::N17Click() { Form9->open(); }
void TForm1::N7Click() { Form10->open(); }
void TForm1::N8Click() { Form11->open(); }
void TForm1::N10Click() { Form12->open(); }
// Handler and form numbers do not correspond: N9 opens Form13, while N10 opens Form12.
void TForm1::N9Click() { Form13->open(); }
void TForm1::N11Click() { Form14->open(); }
void TForm1::N12Click() { Form15->open(); }
void TForm1::N13Click() { Form16->open(); }
void TForm1::N18Click() { Form21->open(); }
void TForm1::N20Click() { Form8->open(); }
