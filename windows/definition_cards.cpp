// SPDX-License-Identifier: MIT
#include "windows/definition_cards.h"

#include "controls/design.h"

#include <algorithm>
#include <iterator>

namespace {
using namespace controls;

// Keeps the definition windows as rows of one constant table, so that a single class can show each
// of them. The Window value given to the constructor selects a row; the row's form part designs
// the window and its definition part becomes the one label inside it. Nothing is changed after
// construction, and the table lasts as long as the program, so references to its rows stay valid.
struct Card {
    Window window;
    FormDesign form;
    // Where the card's label sits and what it says. The label keeps its width; its height
    // follows the wrapped text (the cards were first laid out with another font, whose lines
    // ended elsewhere).
    struct {
        // The constructor unpacks these members by position, so their order matters: swapping two
        // numbers here would compile and misplace the label.
        int left, top, width;
        const char* text;
    } definition;
};

// Each Window value has one row; with two, the search would return the first. The label must fit
// its window: in the first row it ends at 8 + 353 = 361 of 371 px. Two rows give a point after the
// size, the others leave it out with nullopt.
const Card cards[] = {
    { Window::HeatCard,
        { "Form9", "Кількість теплоти", Frame::Tool, { 371, 141 }, std::nullopt, colour::Desktop },
        { 8, 8, 353,
            "Кількість теплоти - це енергія, яку тіло дістає або втрачає під час теплообміну" } },
    { Window::HeatingCard,
        { "Form10", "Нагрівання", Frame::Tool, { 324, 130 }, std::nullopt, colour::Desktop },
        { 16, 16, 289, "Нагрівання - процес збільшення температури тіла" } },
    { Window::CoolingCard,
        { "Form11", "Охолодження", Frame::Tool, { 298, 132 }, std::nullopt, colour::Desktop },
        { 16, 16, 265, "Охолодження - процес зменшення температури тіла" } },
    { Window::MeltingCard,
        { "Form12", "Плавлення", Frame::Tool, { 350, 119 }, std::nullopt, colour::Desktop },
        { 19, 17, 309, "Плавлення - це процес перетворення твердого тіла в рідину" } },
    { Window::SolidificationCard,
        { "Form13", "Тверднення", Frame::Tool, { 419, 125 }, std::nullopt, colour::Desktop },
        { 16, 16, 385,
            "Тверднення (кристалізація) - це процес перетворення рідини в тверде тіло" } },
    { Window::VaporisationCard,
        { "Form14", "Пароутворення", Frame::Tool, { 477, 137 }, QPoint(192, 114), colour::Desktop },
        { 16, 16, 433,
            "Пароутворення - це процес перетворення рідини ( або твердого тіла) в пару" } },
    { Window::CondensationCard,
        { "Form15", "Конденсація", Frame::Tool, { 319, 123 }, QPoint(232, 184), colour::Desktop },
        { 16, 16, 285, "Конденсація - це процес перетворення пари в рідину" } },
    { Window::CombustionCard,
        { "Form16", "Горіння", Frame::Tool, { 549, 137 }, std::nullopt, colour::Desktop },
        { 16, 16, 513,
            "Горіння палива - це самоприскорюючий процес окислення все нових і нових атомів "
            "Карбону "
            "атомами Оксигену" } },
    { Window::HeatExchangeCard,
        { "Form17", "Теплообмін", Frame::Tool, { 495, 157 }, std::nullopt, colour::Desktop },
        { 16, 16, 457,
            "Теплообмін (теплопередача) - це процес зміни внутрішньої енергії без виконанням "
            "роботи над "
            "тілом або самим тілом" } },
    { Window::ConductionCard,
        { "Form18", "Теплопровідність", Frame::Tool, { 520, 165 }, std::nullopt, colour::Desktop },
        { 24, 16, 473,
            "Теплопровідність - це перенесення енергії від більш нагрітих частин тіла до менш "
            "нагрітих "
            "внаслідок теплового руху і взаємодії частинок" } },
    { Window::ConvectionCard,
        { "Form19", "Конвекція", Frame::Tool, { 399, 168 }, std::nullopt, colour::Desktop },
        { 24, 16, 353,
            "Конвекція - це теплообмін у рідинах та газах, який супроводжується перенесенням "
            "речовини" } },
    { Window::RadiationCard,
        { "Form20", "Променевий теплообмін", Frame::Tool, { 505, 234 }, std::nullopt,
            colour::Desktop },
        { 24, 24, 457,
            "Променевий теплообмін (теплове випромінювання) - це процес перенесення внутрішньої "
            "енергії "
            "від одного тіла до іншого внаслідок випускання, поширення та поглинання "
            "випромінювання" } },
};

// Searches the table from the start and returns a reference to the row, not a copy.
const Card& card(Window window)
{
    const Card* found = std::find_if(std::begin(cards), std::end(cards),
        [window](const Card& row) { return row.window == window; });
    // The check works only in builds with assertions on, so a new Window value meant for a card
    // needs its row before it is used.
    Q_ASSERT(found != std::end(cards));
    return *found;
}
} // namespace

// The row is looked up twice, first for the base class, which must be built before the body runs,
// and then for the label.
DefinitionCard::DefinitionCard(Window window)
    : Form(card(window).form)
{
    const auto& [left, top, width, text] = card(window).definition;
    // The height of 0 leaves the label to grow with its text, and its sky-blue colour sets it off
    // from the desktop-coloured window.
    const Control label[] = {
        { Kind::Label, "Label10", left, top, width, 0, text, style::card, nullptr,
            colour::SkyBlue },
    };
    build(*this, label);
    // Called after build, when the window already has its label.
    readOnOpening(*this);
}
