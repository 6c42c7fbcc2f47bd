// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "version.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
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
      "  --seed ЧИСЛО     складати задачі «Перевір себе» за ЧИСЛОМ: з тим самим числом\n"
      "                   ті самі задачі в тому самому порядку (ціле число від 0)\n"
      "  -h, --help       показати цю довідку й завершити роботу\n"
      "      --version    показати версію програми й завершити роботу\n";

// What the arguments ask for.
struct Request {
    enum class Action { Start, Help, Version, Refuse };
    Action action = Action::Start;
    std::optional<double> scale;
    bool scaleForScreen = false; // --scale auto
    std::optional<std::uint64_t> seed;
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

// The enlargement for a projector: a number from 1 to 4, with a decimal point or a comma.
std::optional<double> readScale(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !(value >= 1 && value <= 4))
        return std::nullopt;
    return value;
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

Request parse(const std::vector<std::string_view>& arguments)
{
    Request request;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "-h" || argument == "--help")
            return asking(Request::Action::Help);
        if (argument == "--version")
            return asking(Request::Action::Version);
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
                return refusal("масштаб «" + std::string(*value)
                    + "» не підходить: потрібне число від 1 до 4, наприклад 1.5");
            continue;
        }
        if (optionWithValue("--seed", arguments, at, value)) {
            if (!value)
                return refusal("після --seed потрібне ціле число, наприклад --seed 7");
            request.seed = readSeed(*value);
            if (!request.seed)
                return refusal("«" + std::string(*value)
                    + "» не підходить для --seed: потрібне ціле число від 0, наприклад 7");
            continue;
        }
        if (argument.starts_with('-'))
            return refusal("невідомий параметр «" + std::string(argument) + "»", true);
        return refusal(
            "зайвий аргумент «" + std::string(argument) + "»: програма не відкриває файлів", true);
    }
    return request;
}

// Writes an answer on standard output; the exit status is 1 if it could not be written.
int answer(const char* text)
{
    std::fputs(text, stdout);
    if (std::fflush(stdout) == 0)
        return 0;
    std::fputs("talmera: не вдалося записати відповідь у стандартний вивід\n", stderr);
    return 1;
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
    case Request::Action::Refuse:
        std::fprintf(stderr, "talmera: %s\n", request.reason.c_str());
        if (request.withUsage)
            std::fprintf(stderr, "\n%s", help);
        else
            std::fputs("Спробуйте «talmera --help», щоб дізнатися більше.\n", stderr);
        return 2;
    case Request::Action::Start:
        break;
    }
    start.practiceSeed = request.seed;
    start.scaleForScreen = request.scaleForScreen;
    if (request.scale) {
        // Qt reads the factor when the application is made: in the C locale's notation.
        char text[32] {};
        std::to_chars(text, text + sizeof text - 1, *request.scale);
        setenv("QT_SCALE_FACTOR", text, 1);
    }
    return std::nullopt;
}
