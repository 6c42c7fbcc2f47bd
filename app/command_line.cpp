// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "app/console.h"
#include "app/display.h"
#include "app/fonts.h"
#include "app/messages.h"
#include "app/start_guard.h"
#include "controls/style.h"
#include "export/export.h"
#include "physics/words.h"
#include "printing/printing.h"
#include "tasks/tasks.h"
#include "version.h"
#include "windows/main_window.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* help
    = "Використання: talmera [ПАРАМЕТР]…\n"
      "Навчальна програма з фізики: кількість теплоти Q = c·m·(t₂ − t₁), потрібна\n"
      "для нагрівання тіла.\n"
      "\n"
      "  --scale МНОЖНИК  збільшити всі вікна, малюнки й написи в МНОЖНИК разів\n"
      "                   (число від 1 до 4; для проєктора в класі, наприклад, 1.5)\n"
      "  --scale auto     найбільший масштаб, за якого головне вікно й вікна розрахунків\n"
      "                   уміщаються на екрані\n"
      "  --seed ЧИСЛО     складати задачі «Перевір себе» й варіанти за ЧИСЛОМ: з тим\n"
      "                   самим числом ті самі задачі в тому самому порядку (ціле\n"
      "                   число від 0; для варіантів це код, надрукований з відповідями)\n"
      "  --print-tasks КІЛЬКІСТЬ\n"
      "                   надрукувати КІЛЬКІСТЬ задач (від 1 до 1000) з відповідями й\n"
      "                   розв'язаннями як текст і завершити роботу (без вікон)\n"
      "  --variants КІЛЬКІСТЬ\n"
      "                   скласти КІЛЬКІСТЬ варіантів контрольної (від 1 до 40), записати\n"
      "                   їх у файл --pdf чи --moodle і завершити роботу (без вікон)\n"
      "  --tasks КІЛЬКІСТЬ\n"
      "                   задач у кожному варіанті: від 5 до 10 (типово 10)\n"
      "  --pdf ФАЙЛ       записати варіанти в PDF: кожен на своїй сторінці, відповіді\n"
      "                   й код — на останній\n"
      "  --moodle ФАЙЛ    записати варіанти як файл питань Moodle (Moodle XML)\n"
      "  --topic ТЕМА     тема задач для --print-tasks і --variants: heating\n"
      "                   (нагрівання), cooling (охолодження), change (на скільки\n"
      "                   градусів), volume (об'єм рідини), two-bodies (два тіла),\n"
      "                   compare (порівняння), balance (теплова рівновага), fuel\n"
      "                   (згоряння палива), efficiency (ККД нагрівника), power\n"
      "                   (потужність нагрівника), melting (плавлення і\n"
      "                   кристалізація), boiling (пароутворення і конденсація),\n"
      "                   stages (зміна агрегатного стану), phase-balance (теплова\n"
      "                   рівновага зі зміною стану), all (усе разом, типово)\n"
      "  -h, --help       показати цю довідку й завершити роботу\n"
      "      --version    показати версію програми й завершити роботу\n"
      "      --menu       вивести меню головного вікна, пункт на рядок, і завершити роботу\n"
      "                   (для сценаріїв, що працюють із програмою клавішами)\n";

// What the arguments ask for.
struct Request {
    enum class Action { Start, Help, Version, Menu, PrintTasks, Variants, Refuse };
    Action action = Action::Start;
    std::optional<double> scale;
    bool scaleForScreen = false; // --scale auto
    std::optional<std::uint64_t> seed;
    int tasks = 0; // how many tasks to print
    const physics::Topic* topic = nullptr;
    int variants = 0; // how many variants to write
    std::optional<int> variantTasks; // how many tasks each has
    std::optional<std::string> pdf; // the files to write them in
    std::optional<std::string> moodle;
    // Why the arguments are refused, and whether the usage follows the reason.
    std::string reason;
    bool withUsage = false;
};

