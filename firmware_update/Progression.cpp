/*
 * Turns the status reports of a running update into one overall figure and passes it to listeners.
 * Packages are added first, with their weights and phase shares; one is then selected, and
 * SetStatus applies a phase and its fraction to that one. All state sits behind one mutex:
 * SetStatus stores, recomputes and fills a Snapshot while holding it, then calls the listeners
 * from that copy after releasing it.
 */
#include "firmware_update/Progression.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace Velmara::FwUpdate {

namespace {

constexpr const char* kUpdateCategory = "usb.update";
constexpr const char* ProgressionCategory = "usb.update.progression";

}  // namespace

// What Notify hands out, copied under the lock, so that listeners get one consistent state even if
// another thread calls SetStatus or Reset meanwhile.
struct Progression::Snapshot {
    std::vector<Listener*> listeners;
    UpdateStatus status = UpdateStatus::Unknown;
    std::uint32_t index = 0;
    PackageEntry package;
    std::size_t count = 0;
    float fraction = 0;
    float overall = 0;
};

const char* UpdateStatusName(UpdateStatus status)
{
    // The order must follow the enumerator values, since the status indexes the array directly.
    // Any value outside 0 to 5, a negative one included, ends at the last name.
    static constexpr std::array<const char*, 6> names = {
        "Checking", "Uploading", "Installing", "Installing without details", "Done", "Unknown status"};
    const auto index = static_cast<std::size_t>(status);
    return index < names.size() ? names[index] : names.back();
}

void Progression::SetOutputMode(int mode)
{
    std::lock_guard lock(mMutex);
    mOutputMode = mode;
}

void Progression::Log()
{
    std::unique_lock lock(mMutex);
    const UpdateStatus status = mStatus;
    const float fraction = mFraction;
    const int mode = mOutputMode;
    // Output comes after the unlock, so a slow stream does not hold up SetStatus or the readers.
    lock.unlock();
    if (mode == 1)
        std::cout << "Status: " << UpdateStatusName(status) << ", Progression:" << fraction << std::endl;
    else
        LOG_NOTICE(ProgressionCategory, "Status: ", UpdateStatusName(status), ", Progression: ", fraction);
}

void Progression::SetStatus(float fraction, UpdateStatus status)
{
    Snapshot snapshot;
    {
        std::lock_guard lock(mMutex);
        if (fraction == mFraction && status == mStatus)
            return;
        mFraction = fraction;
        mStatus = status;
        // The new values stay stored even without a weighted package, so Status and Fraction still
        // answer; there is just no overall to compute.
        if (mTotalWeight == 0 || mCurrentIndex >= mPackages.size())
            return;
        LOG_NOTICE(ProgressionCategory, "Status: ", UpdateStatusName(status),
                   ", Progression: ", fraction * 100, "%");
        if (!Recompute(snapshot))
            return;
    }
    // The mutex is not recursive: a listener that asks for Overall or Status would deadlock if
    // this ran inside the block.
    Notify(snapshot);
}

void Progression::SetStatusQuietly(float fraction, UpdateStatus status)
{
    std::lock_guard lock(mMutex);
    mFraction = fraction;
    mStatus = status;
}

void Progression::AddPackage(const PackageEntry& entry)
{
    std::lock_guard lock(mMutex);
    mPackages.push_back(entry);
    mTotalWeight += entry.weight;
    if (entry.name.empty())
        return;
    // A package of weight 0 may come first: its share of a zero total is 0.
    const double share = mTotalWeight == 0 ? 0.0 : static_cast<double>(entry.weight) * 100 / mTotalWeight;
    // The share counts only the packages added so far: weights 1 and then 3 are logged as 100 and
    // 75.
    LOG_NOTICE(kUpdateCategory, "Package #", mPackages.size(), ", name:", entry.name, ", weight:", share,
               ", check:", entry.check * 100, "%, upload:", entry.upload * 100,
               "%, install:", entry.install * 100, "%");
}

