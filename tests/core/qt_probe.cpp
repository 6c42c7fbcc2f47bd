// SPDX-License-Identifier: MIT
// Built by the core_physics_rejects_qt test with the physics target's flags: must not compile.

#include <QString>

int physicsQtProbe() { return static_cast<int>(QString("x").size()); }
