// SPDX-License-Identifier: MIT
#pragma once

// The practice «Перевір себе»: the kinds of task, each registered once with what it is
// (kinds.h, one unit each in kinds/), and their topics, the wordings and scenes of
// their statements, the drafting of a task from the numbers up and the generator that sets
// them from a seed, the checking of an answer with the slips a pupil commonly makes, and each
// task's page. Built on pages/ and physics/.

#include "tasks/checking.h"
#include "tasks/kinds.h"
#include "tasks/practice.h"
#include "tasks/task_pages.h"
#include "tasks/wordings.h"
