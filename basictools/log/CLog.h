#pragma once

#include "basictools/core/CSingleton.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

// Log levels; the configuration files name them "debug" ... "assert".
enum class ELogLevel : int {
    debug = 0,
    info = 1,
    notice = 2,
    warning = 3,
    error = 4,
    except = 5,
    assertion = 6,
};

namespace Velmara::CLogConfig {
struct Settings;
}

// The logging facade. Call sites ask IsEnabled first and build their text only when it passes;
// use the LOG_* macros below rather than calling Log directly.
class CLog : public CSingleton<CLog> {
public:
    // Receiver of finished log lines (each ends with its line feed). The facade never owns it.
    class Output {
    public:
        virtual void output(const std::string& line) = 0;
        virtual ~Output() = default;
    };

    class LevelFilter;
    class ConsoleGuard;

    CLog();
    ~CLog() override;

    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    bool IsEnabled(std::string_view category, ELogLevel level) const;

    template <typename... Args>
    void Log(ELogLevel level, std::string_view category, const Args&... args)
    {
        if (!IsEnabled(category, level))
            return;
        std::ostringstream stream;
        (stream << ... << args);
        Write(level, stream, category);
    }

    // Writes the text on the category's logger; does not test the filter again.
    void Write(ELogLevel level, const std::ostringstream& stream, std::string_view category);
    // Loads the configuration (and the user file beside it) and rebuilds filter and outputs.
    // A non-empty outputFile replaces the configured output file as it is.
    void InitLog(const std::string& configPath, const std::string& outputFile);
    // Installs (non-null) or removes (null) an extra output. After removal the output is never
    // called again; loggers made earlier write to the new outputs too.
    void SetCustomOutput(Output* output);
    // Removes the output only while it is the installed one (another may have replaced it).
    void RemoveCustomOutput(Output* output);
    void SetCategoryLevel(std::string_view category, ELogLevel level);
    void Flush();
    // Flushes; throws std::logic_error(message) when the category lets "except" through,
    // otherwise tells whether it lets "assert" through.
    bool HandleExceptLevel(std::string_view category, std::string_view message);

    // Log file of a rotation over rotateCount runs: "<name>_<index><extension>", the index kept
    // in the counter file "<name>_N<extension>".
    static std::string RotatingFileName(const std::string& outputFile, int rotateCount);
    // A start time (100-ns ticks since 1970) as local time, e.g. "2026_Dec_16_07-34-16".
    static std::string StartTimeText(std::int64_t startTime);

private:
    struct Impl;

    // Installs the output (or none) in place of the current one; the caller holds the output lock.
    void ReplaceCustomOutput(Output* output);
    void SetupOutputs(const std::string& outputFile, bool extendedFileName, int rotateCount);
    void ConfigureBackend(const Velmara::CLogConfig::Settings& settings, int width);

    std::unique_ptr<Impl> mImpl;
};

// The part of text after the last of the given separator characters, or all of it.
const char* AfterLastOf(const char* text, const char* separators, std::size_t separatorCount);

namespace Velmara {
void LogInfo(const std::string& category, const std::string& message);
void LogNotice(const std::string& category, const std::string& message);
void LogWarning(const std::string& category, const std::string& message);
void LogError(const std::string& category, const std::string& message);
}  // namespace Velmara

#define VELMARA_LOG_FILE_NAME AfterLastOf(__FILE__, "/\\", 2)
#define VELMARA_LOG_FUNCTION_NAME AfterLastOf(__FUNCTION__, ":", 1)

// Plain message: the values streamed one after the other.
#define LOG_AT_LEVEL(level, category, ...)                                                                   \
    do {                                                                                                     \
        CLog* velmaraLog_ = CLog::GetInstance();                                                             \
        if (velmaraLog_->IsEnabled((category), (level)))                                                     \
            velmaraLog_->Log((level), (category), __VA_ARGS__);                                              \
    } while (false)

#define LOG_DEBUG(category, ...) LOG_AT_LEVEL(::ELogLevel::debug, category, __VA_ARGS__)
#define LOG_INFO(category, ...) LOG_AT_LEVEL(::ELogLevel::info, category, __VA_ARGS__)
#define LOG_NOTICE(category, ...) LOG_AT_LEVEL(::ELogLevel::notice, category, __VA_ARGS__)
#define LOG_WARNING(category, ...) LOG_AT_LEVEL(::ELogLevel::warning, category, __VA_ARGS__)
#define LOG_ERROR(category, ...) LOG_AT_LEVEL(::ELogLevel::error, category, __VA_ARGS__)

// Located message: "<file>:<line> [<function>] " then the values.
#define LOG_LOCATED(level, category, ...)                                                                    \
    LOG_AT_LEVEL(level, category, VELMARA_LOG_FILE_NAME, ':', __LINE__, " [", VELMARA_LOG_FUNCTION_NAME,     \
                 "] ", __VA_ARGS__)

// Assertion: logs a failed condition at error, then lets the configuration decide whether it
// becomes an exception (see CLog::HandleExceptLevel).
#define VELMARA_ASSERT(category, condition, ...)                                                             \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            LOG_AT_LEVEL(::ELogLevel::error, category, "assert fail  => ", #condition, "\n",                 \
                         "at file : ", VELMARA_LOG_FILE_NAME, ":", __LINE__,                                 \
                         "\n" __VA_OPT__(, ) __VA_ARGS__);                                                   \
            (void)CLog::GetInstance()->HandleExceptLevel((category), #condition);                            \
        }                                                                                                    \
    } while (false)

// Check: logs a failed condition at error; nothing else happens.
#define VELMARA_CHECK(category, condition, ...)                                                              \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            LOG_AT_LEVEL(::ELogLevel::error, category, "Condition failed  => ", #condition, "\n",            \
                         "in file : ", VELMARA_LOG_FILE_NAME, ":", __LINE__,                                 \
                         "\n" __VA_OPT__(, ) __VA_ARGS__);                                                   \
    } while (false)
