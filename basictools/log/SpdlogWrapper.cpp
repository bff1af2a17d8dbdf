/*
 * Routes log messages from per-category loggers to a replaceable set of sinks. Settings, sinks and
 * loggers live together in a BackendState snapshot; a change copies it, edits the copy and
 * publishes it by compare-and-swap, so a reader sees either the old state or the new one. All
 * loggers share one FanoutSink, which looks up the current sinks for each message, so replacing
 * sinks needs no change to the loggers. Format changes reach the sinks afterwards as newly built
 * formatters. Callers obtain loggers through CachedLogger, which falls back on GetLogger.
 */
#include "basictools/log/SpdlogWrapper.h"

#include "basictools/log/ConsoleSink.h"
#include "basictools/log/LogFormatters.h"

#include <spdlog/async_logger.h>
#include <spdlog/details/thread_pool.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

namespace Velmara::SpdlogWrapper {

namespace {

constexpr std::size_t kWorkerQueueSize = 8192;

// Makes a new formatter per call, because a sink takes ownership of the one it is given.
std::unique_ptr<spdlog::formatter> FormatterOf(const BackendState& state)
{
    return MakeFormatter(state.startTime, state.csvFormat, state.categoryWidth, state.outputColors);
}

// Back-off between failed compare-and-swap attempts: yield four times, then sleep 1, 2, 4 ...
// microseconds, at most 1024.
void BackOff(int failedAttempts)
{
    if (failedAttempts < 5) {
        std::this_thread::yield();
        return;
    }
    const int exponent = std::min(failedAttempts - 5, 10);
    std::this_thread::sleep_for(std::chrono::microseconds(1 << exponent));
}

}  // namespace

// The only sink of every logger: forwards each message to the back end's current sinks, each
// of which formats it with its own formatter.
class FanoutSink final : public spdlog::sinks::sink {
public:
    // Only stores the reference, which matters because the Backend constructor creates this sink
    // while the Backend itself is still under construction.
    explicit FanoutSink(Backend& backend) : mBackend(backend) {}

    void log(const spdlog::details::log_msg& msg) override
    {
        ForEachSink([&msg](spdlog::sinks::sink& sink) {
            // A logger checks the level of its direct sinks, here the fan-out alone, so the levels
            // of the sinks behind it have to be checked at this point.
            if (sink.should_log(msg.level))
                sink.log(msg);
        });
    }

    void flush() override
    {
        ForEachSink([](spdlog::sinks::sink& sink) { sink.flush(); });
    }

