// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

class QTableWidget;

// The table of the substances and their specific heat capacities, as the solvers know them:
// in the design's order at first, sorted by a column when its header is clicked (the names
// in Ukrainian alphabetical order, the capacities by value). Read only.
class SubstanceTableWindow : public controls::Form {
    Q_OBJECT
public:
    SubstanceTableWindow();

    // Whether one name comes before another in Ukrainian alphabetical order (є after е, і and ї
    // after и, ґ after г), as the name column sorts.
    static bool alphabetical(const QString& first, const QString& second);
};