Request asking(Request::Action action)
{
    Request request;
    request.action = action;
    return request;
}

Request refusal(std::string reason, bool withUsage = false)
{
    Request request = asking(Request::Action::Refuse);
    request.reason = std::move(reason);
    request.withUsage = withUsage;
    return request;
}

// The largest and smallest enlargement the windows are drawn at.
constexpr double leastScale = 1;
constexpr double mostScale = 4;

// A number, with a decimal point or a comma; none where the text is anything else.
std::optional<double> readDecimal(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The enlargement for a projector: a number from 1 to 4.
std::optional<double> readScale(std::string text)
{
    const std::optional<double> value = readDecimal(std::move(text));
    if (!value || !(*value >= leastScale && *value <= mostScale))
        return std::nullopt;
    return value;
}

// A factor as Qt reads it: in the C locale's notation.
std::string written(double value)
{
    char text[32] {};
    std::to_chars(text, text + sizeof text - 1, value);
    return text;
}

// The scale Qt takes from the environment, held within 1 to 4 as --scale is: QT_SCALE_FACTOR
// for every screen and QT_SCREEN_SCALE_FACTORS for each ("1.5;2" or "HDMI-1=2;DP-1=1"), which
// Qt multiplies; the size of text, QT_FONT_DPI, within 96 to 384 (1 to 4 times 96). A factor
// out of bounds is brought to the nearer bound, one that is no number is dropped, each with a
// line on standard error.
void boundScale(std::optional<double> given)
{
    double scale = given.value_or(1);
    const char* inherited = std::getenv("QT_SCALE_FACTOR");
    if (!given && inherited && *inherited) {
        if (const std::optional<double> value = readDecimal(inherited)) {
            scale = std::clamp(*value, leastScale, mostScale);
            if (scale != *value)
                messages::tell("масштаб QT_SCALE_FACTOR=" + messages::quoted(inherited)
                    + " поза межами від 1 до 4, тож вікна намальовано в масштабі "
                    + written(scale));
            qputenv("QT_SCALE_FACTOR", QByteArray(written(scale).c_str()));
        } else {
            messages::tell("масштаб QT_SCALE_FACTOR=" + messages::quoted(inherited)
                + " не є числом, тож його не взято");
            qunsetenv("QT_SCALE_FACTOR");
        }
    } else if (given) {
        qputenv("QT_SCALE_FACTOR", QByteArray(written(scale).c_str()));
    }

    // The size of text alone, QT_FONT_DPI, within what the scales give: 1 to 4 times the 96
    // dots per inch the windows are drawn for. Far beyond, Qt lays out text for ever.
    if (const char* dpi = std::getenv("QT_FONT_DPI"); dpi && *dpi) {
        constexpr double designed = 96;
        if (const std::optional<double> value = readDecimal(dpi)) {
            const double bounded
                = std::round(std::clamp(*value, leastScale * designed, mostScale * designed));
            if (bounded != *value) {
                messages::tell("розмір тексту QT_FONT_DPI=" + messages::quoted(dpi)
                    + " поза межами від 96 до 384, тож узято " + written(bounded));
                qputenv("QT_FONT_DPI", QByteArray(written(bounded).c_str()));
            }
        } else {
            messages::tell("розмір тексту QT_FONT_DPI=" + messages::quoted(dpi)
                + " не є числом, тож його не взято");
            qunsetenv("QT_FONT_DPI");
        }
    }

    const char* screens = std::getenv("QT_SCREEN_SCALE_FACTORS");
    if (!screens || !*screens)
        return;
    // Each screen's factor, times the one for all, stays within the bounds.
    std::string bounded;
    std::string_view rest = screens;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view entry = rest.substr(0, semicolon);
        rest
            = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        const std::size_t equals = entry.rfind('=');
        const std::string_view name
            = equals == std::string_view::npos ? std::string_view() : entry.substr(0, equals + 1);
        const std::optional<double> factor = readDecimal(
            std::string(equals == std::string_view::npos ? entry : entry.substr(equals + 1)));
        if (!factor)
            continue;
        if (!bounded.empty())
            bounded += ';';
        bounded.append(name).append(
            written(std::clamp(*factor, leastScale / scale, mostScale / scale)));
    }
    if (bounded == screens)
        return;
    messages::tell("множники екранів QT_SCREEN_SCALE_FACTORS=" + messages::quoted(screens)
        + " дають масштаб поза межами від 1 до 4 або не є числами, тож узято "
        + messages::quoted(bounded));
    if (bounded.empty())
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    else
        qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray(bounded.c_str()));
}

