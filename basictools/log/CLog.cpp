/*
 * Connects the level filter, which decides whether a line is written, with the spdlog backend,
 * which writes it. Log and the macros ask the filter first; Write then passes the finished text to
 * the category's logger. Changes of the custom output go through one mutex and rebuild the
 * backend's list of sinks.
 */
#include "basictools/log/CLog.h"

#include "basictools/log/CLogImpl.h"
#include "basictools/log/ConsoleSink.h"
#include "basictools/log/LogFormatters.h"
#include "basictools/log/SpdlogWrapper.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace SW = Velmara::SpdlogWrapper;

// Readers load the current filter without a lock. Its predecessor stays in the list here, so a
// thread still reading through the old pointer does not lose it.
void CLog::Impl::PublishFilter(std::unique_ptr<LevelFilter> next)
{
    filter.store(next.get(), std::memory_order_release);
    filters.push_back(std::move(next));
}

CLog::CLog() : mImpl(std::make_unique<Impl>())
{
    // The filter comes first because IsEnabled reads through the published pointer.
    mImpl->PublishFilter(std::make_unique<LevelFilter>());
    mImpl->startTime = SW::CurrentTicks();
    mImpl->backend->SetSinks({std::make_shared<Velmara::ConsoleSink>()});
    // Warnings and errors are flushed at once (see MakeLogger); the rest at least every second, so
    // a crash loses at most the last second.
    mImpl->periodicFlush = std::make_unique<Velmara::PeriodicTask>(
        std::chrono::seconds(1), [backend = mImpl->backend] { backend->Flush(); });
}

CLog::~CLog()
{
    // The custom output is taken out before the last flush, so its owner gets no call from that
    // flush.
    SetCustomOutput(nullptr);
    Flush();
}

bool CLog::IsEnabled(std::string_view category, ELogLevel level) const
{
    return mImpl->Filter().Passes(category, level);
}

void CLog::Write(ELogLevel level, const std::ostringstream& stream, std::string_view category)
{
    SW::Backend::Log(*SW::CachedLogger(*mImpl->backend, category), level, stream.view());
}

void CLog::SetCustomOutput(Output* output)
{
    std::lock_guard<std::mutex> lock(mImpl->customOutputMutex);
    ReplaceCustomOutput(output);
}

void CLog::RemoveCustomOutput(Output* output)
{
    std::lock_guard<std::mutex> lock(mImpl->customOutputMutex);
    // The comparison and the removal happen under the same lock, so an output installed by another
    // thread in between is not removed by mistake.
    if (output != nullptr && mImpl->customReceiver == output)
        ReplaceCustomOutput(nullptr);
}

void CLog::ReplaceCustomOutput(Output* output)
{
    // The old sink is kept alive until the end of the method, where its receiver is cleared.
    std::shared_ptr<Impl::OutputSink> previous = std::move(mImpl->customOutput);
    mImpl->customReceiver = output;
    if (output != nullptr)
        mImpl->customOutput = std::make_shared<Impl::OutputSink>(output);

    SW::Backend& backend = *mImpl->backend;
    // Works on a copy of the list: the custom sink is dropped by its type and the others, such as
    // the console, are kept.
    std::vector<spdlog::sink_ptr> sinks = backend.State()->sinks;
    std::erase_if(sinks, [](const spdlog::sink_ptr& sink) {
        return dynamic_cast<Impl::OutputSink*>(sink.get()) != nullptr;
    });
    if (mImpl->customOutput)
        sinks.push_back(mImpl->customOutput);
    backend.SetSinks(std::move(sinks));
    ConfigureBackend(*mImpl->CurrentSettings(), mImpl->categoryWidth);
    // Lines already on their way (other threads, the asynchronous worker) may still reach the
    // old sink: clearing its receiver makes sure the removed output is not called any more.
    if (previous)
        previous->ClearReceiver();
}

void CLog::SetCategoryLevel(std::string_view category, ELogLevel level)
{
    // The filter answers IsEnabled and the backend keeps levels of its own, so both are told.
    mImpl->Filter().SetCategoryLevel(category, level);
    mImpl->backend->SetCategoryLevel(level, category);
}

void CLog::Flush()
{
    mImpl->backend->Flush();
}

bool CLog::HandleExceptLevel(std::string_view category, std::string_view message)
{
    // Flushing first brings out the lines that led here, even if the exception ends the program.
    Flush();
    if (IsEnabled(category, ELogLevel::except))
        throw std::logic_error(std::string(message));
    return IsEnabled(category, ELogLevel::assertion);
}

void CLog::ConfigureBackend(const Velmara::CLogConfig::Settings& settings, int width)
{
    SW::Backend& backend = *mImpl->backend;
    backend.SetCsvFormat(settings.csvFormat);
    backend.SetOutputColors(settings.outputColors);
    backend.SetNameWidth(width);
    backend.SetAsync(settings.asyncLogging);
    for (const auto& [category, level] : settings.categories)
        backend.SetCategoryLevel(level, category);
}

// With the separators "/\\" the text "src/log/CLog.cpp" gives "CLog.cpp"; a text that ends with a
// separator gives an empty one. The result points into text and is valid only as long as text is.
const char* AfterLastOf(const char* text, const char* separators, std::size_t separatorCount)
{
    const char* after = text;
    for (const char* c = text; *c != '\0'; ++c) {
        // The count bounds the search, so the separators need no terminating null.
        if (std::find(separators, separators + separatorCount, *c) != separators + separatorCount)
            after = c + 1;
    }
    return after;
}

namespace Velmara {

// This and the three functions below take finished strings; the level is tested inside Log.
void LogInfo(const std::string& category, const std::string& message)
{
    CLog::GetInstance()->Log(ELogLevel::info, category, message);
}

void LogNotice(const std::string& category, const std::string& message)
{
    CLog::GetInstance()->Log(ELogLevel::notice, category, message);
}

void LogWarning(const std::string& category, const std::string& message)
{
    CLog::GetInstance()->Log(ELogLevel::warning, category, message);
}

void LogError(const std::string& category, const std::string& message)
{
    CLog::GetInstance()->Log(ELogLevel::error, category, message);
}

}  // namespace Velmara
