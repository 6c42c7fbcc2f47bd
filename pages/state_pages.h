// SPDX-License-Identifier: MIT
#pragma once

// The worked pages of the changes of state, in the notebook form of the other pages ("Дано:",
// "Знайти:", "Розв'язання:", "Відповідь:"), written stage by stage: each stage named, its
// formula, its numbers put in, then the total; the heat balance with its check first.

#include "pages/solution.h"
#include "physics/engines.h"
#include "physics/phase_balance.h"
#include "physics/stages.h"

#include <string>
#include <vector>

namespace physics {

// One body across its stages: Q₁ … Qₙ, then Q = Q₁ + … + Qₙ.
std::vector<SolutionLine> StagesPage(const StagePath& path);

// The balance: "Дано:" body by body, the check («Чи вистачить теплоти …?»), each body's stages
// to θ, the balance written out and solved, "Відповідь:" with the final state. `names` names the
// bodies in order ("гаряча вода"; the missing ones by their matter and state).
std::vector<SolutionLine> PhaseBalancePage(
    const PhaseBalance& balance, const std::vector<std::string>& names = {});

// An engine's task: Q = q·m, η = A / Q · 100 %, P = A / t, as the task asks.
std::vector<SolutionLine> EnginePage(const EngineSolution& solution);

} // namespace physics
