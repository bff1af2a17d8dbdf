#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::FwUpdate {

enum class UpdateStatus : std::int32_t {
    Checking = 0,
    Uploading = 1,
    Installing = 2,
    InstallingWithoutDetails = 3,
    Done = 4,
    Unknown = 5,
};

const char* UpdateStatusName(UpdateStatus status);

// One image of an update: its share of the whole and the split of its work into three phases
// (the shares add up to 1).
struct PackageEntry {
    std::string name;
    std::uint64_t weight = 0;
    float check = 0;
    float upload = 0;
    float install = 0;
};

// The progress of a firmware update over its packages. The update thread writes it; any thread
// may read it (everything is under one lock; listeners are called outside it).
class Progression {
public:
    // Package progress when there is no figure to show.
    static constexpr float NoFigure = 2.0f;

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnProgress(UpdateStatus status, std::uint32_t index, const PackageEntry& package,
                                std::size_t packageCount, float fraction, float overall) = 0;
    };

    virtual ~Progression() = default;
    // 1: Log writes to standard output; anything else: to the log.
    virtual void SetOutputMode(int mode);
    virtual void Log();

    void SetStatus(float fraction, UpdateStatus status);
    // Sets status and fraction without logging or recomputing (moving to the next package).
    void SetStatusQuietly(float fraction, UpdateStatus status);
    void AddPackage(const PackageEntry& entry);
    // The index must be below the number of packages.
    void SelectPackage(std::uint32_t index);
    void Reset();

    // The current package's progress from its shares, or NoFigure.
    float PackageProgress() const;
    float Overall() const;
    UpdateStatus Status() const;
    float Fraction() const;
    std::size_t PackageCount() const;

    // Listeners are not owned; remove one before it goes.
    void AddListener(Listener* listener);
    void RemoveListener(Listener* listener);

private:
    struct Snapshot;
    // Recomputes the overall progress under the lock; the caller tells the listeners.
    bool Recompute(Snapshot& snapshot);
    void Notify(const Snapshot& snapshot);
    float PackageProgressLocked() const;

    mutable std::mutex mMutex;
    std::vector<Listener*> mListeners;
    int mOutputMode = 0;
    std::vector<PackageEntry> mPackages;
    std::uint32_t mCurrentIndex = 0;
    UpdateStatus mStatus = UpdateStatus::Unknown;
    float mFraction = 0;
    std::uint64_t mTotalWeight = 0;
    std::uint64_t mCumulativeWeight = 0;
    float mOverall = 0;
};

}  // namespace Velmara::FwUpdate
