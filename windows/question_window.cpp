// SPDX-License-Identifier: MIT
#include "windows/question_window.h"

#include "controls/design.h"
#include "controls/widgets.h"

#include <QMouseEvent>

#include <initializer_list>

namespace {
using namespace controls;
using K = Kind;

const FormDesign design { "Form2", "Питання", Frame::Tool, { 545, 450 }, std::nullopt,
    colour::SkyBlue };

constexpr TextStyle question { Family::Sans, 33, Plain, colour::Red };

// The options, each for the quantity it asks for.
enum Role : int { HeatOption = 1, MassOption, InitialOption, FinalOption, CapacityOption };

// Some boxes are a few pixels larger than designed, to hold the text in our fonts: Label1
// (430 wide, not 382), Label9 (38 high, not 37), Label3 (33 wide, not 29), Label10 (109,
// not 108), the letters t (13, not 9), their subscripts (11, not 10) and с (19, not 18).
const Control table[] = {
    { K::Label, "Label1", 96, 33, 430, 37, "Що вам необхідно знайти? ", question },
    as(HeatOption, { K::Option, "RadioButton2", 35, 111, 17, 17, "Кількість теплоти" }),
    { K::Label, "Label9", 55, 102, 27, 38, "Q", style::formulaLetter },
    { K::Label, "Label12", 100, 79, 260, 87,
        "Кількість теплоти, що поглинається під час нагрівання", style::text24Wrap },
    as(MassOption, { K::Option, "RadioButton1", 32, 184, 17, 17, "Маса тіла" }),
    { K::Label, "Label3", 49, 170, 33, 37, "m", style::formulaLetter },
    { K::Label, "Label10", 104, 176, 109, 29, "Масу тіла", style::text24 },
    as(InitialOption, { K::Option, "RadioButton3", 35, 239, 17, 18, "Початкова температура тіла" }),
    { K::Label, "Label5", 59, 225, 13, 37, "t", style::formulaLetterRegular },
    { K::Label, "Label8", 71, 237, 11, 24, "1", style::subscript },
    { K::Label, "Label2", 92, 223, 280, 58, "Початкову температуру тіла", style::text24Wrap },
    as(FinalOption, { K::Option, "RadioButton4", 35, 303, 17, 17, "Кінцева температура тіла" }),
    { K::Label, "Label6", 61, 284, 13, 37, "t", style::formulaLetterRegular },
    { K::Label, "Label7", 73, 296, 11, 24, "2", style::subscript },
    { K::Label, "Label11", 100, 287, 250, 58, "Кінцеву температуру тіла", style::text24Wrap },
    as(CapacityOption, { K::Option, "RadioButton5", 35, 360, 17, 16, "Питома теплоємність тіла" }),
    { K::Label, "Label4", 62, 343, 19, 37, "с", style::formulaLetter },
    { K::Label, "Label13", 100, 351, 257, 58, "Питому теплоємність тіла", style::text24Wrap },
    picture("Image1", 376, 72, 161, 193, "baby", "Немовля повзає на килимку"),
    // An empty picture box.
    { K::PictureFit, "Image2", 400, 312, 105, 105, "" },
    { K::Picture, "Image3", -1, -7, 10, 457, "framestrip" },
    { K::Picture, "Image4", 536, -23, 9, 473, "framestrip" },
    { K::Picture, "Image5", -174, 433, 719, 17, "framestrip" },
    { K::Picture, "Image6", -25, -4, 570, 21, "framestrip" },
};

// Each symbol is read with the words beside it.
const Reading readings[] = {
    { "Q — кількість теплоти, що поглинається під час нагрівання", { "Label9", "Label12" } },
    { "m — масу тіла", { "Label3", "Label10" } },
    { "t₁ — початкову температуру тіла", { "Label5", "Label8", "Label2" } },
    { "t₂ — кінцеву температуру тіла", { "Label6", "Label7", "Label11" } },
    { "c — питому теплоємність тіла", { "Label4", "Label13" } },
};

// Each option opens the solver of its quantity; its letter and its description are part of it.
struct Choice {
    int option;
    Window solver;
    std::initializer_list<const char*> labels;
};
const Choice choices[] = {
    { HeatOption, Window::HeatSolver, { "Label9", "Label12" } },
    { MassOption, Window::MassSolver, { "Label3", "Label10" } },
    { InitialOption, Window::InitialTemperatureSolver, { "Label5", "Label8", "Label2" } },
    { FinalOption, Window::FinalTemperatureSolver, { "Label6", "Label7", "Label11" } },
    { CapacityOption, Window::CapacitySolver, { "Label4", "Label13" } },
};
} // namespace

QuestionWindow::QuestionWindow(Navigator& navigator)
    : Form(design)
{
    const Built built = build(*this, table);
    readTogether(*this, readings);
    controls::setTabOrder(
        *this, { "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton1" });
    // Only the checked option takes the focus with Tab; before the first choice, the first
    // option does, so that the keyboard can reach the options at all.
    auto* first = built.get<OptionButton>(HeatOption);
    first->setFocusPolicy(Qt::StrongFocus);
    first->setFocus();

    // An option acts only when it becomes checked: choosing the checked one again does
    // nothing. The solver comes up and the question is put away.
    for (const Choice& choice : choices) {
        auto* option = built.get<OptionButton>(choice.option);
        connect(option, &OptionButton::chosen, this, [this, &navigator, solver = choice.solver] {
            giveWayTo([&navigator, solver] { navigator.open(solver); });
        });
        for (const char* label : choice.labels) {
            QWidget* part = control<QWidget>(label);
            part->installEventFilter(this);
            partOf_.insert(part, option);
        }
    }
}

bool QuestionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click on an option's letter or description is a click on the option.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The filter watches the window's handle too, which is no widget.
        if (OptionButton* option = partOf_.value(qobject_cast<QWidget*>(watched)))
            option->click();
    }
    return Form::eventFilter(watched, event);
}