// The seed of the practice tasks: a whole number from 0.
std::optional<std::uint64_t> readSeed(std::string_view text)
{
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// How many tasks to print: a whole number from 1 to 1000; or another count, within its bounds.
constexpr int MostTasks = 1000;
std::optional<int> readCount(std::string_view text, int least = 1, int most = MostTasks)
{
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most)
        return std::nullopt;
    return value;
}

// The topics' names, for a refusal: "heating, cooling, …".
std::string topicNames()
{
    std::string names;
    for (const physics::Topic& topic : physics::Topics)
        names += (names.empty() ? "" : ", ") + std::string(topic.option);
    return names;
}

// An option that takes a value, written "--name VALUE" or "--name=VALUE". False where
// arguments[at] is not that option; otherwise `value` gets the value, or stays empty where it
// is missing, and `at` moves past a value given as the next argument.
bool optionWithValue(std::string_view name, const std::vector<std::string_view>& arguments,
    std::size_t& at, std::optional<std::string_view>& value)
{
    const std::string_view argument = arguments[at];
    if (argument == name) {
        if (at + 1 < arguments.size())
            value = arguments[++at];
        return true;
    }
    if (argument.starts_with(name) && argument[name.size()] == '=') {
        value = argument.substr(name.size() + 1);
        return true;
    }
    return false;
}

// Whether a file's name, as the command line gives its bytes, is text in the system's encoding:
// one that is not would reach the file system as another name (each stray byte a "�").
bool nameIsText(std::string_view name)
{
    const QByteArray bytes(name.data(), qsizetype(name.size()));
    return QString::fromLocal8Bit(bytes).toLocal8Bit() == bytes;
}

// A file's name from the command line, as the files are written with it.
QString fileName(const std::string& name) { return QString::fromLocal8Bit(name.c_str()); }

