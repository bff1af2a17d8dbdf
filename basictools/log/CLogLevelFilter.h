#pragma once

#include "basictools/log/CLog.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The facade's filter: a message passes when output is enabled (log-in-release, or a log file
// is open) and its level is not below its category's threshold (or the default threshold).
// Readers never lock: the category map is immutable once published and every map published
// stays alive as long as the filter.
class CLog::LevelFilter {
public:
    using CategoryMap = std::map<std::string, ELogLevel, std::less<>>;

    // The closed filter: lets nothing through.
    LevelFilter();
    LevelFilter(CategoryMap categories, ELogLevel defaultThreshold, bool enabledInRelease);
    LevelFilter(const LevelFilter&) = delete;
    LevelFilter& operator=(const LevelFilter&) = delete;

    bool Passes(std::string_view category, ELogLevel level) const
    {
        if (!mEnabledInRelease && !mFileOutputActive.load(std::memory_order_relaxed))
            return false;
        const CategoryMap& categories = *mCategories.load(std::memory_order_acquire);
        const auto found = categories.find(category);
        const ELogLevel threshold = found == categories.end() ? mDefaultThreshold : found->second;
        return static_cast<int>(level) >= static_cast<int>(threshold);
    }

    void SetCategoryLevel(std::string_view category, ELogLevel level);
    void SetFileOutputActive(bool active);

private:
    const CategoryMap* Publish(CategoryMap categories);

    std::atomic<const CategoryMap*> mCategories{nullptr};
    std::vector<std::unique_ptr<const CategoryMap>> mPublishedMaps;
    std::mutex mWriteMutex;
    ELogLevel mDefaultThreshold;
    bool mEnabledInRelease;
    std::atomic<bool> mFileOutputActive{false};
};
