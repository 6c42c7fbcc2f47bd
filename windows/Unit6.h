// SPDX-License-Identifier: MIT
#pragma once

#include "windows/solver.h"

// The final-temperature solver: t2 = Q / (m·с) + t1.
class TForm6 : public SolverForm {
    Q_OBJECT
public:
    TForm6();
};
