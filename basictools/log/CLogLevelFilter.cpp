/*
 * Keeps category levels in constant maps behind an atomic pointer: a change copies the current
 * map, edits the copy and publishes it with release order.
 */
#include "basictools/log/CLogLevelFilter.h"

CLog::LevelFilter::LevelFilter() : LevelFilter({}, ELogLevel::warning, false) {}

CLog::LevelFilter::LevelFilter(CategoryMap categories, ELogLevel defaultThreshold, bool enabledInRelease)
    : mDefaultThreshold(defaultThreshold), mEnabledInRelease(enabledInRelease)
{
    std::lock_guard<std::mutex> lock(mWriteMutex);
    mCategories.store(Publish(std::move(categories)), std::memory_order_release);
}

// Call with mWriteMutex held. Replaced maps stay in the list, so pointers loaded earlier remain
// valid.
const CLog::LevelFilter::CategoryMap* CLog::LevelFilter::Publish(CategoryMap categories)
{
    mPublishedMaps.push_back(std::make_unique<const CategoryMap>(std::move(categories)));
    return mPublishedMaps.back().get();
}

void CLog::LevelFilter::SetCategoryLevel(std::string_view category, ELogLevel level)
{
    std::lock_guard<std::mutex> lock(mWriteMutex);
    // Copied under the lock, so that concurrent changes don't overwrite each other.
    CategoryMap next = *mCategories.load(std::memory_order_acquire);
    next.insert_or_assign(std::string(category), level);
    mCategories.store(Publish(std::move(next)), std::memory_order_release);
}

void CLog::LevelFilter::SetFileOutputActive(bool active)
{
    mFileOutputActive.store(active, std::memory_order_relaxed);
}
