#pragma once

#include "basictools/log/CLog.h"
#include "basictools/log/CLogConfig.h"
#include "basictools/log/CLogConsoleGuard.h"
#include "basictools/log/CLogLevelFilter.h"
#include "basictools/log/CustomOutputSink.h"
#include "basictools/log/SharedSnapshot.h"
#include "basictools/log/SpdlogWrapper.h"
#include "basictools/threads/PeriodicTask.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct CLog::Impl {
    using Settings = Velmara::CLogConfig::Settings;
    using OutputSink = Velmara::CustomOutputSink<std::mutex>;

    LevelFilter& Filter() const { return *filter.load(std::memory_order_acquire); }
    void PublishFilter(std::unique_ptr<LevelFilter> next);
    std::shared_ptr<const Settings> CurrentSettings() const { return settings.Load(); }
    void PublishSettings(Settings next) { settings.Store(std::make_shared<const Settings>(std::move(next))); }

    // Kept here so that the back end outlives the facade, also during program exit.
    std::shared_ptr<Velmara::SpdlogWrapper::Backend> backend = Velmara::SpdlogWrapper::SharedBackend();
    std::uint8_t categoryWidth = 11;
    // Readers use the current filter without a lock; filters replaced by InitLog stay alive.
    std::atomic<LevelFilter*> filter{nullptr};
    std::vector<std::unique_ptr<LevelFilter>> filters;
    ConsoleGuard console;
    Velmara::SharedSnapshot<Settings> settings{std::make_shared<const Settings>()};
    std::int64_t startTime = 0;
    std::mutex customOutputMutex;
    std::shared_ptr<OutputSink> customOutput;
    Output* customReceiver = nullptr;  // what customOutput hands the lines to
    // Last member: stopped first, while the back end it flushes is still there.
    std::unique_ptr<Velmara::PeriodicTask> periodicFlush;
};
