/*
 * Turns a TOML document into CLogConfig::Settings. Read parses the file, then passes the "logging"
 * table to ReadLogging and the "categories" table to ReadCategories, which both fill the same
 * settings object. Keys that are absent leave the defaults alone, and values of the wrong type are
 * replaced instead of reported. The logging table must be read first, because its debug_all_flag
 * decides the level given to the categories.
 */
#include "basictools/log/TomlConfigReader.h"

#include <toml++/toml.h>

#include <cmath>
#include <iostream>
#include <limits>

namespace Velmara {

namespace {

// An integer, a float with an integral value or a boolean that fits in 32 bits; else 0.
std::int64_t ReadNumber(const toml::node_view<const toml::node>& value)
{
    std::int64_t number = 0;
    if (const auto* integer = value.as_integer()) {
        number = integer->get();
    } else if (const auto* floating = value.as_floating_point()) {
        const double real = floating->get();
        // NaN fails the first test, since it differs from itself, and infinity fails the second.
        // The bound must come before the cast, because converting a double outside the integer's
        // range is undefined. So 3.0 gives 3 and 3.5 gives 0.
        if (std::trunc(real) != real || std::fabs(real) > 2147483648.0)
            return 0;
        number = static_cast<std::int64_t>(real);
    } else if (const auto* boolean = value.as_boolean()) {
        number = boolean->get() ? 1 : 0;
    }
    // Callers narrow the result to 32 bits, so a larger number becomes 0 here instead of wrapping:
    // 3000000000 gives 0. This also catches 2147483648.0, which the floating-point bound lets
    // through.
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return 0;
    return number;
}

// A boolean, or an integer (not 0 = true); any other type gives the fallback.
bool ReadFlag(const toml::node_view<const toml::node>& value, bool otherType)
{
    if (const auto* boolean = value.as_boolean())
        return boolean->get();
    if (const auto* integer = value.as_integer())
        return integer->get() != 0;
    return otherType;
}

// Pairs the table view with the echo switch. If the table is missing or is not a table, lookups
// give empty views, so Has returns false and the settings keep their defaults.
struct TomlLogging {
    const toml::node_view<const toml::node> table;
    bool verbose;

    template <typename Value>
    void Print(const char* label, const Value& value) const
    {
        if (verbose)
            std::cout << "## " << label << " : " << value << '\n';
    }

    bool Has(const char* key) const { return static_cast<bool>(table[key]); }

    // An absent key leaves the field as it was, while a present key of another type overwrites it
    // with otherType.
    void Flag(const char* key, const char* label, bool otherType, bool& field) const
    {
        if (!Has(key))
            return;
        field = ReadFlag(table[key], otherType);
        Print(label, field);
    }

    void RotationTime(const char* key, const char* label, std::int32_t limit, std::int32_t& field) const
    {
        if (!Has(key))
            return;
        field = CLogConfig::ClampRotationTime(ReadNumber(table[key]), limit);
        Print(label, field);
    }
};

void ReadLogging(const TomlLogging& logging, const std::string& path, CLogConfig::Settings& settings)
{
    if (logging.Has("output_file")) {
        const auto* text = logging.table["output_file"].as_string();
        settings.outputFile = CLogConfig::ResolveOutputFile(text ? text->get() : "", path);
        logging.Print("OutputFile", settings.outputFile);
    }
    if (logging.Has("log_rotate")) {
        settings.rotateCount = static_cast<std::int32_t>(ReadNumber(logging.table["log_rotate"]));
        if (settings.rotateCount > 0)
            settings.extendedFileName = false;
        logging.Print("LogRotate", settings.rotateCount);
    }
    // Must follow log_rotate: a positive count has just turned extended names off, and reading the
    // key anyway could turn them on again. With log_rotate = 5, extended_filename = true has no
    // effect.
    if (settings.rotateCount == 0)
        logging.Flag("extended_filename", "ExtendedFilename", false, settings.extendedFileName);
    logging.Flag("log_in_release", "LogInRelease", false, settings.logInRelease);
    // The one flag here whose fallback is true, so a value such as a string switches colours on.
    logging.Flag("log_output_colors", "LogOutputColors", true, settings.outputColors);
    logging.Flag("csv_format", "CsvFormat", false, settings.csvFormat);
    logging.Flag("debug_all_flag", "DebugAllFlag", false, settings.debugAll);
    logging.Flag("async_logging", "AsyncLogging", false, settings.asyncLogging);
    logging.Flag("daily_file_sink", "DailyFileSink", false, settings.dailyFile);
    logging.RotationTime("daily_rotation_hour", "DailyRotationHour", 23, settings.dailyRotationHour);
    logging.RotationTime("daily_rotation_minute", "DailyRotationMinute", 59, settings.dailyRotationMinute);
}

void ReadCategories(const toml::table* categories, bool verbose, CLogConfig::Settings& settings)
{
    if (categories == nullptr)
        return;
    for (const auto& [key, value] : *categories) {
        const auto* text = value.as_string();
        const std::string levelName = text ? text->get() : std::string();
        if (verbose)
            std::cout << "## Category : " << key.str() << " level : " << levelName << '\n';
        // debug_all_flag overrides the level written for the category, though the line echoed
        // above still shows the text from the file.
        const ELogLevel level = settings.debugAll ? ELogLevel::debug : CLogConfig::ParseLevel(levelName);
        settings.categories.emplace(std::string(key.str()), level);
    }
}

}  // namespace

CLogConfig::Settings TomlConfigReader::Read(const std::string& path, bool verbose)
{
    toml::table document;
    try {
        document = toml::parse_file(path);
    } catch (const toml::parse_error& error) {
        std::cerr << "Error parsing TOML file '" << path << "': " << error.description() << '\n';
        // A file that cannot be parsed yields default settings; the caller sees no exception, just
        // the message on the error stream.
        return {};
    }
    CLogConfig::Settings settings;
    // Indexing through a const reference gives the views of const nodes that the helpers take.
    const toml::table& root = document;
    ReadLogging({toml::node_view<const toml::node>(root["logging"]), verbose}, path, settings);
    ReadCategories(root["categories"].as_table(), verbose, settings);
    return settings;
}

std::vector<std::string> TomlConfigReader::GetExtensions() const
{
    return {"toml"};
}

std::string TomlConfigReader::GetName() const
{
    return "TOML";
}

}  // namespace Velmara
