// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

#include <QElapsedTimer>

#include <array>

class QTabWidget;
class QTableWidget;

namespace controls {
class Announcer;
class Label;
} // namespace controls

// The reference tables, read only, each on its tab: the specific heat capacities of the
// substances the solvers know, the densities of the liquids among them, the specific heats
// of combustion of the fuels, and where matters melt and boil with their specific heats of
// fusion λ and of vaporisation r. Each is in its table's order at first and sorted by a column when
// its header is clicked, or by Ctrl+S in the column of the current cell (the names in Ukrainian
// alphabetical order, the numbers by value; again, the other way round), which a screen reader
// is told. Typing finds a row by the beginning of its text in the current column, a number too;
// Ctrl+C copies the current row, name and value, as text.
class SubstanceTableWindow : public controls::Form {
    Q_OBJECT
public:
    enum class Table { Capacities, Densities, Fuels, Melting, Boiling };
    static constexpr int TableCount = 5;

    SubstanceTableWindow();

    // Brings the tab of that table forward.
    void showTable(Table table);
    Table shownTable() const;
    QTableWidget* grid(Table table) const { return grids_[std::size_t(table)]; }

    // The current row of the table shown as text, "Вода: c = 4200 Дж/(кг·°C)",
    // "Лід: tпл = 0 °C, λ = 332 кДж/кг"; empty where no row is current.
    QString rowText() const;

    // Whether one name comes before another in Ukrainian alphabetical order (є after е, і and ї
    // after и, ґ after г), as the name column sorts.
    static bool alphabetical(const QString& first, const QString& second);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The table shown: the arrows read its rows at once, and no tab's bar, which with five tabs
    // scrolls with two buttons, stands first in the way.
    QWidget* openingFocus() const override;
    // On a low screen the tables give up height, down to what the other tables take with the
    // notes under them: the capacities' rows beyond it are reached by its scroll bar.
    int spareHeight() const override;
    void giveHeight(int given) override;

private:
    void fill(Table table);
    // Sorts by the column of the current cell: by it upwards, or the other way if it is so
    // sorted already.
    void sortByCurrentColumn(QTableWidget* grid);
    void sayOrder(Table table, int column, Qt::SortOrder order);
    void copyRow();
    // Ctrl+Tab or Ctrl+Shift+Tab from a table: the next or previous table, the focus in it.
    void turnTable(bool forward);
    // Moves to the next row whose text in the current column begins with what was typed.
    void typeAhead(QTableWidget* grid, const QString& typed);

    QTabWidget* tabs_ = nullptr;
    controls::Label* heading_ = nullptr;
    std::array<QTableWidget*, TableCount> grids_ {};
    controls::Announcer* announcer_ = nullptr;
    QString search_; // typed so far, while the keys come quickly
    QElapsedTimer lastKey_;
};
