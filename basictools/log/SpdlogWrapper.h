#pragma once

#include "basictools/log/CLog.h"
#include "basictools/log/SharedSnapshot.h"

#include <spdlog/common.h>
#include <spdlog/logger.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace spdlog::details {
class thread_pool;
}

namespace Velmara::SpdlogWrapper {

spdlog::level::level_enum ToSpdlogLevel(ELogLevel level);

// Hash that lets string maps be searched with a string_view.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept
    {
        return std::hash<std::string_view>{}(text);
    }
};

template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

// One immutable snapshot of the back end; every change publishes a modified copy.
struct BackendState {
    std::vector<spdlog::sink_ptr> sinks;
    StringMap<std::shared_ptr<spdlog::logger>> loggers;
    StringMap<ELogLevel> categoryLevels;
    std::int64_t startTime = 0;
    bool csvFormat = false;
    bool outputColors = false;
    int categoryWidth = 12;
    bool sinksSet = false;
    bool async = false;
};

class FanoutSink;

// The process-wide back end: one named spdlog logger per category. Every logger writes through
// one fan-out sink that always reaches the current sink list, so replacing the outputs also
// reaches loggers made earlier.
class Backend {
public:
    Backend();
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    std::shared_ptr<const BackendState> State() const;

    void SetSinks(std::vector<spdlog::sink_ptr> sinks);
    spdlog::logger* GetLogger(std::string_view category);
    static void Log(spdlog::logger& logger, ELogLevel level, std::string_view text);
    void SetCategoryLevel(ELogLevel level, std::string_view category);
    void SetCsvFormat(bool csvFormat);
    void SetNameWidth(int width);
    void SetOutputColors(bool outputColors);
    // Asynchronous loggers share one worker, made on the first SetAsync(true) and kept for the
    // back end's life, so loggers made earlier never lose their worker.
    void SetAsync(bool async);
    void Flush();

private:
    friend class FanoutSink;

    using Change = std::function<void(BackendState&)>;
    std::shared_ptr<const BackendState> Update(const Change& change);
    void RebuildFormatters(const BackendState& state);
    std::shared_ptr<spdlog::logger> MakeLogger(const BackendState& state, std::string_view category);

    SharedSnapshot<BackendState> mState;
    std::shared_ptr<FanoutSink> mFanout;
    spdlog::sink_ptr mFallbackConsole;
    std::once_flag mWorkerPoolMade;
    std::shared_ptr<spdlog::details::thread_pool> mWorkerPool;
};

// The back end, made on first use. Holders of the shared pointer (the facade) keep it alive
// past the end of the static one during program exit.
std::shared_ptr<Backend> SharedBackend();
Backend& GetBackend();

// The category's logger through the calling thread's cache; only a miss reaches the back end.
spdlog::logger* CachedLogger(Backend& backend, std::string_view category);

}  // namespace Velmara::SpdlogWrapper