Request parse(const std::vector<std::string_view>& arguments)
{
    Request request;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "-h" || argument == "--help")
            return asking(Request::Action::Help);
        if (argument == "--version")
            return asking(Request::Action::Version);
        if (argument == "--menu")
            return asking(Request::Action::Menu);
        std::optional<std::string_view> value;
        if (optionWithValue("--scale", arguments, at, value)) {
            if (!value)
                return refusal("після --scale потрібне число від 1 до 4, наприклад --scale 1.5");
            request.scaleForScreen = *value == "auto";
            if (request.scaleForScreen) {
                request.scale.reset();
                continue;
            }
            request.scale = readScale(std::string(*value));
            if (!request.scale)
                return refusal("масштаб " + messages::quoted(*value)
                    + " не підходить: потрібне число від 1 до 4, наприклад 1.5");
            continue;
        }
        if (optionWithValue("--seed", arguments, at, value)) {
            if (!value)
                return refusal("після --seed потрібне ціле число, наприклад --seed 7");
            request.seed = readSeed(*value);
            if (!request.seed)
                return refusal(messages::quoted(*value)
                    + " не підходить для --seed: потрібне ціле число від 0, наприклад 7");
            continue;
        }
        if (optionWithValue("--print-tasks", arguments, at, value)) {
            if (!value)
                return refusal("після --print-tasks потрібна кількість задач, наприклад "
                               "--print-tasks 10");
            const std::optional<int> count = readCount(*value);
            if (!count)
                return refusal(messages::quoted(*value)
                    + " не підходить для --print-tasks: потрібне ціле число від 1 до 1000");
            request.tasks = *count;
            continue;
        }
        if (optionWithValue("--variants", arguments, at, value)) {
            if (!value)
                return refusal("після --variants потрібна кількість варіантів, наприклад "
                               "--variants 4");
            const std::optional<int> count = readCount(*value, 1, physics::MostVariants);
            if (!count)
                return refusal(messages::quoted(*value)
                    + " не підходить для --variants: потрібне ціле число від 1 до 40");
            request.variants = *count;
            continue;
        }
        if (optionWithValue("--tasks", arguments, at, value)) {
            if (!value)
                return refusal("після --tasks потрібна кількість задач у варіанті, наприклад "
                               "--tasks 8");
            request.variantTasks
                = readCount(*value, physics::LeastVariantTasks, physics::MostVariantTasks);
            if (!request.variantTasks)
                return refusal(messages::quoted(*value)
                    + " не підходить для --tasks: потрібне ціле число від 5 до 10");
            continue;
        }
        if (optionWithValue("--pdf", arguments, at, value)) {
            if (!value || value->empty())
                return refusal("після --pdf потрібна назва файлу, наприклад --pdf варіанти.pdf");
            if (!nameIsText(*value))
                return refusal("назва файлу " + messages::quoted(*value)
                    + " для --pdf не є текстом у кодуванні системи: дайте файлу іншу назву");
            request.pdf = std::string(*value);
            continue;
        }
        if (optionWithValue("--moodle", arguments, at, value)) {
            if (!value || value->empty())
                return refusal(
                    "після --moodle потрібна назва файлу, наприклад --moodle варіанти.xml");
            if (!nameIsText(*value))
                return refusal("назва файлу " + messages::quoted(*value)
                    + " для --moodle не є текстом у кодуванні системи: дайте файлу іншу назву");
            request.moodle = std::string(*value);
            continue;
        }
        if (optionWithValue("--topic", arguments, at, value)) {
            if (!value)
                return refusal("після --topic потрібна тема: " + topicNames());
            request.topic = physics::FindTopic(*value);
            if (!request.topic)
                return refusal(
                    "невідома тема " + messages::quoted(*value) + ": можна " + topicNames());
            continue;
        }
        if (argument.starts_with('-'))
            return refusal("невідомий параметр " + messages::quoted(argument), true);
        return refusal(
            "зайвий аргумент " + messages::quoted(argument) + ": програма не відкриває файлів",
            true);
    }
    const bool files = request.pdf || request.moodle;
    if (request.tasks > 0 && request.variants > 0)
        return refusal("--print-tasks і --variants не можна разом: що з них зробити?");
    if (request.variants > 0 && !files)
        return refusal("--variants записує варіанти у файл: додайте --pdf ФАЙЛ чи --moodle ФАЙЛ");
    if (request.variants == 0 && (files || request.variantTasks))
        return refusal("--tasks, --pdf і --moodle стосуються лише варіантів: додайте "
                       "--variants КІЛЬКІСТЬ");
    if (request.pdf && request.moodle
        && printing::SameFile(fileName(*request.pdf), fileName(*request.moodle)))
        return refusal("--pdf і --moodle називають один файл " + messages::quoted(*request.pdf)
            + ": PDF записався б замість файлу Moodle, тож дайте їм різні назви");
    if (request.topic && request.tasks == 0 && request.variants == 0)
        return refusal("--topic вибирає тему лише для --print-tasks і --variants");
    if (request.tasks > 0)
        request.action = Request::Action::PrintTasks;
    if (request.variants > 0)
        request.action = Request::Action::Variants;
    return request;
}

// Writes an answer on standard output; the exit status is 1 if it could not be written.
int answer(const char* text)
{
    if (writeText(stdout, text) && std::fflush(stdout) == 0)
        return 0;
    writeText(stderr, "talmera: не вдалося записати відповідь у стандартний вивід\n");
    return 1;
}