    // Lines are formatted by the sinks behind the fan-out.
    void set_pattern(const std::string&) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter>) override {}

private:
    // Every sink gets the call even when an earlier one fails; the first failure is then
    // passed on to the logger's error handler.
    template <typename Action>
    void ForEachSink(Action action)
    {
        // Holding the snapshot keeps its sinks alive for the whole loop, even if SetSinks replaces
        // them meanwhile.
        const std::shared_ptr<const BackendState> state = mBackend.State();
        std::exception_ptr failure;
        auto call = [&](spdlog::sinks::sink& sink) {
            try {
                action(sink);
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        };
        // The fallback console serves until SetSinks is called, and again if it is called with an
        // empty list.
        if (state->sinksSet && !state->sinks.empty()) {
            for (const spdlog::sink_ptr& sink : state->sinks)
                call(*sink);
        } else {
            call(*mBackend.mFallbackConsole);
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    Backend& mBackend;
};

// spdlog has fewer levels than ELogLevel: notice merges into info, and except and assertion merge
// into critical.
spdlog::level::level_enum ToSpdlogLevel(ELogLevel level)
{
    switch (level) {
        case ELogLevel::debug:
            return spdlog::level::debug;
        case ELogLevel::info:
        case ELogLevel::notice:
            return spdlog::level::info;
        case ELogLevel::warning:
            return spdlog::level::warn;
        case ELogLevel::error:
            return spdlog::level::err;
        case ELogLevel::except:
        case ELogLevel::assertion:
            return spdlog::level::critical;
    }
    // Reached only by a value outside the listed enumerators, for example one produced by a cast.
    return spdlog::level::info;
}

namespace {

std::shared_ptr<const BackendState> InitialState()
{
    auto state = std::make_shared<BackendState>();
    state->startTime = CurrentTicks();
    return state;
}

}  // namespace

Backend::Backend()
    : mState(InitialState()),
      mFanout(std::make_shared<FanoutSink>(*this)),
      mFallbackConsole(std::make_shared<ConsoleSink>())
{
    // The fallback console needs a formatter from the start, as it may receive messages before any
    // setting has been changed.
    mFallbackConsole->set_formatter(FormatterOf(*mState.Load()));
}

Backend::~Backend()
{
    // Drains the queue of asynchronous loggers and joins the worker while the sinks still exist.
    mWorkerPool.reset();
}

std::shared_ptr<const BackendState> Backend::State() const
{
    return mState.Load();
}

// On a lost race the change is run again on a copy of the newer snapshot. It may therefore run
// several times, so it must edit nothing but its argument and must not use up what it captured.
// The published snapshot is returned so that the caller can act on exactly that state.
std::shared_ptr<const BackendState> Backend::Update(const Change& change)
{
    for (int failedAttempts = 1;; ++failedAttempts) {
        std::shared_ptr<const BackendState> current = State();
        auto next = std::make_shared<BackendState>(*current);
        change(*next);
        if (mState.CompareExchange(current, next))
            return next;
        BackOff(failedAttempts);
    }
}

// The fallback console is included although it may be idle, so that it has the current format when
// the sinks are emptied later.
void Backend::RebuildFormatters(const BackendState& state)
{
    for (const spdlog::sink_ptr& sink : state.sinks)
        sink->set_formatter(FormatterOf(state));
    mFallbackConsole->set_formatter(FormatterOf(state));
}

void Backend::SetSinks(std::vector<spdlog::sink_ptr> sinks)
{
    auto state = Update([&sinks](BackendState& next) {
        // Copied and not moved, since a retry of the change needs the list again.
        next.sinks = sinks;
        next.sinksSet = true;
    });
    RebuildFormatters(*state);
}

std::shared_ptr<spdlog::logger> Backend::MakeLogger(const BackendState& state, std::string_view category)
{
    std::shared_ptr<spdlog::logger> logger;
    if (state.async && mWorkerPool) {
        // async_logger holds the pool only weakly, so mWorkerPool has to keep it alive. When the
        // queue is full, the oldest waiting message is dropped and the logging thread does not
        // block.
        logger = std::make_shared<spdlog::async_logger>(std::string(category), mFanout, mWorkerPool,
                                                        spdlog::async_overflow_policy::overrun_oldest);
    } else {
        logger = std::make_shared<spdlog::logger>(std::string(category), mFanout);
    }
    const auto level = state.categoryLevels.find(category);
    // A category without a configured level lets debug and everything above it through.
    logger->set_level(level == state.categoryLevels.end() ? spdlog::level::debug
                                                          : ToSpdlogLevel(level->second));
    // Messages from warning upwards are flushed at once; lower ones wait for the sinks' own
    // flushing or for Flush.
    logger->flush_on(spdlog::level::warn);
    return logger;
}

// Finds the category's logger or publishes a new one. If another thread publishes the same
// category first, the exchange fails, and the next round finds and returns that thread's logger,
// so both callers share one. The raw pointer stays usable because the snapshot changes made here
// carry existing loggers over.
spdlog::logger* Backend::GetLogger(std::string_view category)
{
    std::shared_ptr<spdlog::logger> made;
    for (int failedAttempts = 1;; ++failedAttempts) {
        std::shared_ptr<const BackendState> current = State();
        if (const auto found = current->loggers.find(category); found != current->loggers.end())
            return found->second.get();
        // Made once per call and kept across retries.
        if (!made)
            made = MakeLogger(*current, category);
        auto next = std::make_shared<BackendState>(*current);
        next->loggers.emplace(std::string(category), made);
        if (mState.CompareExchange(current, std::move(next)))
            return made.get();
        BackOff(failedAttempts);
    }
}

void Backend::Log(spdlog::logger& logger, ELogLevel level, std::string_view text)
{
    logger.log(ToSpdlogLevel(level), spdlog::string_view_t(text.data(), text.size()));
}

void Backend::SetCategoryLevel(ELogLevel level, std::string_view category)
{
    // The stored level serves loggers made later; one that already exists is updated in place
    // below, so pointers handed out earlier follow the change.
    auto state = Update(
        [&](BackendState& next) { next.categoryLevels.insert_or_assign(std::string(category), level); });
    if (const auto found = state->loggers.find(category); found != state->loggers.end())
        found->second->set_level(ToSpdlogLevel(level));
}

void Backend::SetCsvFormat(bool csvFormat)
{
    // An unchanged value returns early, which saves a snapshot copy and a new formatter for every
    // sink.
    if (State()->csvFormat == csvFormat)
        return;
    RebuildFormatters(*Update([csvFormat](BackendState& next) { next.csvFormat = csvFormat; }));
}

void Backend::SetNameWidth(int width)
{
    if (State()->categoryWidth == width)
        return;
    RebuildFormatters(*Update([width](BackendState& next) { next.categoryWidth = width; }));
}

void Backend::SetOutputColors(bool outputColors)
{
    if (State()->outputColors == outputColors)
        return;
    RebuildFormatters(*Update([outputColors](BackendState& next) { next.outputColors = outputColors; }));
}

// Affects loggers made from now on; existing ones keep the kind they were created with. The pool
// is created before the flag is published, so whoever reads the flag set by this call finds the
// pool ready. Switching back leaves the pool in place for the asynchronous loggers that still use
// it.
void Backend::SetAsync(bool async)
{
    if (async) {
        std::call_once(mWorkerPoolMade, [this] {
            // A single worker takes messages from the queue in order, so they are written in the
            // order they were queued.
            mWorkerPool = std::make_shared<spdlog::details::thread_pool>(
                kWorkerQueueSize, 1, [] {}, [] {});
        });
    }
    Update([async](BackendState& next) { next.async = async; });
}

void Backend::Flush()
{
    // The snapshot is held for the whole loop: a range over State()->loggers would outlive it.
    const std::shared_ptr<const BackendState> state = State();
    for (const auto& [category, logger] : state->loggers)
        logger->flush();
}

// Initialisation of the static is thread-safe. A caller that keeps the returned pointer shares
// ownership and so keeps the Backend alive even after the static is destroyed.
std::shared_ptr<Backend> SharedBackend()
{
    static const std::shared_ptr<Backend> backend = std::make_shared<Backend>();
    return backend;
}

Backend& GetBackend()
{
    return *SharedBackend();
}

// After a thread's first request for a category, later ones are answered from its own map without
// taking the snapshot's mutex. Caching the bare pointer relies on loggers staying in the Backend's
// map, and level changes still arrive because they are made on the logger itself.
spdlog::logger* CachedLogger(Backend& backend, std::string_view category)
{
    // Initial-exec: in the static TLS block, also where the HTTP API's dlopen'ed plug-in carries this code.
    [[gnu::tls_model("initial-exec")]] thread_local StringMap<spdlog::logger*> cache;
    if (const auto found = cache.find(category); found != cache.end())
        return found->second;
    spdlog::logger* logger = backend.GetLogger(category);
    cache.emplace(std::string(category), logger);
    return logger;
}

}  // namespace Velmara::SpdlogWrapper
