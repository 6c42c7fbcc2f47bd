// SPDX-License-Identifier: MIT
// What the program says on standard error, in Ukrainian: the sentences that end it before it
// can show a window, the lines about what it goes on without, and how it quotes what it was
// given.
#pragma once

#include <string>
#include <string_view>

namespace messages {

// The sentences that end the start.
inline constexpr char noDisplay[]
    = "Тальмері потрібен графічний дисплей, а його не знайдено: запустіть програму на робочому "
      "столі або через xvfb-run.";
inline constexpr char noWindowSystem[]
    = "Тальмера не може запуститися: не вдалося завантажити модуль Qt, що показує вікна.";
inline constexpr char displayWaits[]
    = "Графічний дисплей не відповідає: Тальмера чекала на нього п'ять секунд і не може показати "
      "вікна.";
inline constexpr char windowsWait[]
    = "Графічний дисплей чи шина спеціальних можливостей не відповідає: Тальмера чекала п'ять "
      "секунд і не може показати вікна.";
inline constexpr char busWaits[]
    = "Сеансова шина D-Bus чи шина спеціальних можливостей не відповідає: Тальмера чекала на неї "
      "п'ять секунд і не може запуститися.";
inline constexpr char noThread[]
    = "Тальмера не може запуститися: системі забракло пам'яті чи інших ресурсів, щоб почати "
      "новий потік.";
inline constexpr char noMemory[] = "Тальмері забракло пам'яті, і вона мусить завершити роботу.";
inline constexpr char noFonts[]
    = "Тальмера не може писати українською: у системі немає жодного шрифту з кириличними "
      "літерами (встановіть, наприклад, пакунок fonts-dejavu-core).";

// Writes the sentence and a line break on standard error and ends the program with status 1.
// Safe where only async-signal-safe calls are: it uses write() and _exit() alone.
[[noreturn]] void stop(const char* sentence);

// From now on, memory that runs out (std::bad_alloc, thrown by Qt or by new, caught nowhere)
// ends the program with the sentence for it and status 1, rather than an abort.
void stopWhenMemoryRunsOut();

// Writes a line on standard error: "talmera: " and the text.
void tell(std::string_view line);

// Text given to the program (an argument, a variable's value) as a message quotes it, as
// physics::Quoted does: escapes for what a terminal would act on, at most 60 characters.
std::string quoted(std::string_view text);

} // namespace messages