// The program's seed where none is given: from the clock; for variants, one of the six-digit
// codes the dialog offers, printed on the key.
std::uint64_t clockSeed()
{
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// Writes the tasks, their answers and worked pages as plain text on standard output.
int printTasks(const Request& request)
{
    physics::TaskGenerator generator(request.seed.value_or(clockSeed()));
    const physics::Topic& topic = request.topic ? *request.topic : physics::Topics.back();
    std::string text;
    for (int number = 1; number <= request.tasks; ++number) {
        if (number > 1)
            text += '\n';
        text += physics::TaskAsText(generator.next(topic), number);
    }
    return answer(text.c_str());
}

// Writes the variants in the files asked for; a file that cannot be written is said why, with
// exit status 2, and a system without fonts for the letters refuses with status 1.
int writeVariants(const Request& request)
{
    const physics::ClassVariants made
        = physics::MakeVariants(request.topic ? *request.topic : physics::Topics.back(),
            request.variantTasks.value_or(physics::MostVariantTasks), request.variants,
            request.seed.value_or(clockSeed() % (physics::LargestOfferedSeed + 1)));
    const auto refused = [](const QString& failure) {
        messages::tell(physics::InLowerCase(failure.toStdString()));
        return 2;
    };
    // A PDF is laid out with Qt's fonts: an application that shows no window makes it, before
    // any file is written, so that a system without the letters refuses both files.
    static int argc = 1;
    static char name[] = "talmera";
    static char* argv[] = { name, nullptr };
    std::unique_ptr<QGuiApplication> application;
    if (request.pdf) {
        start_guard::checkFolders();
        start_guard::checkLimits(start_guard::FileDescriptors, start_guard::FileMegabytes);
        prepareWithoutWindows();
        // What Qt says of the display it has none of (a runtime folder it makes) is not the
        // teacher's concern; a window system that does not start is, in the program's words.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtFatalMsg)
                return;
            writeText(stderr, std::string(messages::noWindowSystem) + "\n");
            messages::tell("повідомлення бібліотеки Qt: " + text.trimmed().toStdString());
            std::_Exit(1);
        });
        application = std::make_unique<QGuiApplication>(argc, argv);
        if (!fontsWriteUkrainian()) {
            writeText(stderr, std::string(messages::noFonts) + "\n");
            return 1;
        }
    }
    if (request.moodle) {
        const QString failure = printing::SaveFile(
            fileName(*request.moodle), QByteArray::fromStdString(physics::MoodleXml(made)));
        if (!failure.isEmpty())
            return refused(failure);
    }
    if (request.pdf) {
        const QString failure
            = printing::SaveHtmlPdf(QString::fromStdString(physics::VariantsHtml(made)),
                controls::familyName(controls::Family::Serif), fileName(*request.pdf));
        if (!failure.isEmpty())
            return refused(failure);
    }
    return 0;
}

} // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, StartOptions& start)
{
    const Request request
        = parse(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    switch (request.action) {
    case Request::Action::Help:
        return answer(help);
    case Request::Action::Version:
        return answer("talmera " TALMERA_VERSION "\n");
    case Request::Action::Menu:
        return answer(MainWindow::menuLayout().c_str());
    case Request::Action::PrintTasks:
        return printTasks(request);
    case Request::Action::Variants:
        return writeVariants(request);
    case Request::Action::Refuse:
        writeText(stderr, "talmera: " + request.reason + "\n");
        if (request.withUsage)
            writeText(stderr, "\n" + std::string(help));
        else
            writeText(stderr, "Спробуйте «talmera --help», щоб дізнатися більше.\n");
        return 2;
    case Request::Action::Start:
        break;
    }
    start.practiceSeed = request.seed;
    start.scaleForScreen = request.scaleForScreen;
    // Qt reads the factors when the application is made.
    boundScale(request.scale);
    return std::nullopt;
}
