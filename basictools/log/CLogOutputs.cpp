/*
 * Turns a configuration into a working set of log outputs. InitLog publishes the settings and the
 * level filter first, then passes the current settings to SetupOutputs, which gathers the sinks
 * (console, optional file, installed custom output) and hands them to the backend in one call. On
 * the way the file name is settled: a counter file numbers it, or the start time is appended. A
 * log file that opens also opens the level filter, so the filter has to be published before the
 * outputs are set up.
 */
#include "basictools/log/CLog.h"

#include "basictools/log/CLogImpl.h"
#include "basictools/log/ConsoleSink.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/daily_file_sink.h>

#include <fmt/format.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Announces the file before opening it, so the line is printed even when the sink's constructor
// then throws spdlog_ex, which SetupOutputs catches.
spdlog::sink_ptr MakeFileSink(const std::string& fileName, const Velmara::CLogConfig::Settings& settings)
{
    if (settings.dailyFile) {
        std::cout << fmt::format("#### Logging to daily rotating file {} (rotates at {}:{:02d})", fileName,
                                 settings.dailyRotationHour, settings.dailyRotationMinute)
                  << std::endl;
        // The last two arguments keep what an existing file already holds and set no limit on the
        // number of old files.
        return std::make_shared<spdlog::sinks::daily_file_sink<std::mutex>>(
            fileName, settings.dailyRotationHour, settings.dailyRotationMinute, false, 0);
    }
    std::cout << "#### Logging to file " << fileName << std::endl;
    // Passing true truncates, so a reused name, such as a rotated one, starts empty.
    return std::make_shared<spdlog::sinks::basic_file_sink_mt>(fileName, true);
}

// Where "_<index>" goes: before the extension of the last path component, else at the end.
std::size_t ExtensionPosition(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    // A separator after the last dot means the dot belongs to a folder. In "logs.d/app" the dot is
    // at 4 and the slash at 6, so the result is 10, the end of the text.
    if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos)
        return path.size();
    return dot;
}

std::string InsertAt(std::string text, std::size_t position, const std::string& insertion)
{
    text.insert(position, insertion);
    return text;
}

}  // namespace

void CLog::InitLog(const std::string& configPath, const std::string& outputFile)
{
    if (configPath.empty()) {
        std::cout << "#### Log conf file empty." << std::endl;
    } else if (!std::ifstream(configPath)) {
        std::cout << "Conf file " << configPath << " not found." << std::endl;
    } else {
        const Velmara::CLogConfig::Settings settings = Velmara::CLogConfig::ReadWithUserConfig(configPath);
        mImpl->PublishSettings(settings);
        // A new filter starts with file output inactive; SetupOutputs below switches it on once
        // the file is open. Categories not listed pass from warning, or from debug with debugAll.
        mImpl->PublishFilter(std::make_unique<LevelFilter>(
            settings.categories, settings.debugAll ? ELogLevel::debug : ELogLevel::warning,
            settings.logInRelease));
        if (settings.logInRelease && !mImpl->console.IsAttached())
            mImpl->console.Attach();
    }
    if (!outputFile.empty()) {
        // Published settings are const and shared, so the override is made on a copy that is then
        // published in turn.
        Velmara::CLogConfig::Settings settings = *mImpl->CurrentSettings();
        settings.outputFile = outputFile;
        mImpl->PublishSettings(std::move(settings));
    }
    const std::shared_ptr<const Velmara::CLogConfig::Settings> settings = mImpl->CurrentSettings();
    SetupOutputs(settings->outputFile, settings->extendedFileName, settings->rotateCount);
}

void CLog::SetupOutputs(const std::string& outputFile, bool extendedFileName, int rotateCount)
{
    const std::shared_ptr<const Velmara::CLogConfig::Settings> settings = mImpl->CurrentSettings();
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<Velmara::ConsoleSink>()};
    if (!outputFile.empty()) {
        std::string fileName = outputFile;
        // A positive count numbers the file, zero allows the start time to be appended, and a
        // negative count keeps the configured name as it is.
        if (rotateCount > 0)
            fileName = RotatingFileName(outputFile, rotateCount);
        else if (extendedFileName && rotateCount == 0)
            fileName = outputFile + "_" + StartTimeText(mImpl->startTime);
        // A file that cannot be opened does not stop the setup: the remaining sinks are still
        // installed, and the filter is told that no file is active.
        try {
            sinks.push_back(MakeFileSink(fileName, *settings));
            mImpl->Filter().SetFileOutputActive(true);
        } catch (const spdlog::spdlog_ex& error) {
            std::cout << "#### " << error.what() << std::endl;
            mImpl->Filter().SetFileOutputActive(false);
        }
    }
    {
        // An output installed before a reconfiguration stays installed.
        std::lock_guard<std::mutex> lock(mImpl->customOutputMutex);
        if (mImpl->customOutput)
            sinks.push_back(mImpl->customOutput);
    }
    mImpl->backend->SetSinks(std::move(sinks));
    ConfigureBackend(*settings, mImpl->categoryWidth);
}

// The counter file holds the index used last, and the next one wraps at rotateCount. With
// "app.log" and a count of 3, a counter of 1 gives "app_2.log", and the run after that gives
// "app_0.log".
std::string CLog::RotatingFileName(const std::string& outputFile, int rotateCount)
{
    const std::size_t position = ExtensionPosition(outputFile);
    const std::string counterFile = InsertAt(outputFile, position, "_N");
    long long index = 0;
    std::ifstream counterIn(counterFile);
    long long last = 0;
    // A missing file, text that is no number and a negative number all leave the index at 0.
    if (counterIn >> last && last >= 0)
        index = (last + 1) % rotateCount;
    counterIn.close();
    std::error_code ignored;
    // An ofstream does not create missing folders. The error code overload reports a failure
    // without throwing.
    std::filesystem::create_directories(std::filesystem::path(counterFile).parent_path(), ignored);
    std::ofstream(counterFile, std::ios::trunc) << index;
    return InsertAt(outputFile, position, "_" + std::to_string(index));
}

std::string CLog::StartTimeText(std::int64_t startTime)
{
    // The start time counts 100-ns ticks, 10000000 to a second.
    const std::time_t seconds = static_cast<std::time_t>(startTime / 10000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32] = {};
    // The C run time's ctime form: "Wed Dec 16 07:34:16 2026" (day padded with a blank).
    std::strftime(buffer, sizeof buffer, "%a %b %e %H:%M:%S %Y", &local);
    std::string text(buffer);
    for (char& c : text) {
        if (c == ' ')
            c = '_';
        else if (c == ':')
            c = '-';
    }
    // "Wed_Dec_16_07-34-16_2026" loses its year and then its weekday. The underscore before the
    // month stays and joins the parts: "2026_Dec_16_07-34-16".
    const std::string year = text.substr(text.rfind('_') + 1);
    text.erase(text.size() - year.size() - 1);
    text.erase(0, text.find('_'));
    return year + text;
}
