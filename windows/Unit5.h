// SPDX-License-Identifier: MIT
#pragma once

#include "windows/solver.h"

// The initial-temperature solver: t1 = t2 − Q / (m·с).
class TForm5 : public SolverForm {
    Q_OBJECT
public:
    TForm5();
};
