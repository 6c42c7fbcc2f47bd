// SPDX-License-Identifier: MIT
#pragma once

#include "windows/solver.h"

// The quantity-of-heat solver: Q = m·с(t2 − t1).
class TForm4 : public SolverForm {
    Q_OBJECT
public:
    TForm4();
};
