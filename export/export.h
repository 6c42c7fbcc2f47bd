// SPDX-License-Identifier: MIT
#pragma once

// What a teacher takes out of the program: variants of a test for a class from one seed, with
// their key, and the same variants as a Moodle XML question bank. Plain C++ like the layers it
// is built on (tasks/, pages/, physics/); the PDF of them is Qt's and lives in windows/ and
// printing/.

#include "export/moodle.h"
#include "export/variants.h"
