/*
 * Turns the arguments after the program name into an Invocation, or into one line saying what is
 * wrong. parseArguments takes an optional leading dataset file, then the command, then hands each
 * flag to the entry findFlag returns, whose apply writes its value into the Invocation. The first
 * complaint ends the reading. Checks that need the whole line run after the last flag, and values
 * that only a dataset can explain are kept as text for later steps such as resolveGlazingType. The
 * small readers of numbers, orientations and quoted text serve other argument code too.
 */
#include "cli/Arguments.h"

#include "Version.h"
#include "cli/BuildingArguments.h"
#include "cli/BuildingRankArguments.h"
#include "cli/Flags.h"
#include "cli/RankArguments.h"
#include "core/dataset/FileProblem.h"
#include "core/dataset/Options.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace vitrana::cli {
namespace {

std::string joinedNames(const auto& names)
{
    std::string text;
    for (std::string_view name : names)
        text += (text.empty() ? "" : ", ") + quoted(name);
    return text;
}

// The abbreviations of the orientations, in code order.
constexpr std::array<std::string_view, OrientationCount> OrientationAbbreviations = {"N", "NE", "E", "SE",
                                                                                     "S", "SW", "W", "NW"};

// Lower case, a hyphen read as a blank: the form names are compared in.
std::string comparableName(std::string_view text)
{
    std::string name(text);
    // Only ASCII letters are folded, by hand, so the result does not depend on the locale;
    // "South-West" and "SOUTH WEST" both become "south west".
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c == '-' ? ' ' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    });
    return name;
}

// A glazing type's entry as messages name it, without its trailing blank.
std::string_view glazingTypeName(std::string_view entry) { return entry.substr(0, entry.find_last_not_of(' ') + 1); }

bool isHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

std::optional<Command> commandNamed(std::string_view name)
{
    // Help is tested before the table, so "-h" and "--help" work where a command is expected.
    if (isHelp(name))
        return Command::Help;
    for (const CommandRow& row : commandRows()) {
        if (row.name == name)
            return row.command;
    }
    return std::nullopt;
}

