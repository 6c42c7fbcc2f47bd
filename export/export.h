// SPDX-License-Identifier: MIT
#pragma once

// What a teacher takes out of the program: variants of a test for a class from one seed, with
// their key, laid out for paper as HTML, and the same variants as a Moodle XML question bank.
// Plain C++ like the layers it is built on (tasks/, pages/, physics/); printing/ sets the HTML
// with Qt and writes the PDF file.

#include "export/markup.h"
#include "export/moodle.h"
#include "export/sheet.h"
#include "export/variants.h"
