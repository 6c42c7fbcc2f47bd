// SPDX-License-Identifier: MIT
#include "windows/about_window.h"

#include "controls/design.h"
#include "controls/widgets.h"
#include "version.h"

namespace {
using namespace controls;
using K = Kind;

const FormDesign design { "Form8", "Про програму", Frame::Tool, { 297, 243 }, std::nullopt,
    colour::SkyBlue };

constexpr TextStyle panel { Family::Sans, 11, Plain, colour::HighlightText };
constexpr TextStyle title { Family::Sans, 13, Bold | Wrap | Centre, colour::WindowText };
constexpr TextStyle credit16 { Family::Sans, 16, Bold, colour::Navy };
constexpr TextStyle creditRed { Family::Sans, 13, Plain, colour::Red };
constexpr TextStyle creditBlue { Family::Sans, 13, Plain, colour::Blue };
constexpr TextStyle credit11 { Family::Sans, 11, Plain, colour::Teal };

enum Role : int { Ok = 1 };

// A control inside the panel.
constexpr Control inPanel(Control row)
{
    row.panel = "Panel2";
    return row;
}

const Control table[] = {
    { K::Panel, "Panel2", 8, 8, 281, 193, "", panel },
    inPanel(picture("Image1", 8, 8, 81, 97, "joule", "Портрет Джеймса Прескотта Джоуля")),
    inPanel({ K::Label, "Label6", 111, 5, 154, 48, "Тальмера", title }),
    // The version label is as wide as its words in our font.
    inPanel({ K::Label, "Label7", 160, 40, 56, 13, "Version " TALMERA_VERSION }),
    // The credits: what the program is, for whom, and what it is made with.
    inPanel({ K::Label, "Label9", 128, 56, 102, 20, "Розрахунок", credit16 }),
    inPanel({ K::Label, "Label8", 95, 77, 162, 20, "кількості теплоти", credit16 }),
    inPanel({ K::Label, "Label12", 131, 96, 102, 16, "фізика, 8 клас", creditRed }),
    inPanel({ K::Label, "Label13", 123, 113, 117, 16, "Q = с · m · (t₂ − t₁)", creditBlue }),
    inPanel({ K::Label, "Label10", 28, 132, 228, 13, "Зроблено на C++20, Qt 6 Widgets і libjpeg",
        credit11 }),
    inPanel(
        { K::Label, "Label11", 39, 145, 209, 13, "Поширюється вільно за ліцензією MIT", credit11 }),
    inPanel({ K::Label, "Comments", 72, 167, 167, 13, "Працює без мережі та файлів" }),
    as(Ok, button("SpeedButton1", 112, 205, 89, 33, "OK", "plate-ok")),
};

// The version in Ukrainian, the credit's two lines as one, and the formula as it is read.
const Reading readings[] = {
    { "Версія " TALMERA_VERSION, { "Label7" } },
    { "Розрахунок кількості теплоти", { "Label9", "Label8" } },
    { "Q = c · m · (t₂ − t₁)", { "Label13" } },
};
} // namespace

AboutWindow::AboutWindow()
    : Form(design)
{
    const Built built = build(*this, table);
    readTogether(*this, readings);
    readOnOpening(*this);
    auto* ok = built.get<PictureButton>(Ok);
    ok->setAccessibleName(QStringLiteral("Гаразд"));
    connect(ok, &QAbstractButton::clicked, this, &Form::close);
}
