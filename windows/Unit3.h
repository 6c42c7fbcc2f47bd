// SPDX-License-Identifier: MIT
#pragma once

#include "windows/solver.h"

// The mass solver: m = Q / (с(t2 − t1)).
class TForm3 : public SolverForm {
    Q_OBJECT
public:
    TForm3();
};
