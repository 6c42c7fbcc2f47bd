// SPDX-License-Identifier: MIT
#pragma once

// What the print module exports, by these C names: the program resolves them with QLibrary.

class QString;
class QTextDocument;
class QWidget;

extern "C" {
// The program's version the module was built with; the program loads only its own.
using PrintModuleVersion = const char* (*)();
inline constexpr char PrintModuleVersionSymbol[] = "talmera_print_version";

// Shows the print dialog and prints; true when it printed, false when the user cancelled.
using PrintModulePrint
    = bool (*)(QWidget* parent, const QTextDocument* document, const QString* title);
inline constexpr char PrintModulePrintSymbol[] = "talmera_print_with_dialog";
}