// "options, explain, ... or dataset": the commands that run something.
std::string runningCommands()
{
    std::vector<std::string_view> names;
    for (const CommandRow& row : commandRows()) {
        // A command whose bit is 0 is left out of the list, though commandNamed still finds it.
        if (commandBit(row.command) != 0)
            names.push_back(row.name);
    }
    std::string list;
    // With three names the separators come out as "a, b or c": none before the first, " or "
    // before the last and a comma between.
    for (std::size_t i = 0; i < names.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ").append(names[i]);
    return list;
}

// The value of a flag: inline after "=", else the next argument unless that
// is a flag itself (no value of ours starts with "--").
std::optional<std::string_view> flagValue(const std::vector<std::string>& args, std::size_t& i,
                                          std::optional<std::string_view> inlineValue)
{
    // An empty inline value still counts as given: "--by=" yields an empty text here, not a
    // missing value.
    if (inlineValue)
        return inlineValue;
    // Only a double hyphen marks a flag, so a negative number such as -5 is taken. The increment
    // moves the caller's index, which keeps its loop from reading the value again as a flag.
    if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
        return args[++i];
    return std::nullopt;
}

// A decimal text too large or too small for a double: strtod rounds it to
// the nearest value, zero for what underflows and infinity for what
// overflows. The C locale keeps "." the decimal separator.
double outOfRangeValue(std::string_view text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // strtod_l needs a terminated string, and a view may end in the middle of a longer one.
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

ParsedArguments failure(std::string message) { return {std::nullopt, std::move(message)}; }

// Takes "--dataset FILE" or "--dataset=FILE" before the command; returns
// where the command is.
std::size_t leadingDataset(const std::vector<std::string>& args, std::optional<std::string>& path)
{
    constexpr std::string_view Flag = "--dataset";
    if (args.empty() || !args[0].starts_with(Flag))
        return 0;
    if (args[0].size() > Flag.size() && args[0][Flag.size()] == '=') {
        path = args[0].substr(Flag.size() + 1);
        return 1;
    }
    // Returning 0 leaves the path unset and means that the command is expected first;
    // parseArguments tells a bare "--dataset" apart from that case.
    if (args[0] != Flag || args.size() < 2 || args[1].starts_with("--"))
        return 0;
    path = args[1];
    return 2;
}

}  // namespace

std::optional<std::string> applyOrientation(Invocation& inv, std::string_view value)
{
    const std::optional<int> code = cliOrientationCode(value);
    if (!code)
        return "is not an orientation; use one of " + joinedNames(OrientationNames) + " or "
               + joinedNames(OrientationAbbreviations) + ", in any case, with - for the blank";
    // The stored name comes from the code, not from what was typed: "sw" gives code 6 and that
    // code's full name.
    inv.orientation = std::string(orientationName(*code));
    inv.orientationCode = *code;
    inv.orientationGiven = true;
    return std::nullopt;
}

std::optional<double> parseStrictNumber(std::string_view text)
{
    // The sign is taken off first because from_chars accepts no plus. A second sign, as in "+-5",
    // is then refused.
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || negative))
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The number must reach the end of the text, so "12abc" and "1,5" are refused. For a number
    // out of range the pointer also stands after its last character, so that case passes on to the
    // next test.
    if (result.ptr != text.data() + text.size())
        return std::nullopt;
    // from_chars leaves the value untouched when out of range, hence the second reading: "1e-400"
    // becomes 0, while "1e400" becomes infinity and fails below.
    if (result.ec == std::errc::result_out_of_range)
        value = outOfRangeValue(text);
    else if (result.ec != std::errc())
        return std::nullopt;
    // This also refuses "inf" and "nan", which from_chars reads as numbers.
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> glazingTypeCode(const std::vector<std::string>& types, std::string_view value)
{
    for (std::size_t i = 0; i < types.size(); ++i) {
        // The position is compared as text, so "2" names the second type but "02" does not. The
        // first entry that matches wins.
        if (value == std::to_string(i + 1) || value == types[i] || value == glazingTypeName(types[i]))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::optional<std::string> resolveGlazingType(Invocation& inv, const std::vector<std::string>& types)
{
    // Without the flag the criteria keep the glazing type they have.
    if (!inv.glazingTypeText)
        return std::nullopt;
    inv.criteria.glazingType = glazingTypeCode(types, *inv.glazingTypeText);
    if (inv.criteria.glazingType)
        return std::nullopt;
    std::vector<std::string_view> names;
    for (const std::string& type : types)
        names.push_back(glazingTypeName(type));
    return "--glazing-type " + quoted(*inv.glazingTypeText) + " is not a glazing type; use 1 to "
           + std::to_string(types.size()) + " or one of " + joinedNames(names);
}

ParsedArguments parseArguments(const std::vector<std::string>& args)
{
    std::optional<std::string> datasetPath;
    const std::size_t first = leadingDataset(args, datasetPath);
    // leadingDataset returns 0 both for no dataset and for one without a file name; this separates
    // the second, which would otherwise be called an unknown command.
    if (first == 0 && !args.empty() && args[0] == "--dataset")
        return failure("--dataset needs a file name");
    if (args.size() <= first)
        return failure("no command given; use " + runningCommands() + " (see --help)");
    const std::optional<Command> command = commandNamed(args[first]);
    if (!command)
        return failure("unknown command " + quoted(args[first]) + "; use " + runningCommands() + " (see --help)");

    Invocation inv;
    inv.command = *command;
    inv.datasetPath = std::move(datasetPath);
    // Set before the flags are read, so that a flag can still replace the default.
    inv.format = inv.command == Command::Dataset ? Format::Csv : Format::Text;
    for (std::size_t i = first + 1; i < args.size() && inv.command != Command::Help; ++i) {
        std::string_view arg = args[i];
        // Help replaces the command and skips the remaining flags, but a complaint about an
        // earlier flag has already been returned.
        if (isHelp(arg)) {
            inv.command = Command::Help;
            break;
        }
        std::optional<std::string_view> inlineValue;
        // The split is at the first "=", so the value may hold more of them: "--weights=cost=2"
        // gives "cost=2".
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const Flag* flag = findFlag(arg, inv.command);
        if (!flag)
            return failure("unknown flag " + quoted(arg) + " for " + args[first] + " (see --help)");
        std::string_view value;
        if (flag->takesValue()) {
            const std::optional<std::string_view> given = flagValue(args, i, inlineValue);
            if (!given)
                return failure(std::string(flag->name) + " needs a value");
            value = *given;
        } else if (inlineValue) {
            return failure(std::string(flag->name) + " takes no value");
        }
        // The complaint continues a sentence that begins with the flag and its quoted value, so
        // each apply returns only the end, such as "has no name before the orientation".
        if (std::optional<std::string> error = flag->apply(inv, value))
            return failure(std::string(flag->name) + " " + quoted(value) + " " + *error);
    }
    // These checks wait for the end of the loop because flags may come in any order.
    if (std::optional<std::string> missing = missingRankFlag(inv))
        return failure(*missing);
    if (inv.command == Command::Building) {
        if (std::optional<std::string> error = checkBuilding(inv))
            return failure(*error);
    }
    if (std::optional<std::string> error = checkRankBuilding(inv))
        return failure(*error);
    return {inv, {}};
}

std::optional<int> cliOrientationCode(std::string_view text)
{
    const std::string name = comparableName(text);
    for (int code = 1; code <= OrientationCount; ++code) {
        const auto position = static_cast<std::size_t>(code - 1);
        // Both sides go through comparableName, so neither table has to be written in lower case.
        if (name == comparableName(OrientationNames[position])
            || name == comparableName(OrientationAbbreviations[position]))
            return code;
    }
    return std::nullopt;
}

// The version is joined to the text as adjacent literals, so the macro must expand to a string
// literal.
std::string versionText() { return "vitrana-cli " VITRANA_VERSION "\n"; }

std::string quoted(std::string_view text) { return quotedText(text, std::string_view::npos); }

}  // namespace vitrana::cli