void Progression::SelectPackage(std::uint32_t index)
{
    std::lock_guard lock(mMutex);
    if (index >= mPackages.size())
        return;
    LOG_NOTICE(kUpdateCategory, "Package #", index + 1, "/", mPackages.size(), " : ", mPackages[index].name);
    mCurrentIndex = index;
    // Rebuilt from zero, so packages may be selected in any order; with weights 1, 3 and 4, index
    // 2 gives 4.
    mCumulativeWeight = 0;
    for (std::uint32_t i = 0; i < index; ++i)
        mCumulativeWeight += mPackages[i].weight;
}

// Listeners and the output mode survive a reset.
void Progression::Reset()
{
    std::lock_guard lock(mMutex);
    mPackages.clear();
    mCurrentIndex = 0;
    mStatus = UpdateStatus::Unknown;
    mFraction = 0;
    mTotalWeight = 0;
    mCumulativeWeight = 0;
    mOverall = 0;
}

// Expects mMutex to be held. Each phase counts the package's earlier phases as complete and adds
// its own share times the fraction, on top of the weights before the package. With weights 1 and 3
// and the second package half installed at an install share of 1, that is (1 + 3 * 0.5) / 4 =
// 0.625.
bool Progression::Recompute(Snapshot& snapshot)
{
    if (mTotalWeight == 0 || mCurrentIndex >= mPackages.size())
        return false;
    const PackageEntry& package = mPackages[mCurrentIndex];
    const auto w = static_cast<float>(package.weight);
    const auto c = static_cast<float>(mCumulativeWeight);
    const float f = mFraction;
    float done = 0;
    bool known = true;
    switch (mStatus) {
        case UpdateStatus::Checking:
            done = w * f * package.check + c;
            break;
        case UpdateStatus::Uploading:
            done = w * package.check + c + w * f * package.upload;
            break;
        case UpdateStatus::Installing:
        case UpdateStatus::InstallingWithoutDetails:
            done = (package.upload + package.check) * w + c + w * f * package.install;
            break;
        case UpdateStatus::Done:
            done = w + c;
            break;
        default:
            // The last overall stays in place, so the figure does not fall back between two
            // packages.
            known = false;
    }
    if (known)
        mOverall = std::min(1.0f, done / static_cast<float>(mTotalWeight));
    snapshot = {mListeners, mStatus, mCurrentIndex, package, mPackages.size(), mFraction, mOverall};
    return true;
}

void Progression::Notify(const Snapshot& snapshot)
{
    for (Listener* listener : snapshot.listeners)
        listener->OnProgress(snapshot.status, snapshot.index, snapshot.package, snapshot.count,
                             snapshot.fraction, snapshot.overall);
}

// Expects mMutex to be held; locking here again would deadlock. Upload 0.01, install 0.99 and
// fraction 0.5 while installing give 0.505. Checking and InstallingWithoutDetails end in NoFigure,
// which lies above the range of real shares.
float Progression::PackageProgressLocked() const
{
    if (mCurrentIndex >= mPackages.size())
        return NoFigure;
    const PackageEntry& package = mPackages[mCurrentIndex];
    switch (mStatus) {
        case UpdateStatus::Uploading:
            return package.upload * mFraction;
        case UpdateStatus::Installing:
            return package.install * mFraction + package.upload;
        case UpdateStatus::Done:
            return 1.0f;
        default:
            return NoFigure;
    }
}

float Progression::PackageProgress() const
{
    std::lock_guard lock(mMutex);
    return PackageProgressLocked();
}

float Progression::Overall() const
{
    std::lock_guard lock(mMutex);
    return mOverall;
}

UpdateStatus Progression::Status() const
{
    std::lock_guard lock(mMutex);
    return mStatus;
}

float Progression::Fraction() const
{
    std::lock_guard lock(mMutex);
    return mFraction;
}

std::size_t Progression::PackageCount() const
{
    std::lock_guard lock(mMutex);
    return mPackages.size();
}

void Progression::AddListener(Listener* listener)
{
    std::lock_guard lock(mMutex);
    mListeners.push_back(listener);
}

void Progression::RemoveListener(Listener* listener)
{
    std::lock_guard lock(mMutex);
    // Drops each entry equal to the pointer, so a listener added twice is gone after one call; an
    // unknown pointer changes nothing.
    std::erase(mListeners, listener);
}

}  // namespace Velmara::FwUpdate
