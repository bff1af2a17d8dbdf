#pragma once

#include "UpdateManager/src/HttpClient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::UpdateManager {

// One file to download.
struct DownloadRequest {
    std::string mUrl;
    std::string mFilePath;
    // MD5 digest of the file, 32 hexadecimal digits: required, a request without one is refused.
    std::string mExpectedChecksum;
    std::int64_t mExpectedSize = 0;
    // Bytes the caller believes to be on disk already.
    std::int64_t mStartingPosition = 0;
    // The component the file belongs to, matched against the skipped hashes.
    std::string mHash;
};

enum class DownloadStatus : std::int32_t {
    Idle = 0,
    InProgress = 1,
    Interrupted = 2,
    Paused = 3,
    Done = 4,
    Failed = 5,
};

// What a download shows of itself while it runs.
struct DownloadProgress {
    std::int64_t bytes = 0;     // of the current file on disk
    std::int64_t expected = 0;  // final size of the current file; 0 or less while unknown
    double fraction = 0;        // of the current file, 0..1
};

// Downloads one file (single mode) or a list of files in order, on a task of its own. A partly
// downloaded file resumes from 32768 bytes before its end; a file whose size on disk differs from
// what the caller believes starts again from 0. A finished file must have the size the server
// announced and the MD5 digest expected, else it is deleted; a resumed one is then fetched once more
// from 0. Only https addresses are fetched. A write that fails (a full disk) or a body longer than
// the size announced (the request's, else the server's) stops the transfer at once: the download
// fails, its partial file is removed and Failure() says why.
class BackgroundDownloader {
public:
    static constexpr std::int64_t ResumeOverlap = 32768;
    static constexpr const char* DiskFullFailure = "The disk is full: the download was stopped.";
    static constexpr const char* TooLongFailure = "The download is longer than announced: it was stopped.";

    BackgroundDownloader();
    ~BackgroundDownloader();
    BackgroundDownloader(const BackgroundDownloader&) = delete;
    BackgroundDownloader& operator=(const BackgroundDownloader&) = delete;

    // Stops a running transfer and starts one for the request (single) or for the list (not single).
    void StartDownload(const DownloadRequest& request, bool single);
    // Prepares the list, leaving out the skipped hashes, and starts it; not while a task runs.
    void StartDownloadList(const std::vector<DownloadRequest>& requests);
    // Asks the transfer to pause at its next read, without waiting.
    void RequestPause();
    // Asks for a pause, waits until the task has ended and forgets the skipped hashes.
    void Stop();
    // Waits until the task has ended by itself (an exception that escaped it is raised here).
    void Wait();

    DownloadStatus Status() const { return mStatus.load(); }
    // The current file's fraction, 0..1.
    double Progress() const { return mProgress.load(std::memory_order_acquire); }
    // The whole download's fraction, 0..1: the current file's for a single download; for a list the
    // expected sizes of the files done and the current file's part, over the list's total. Neither
    // figure goes back while a download runs (a transfer that starts again from 0 holds it).
    double OverallProgress() const { return mOverall.load(std::memory_order_acquire); }
    DownloadProgress CurrentProgress() const;
    // Called on the download's task after every piece written (and at its end).
    void SetProgressListener(std::function<void(const DownloadProgress&)> listener);

    // Read once the task has ended.
    std::int64_t Size() const { return mSize; }
    std::int64_t TotalLength() const { return mTotalLenght; }
    std::int32_t Index() const { return mIndex.load(); }
    std::int64_t TotalSize() const { return mTotalSize; }
    const std::vector<DownloadRequest>& Messages() const { return mMessages; }
    const std::string& Checksum() const { return mChecksum; }
    const std::vector<std::string>& Checksums() const { return mChecksums; }
    const std::string& Extension() const { return mExtension; }
    // Why the last download stopped before its end: DiskFullFailure, TooLongFailure or empty.
    const std::string& Failure() const { return mFailure; }
    const std::vector<std::string>& Extensions() const { return mExtensions; }
    // Hashes of components whose files the next list leaves out.
    void AddSkippedHash(std::string hash) { mSkippedHashes.push_back(std::move(hash)); }

private:
    void Download(const DownloadRequest& request);
    void Transfer(const DownloadRequest& request, const std::string& path,
                  std::chrono::steady_clock::time_point started);
    void StopOnFailedWrite(const std::string& path);
    void StopPastAnnouncedSize(const std::string& path, std::int64_t announced);
    void RemovePartialFile(const std::string& path);
    DownloadStatus VerifyDownload(const DownloadRequest& request, std::int32_t index,
                                  const std::string& path);
    // Raises the current file's fraction (clamped to 0..1) and the overall one.
    void SetProgress(double value);
    // The figures at the start of a download.
    void ResetProgress(double value);
    void SetStatus(DownloadStatus status) { mStatus.exchange(status); }
    void Notify();
    // Interrupted once more than ResumeOverlap bytes are on disk, else Failed.
    DownloadStatus StoppedEarly() const;

    std::future<void> mTask;
    std::atomic<std::int32_t> mKeepRunning{0};
    std::atomic<double> mProgress{0};
    std::atomic<double> mOverall{0};
    std::atomic<DownloadStatus> mStatus{DownloadStatus::Idle};
    HttpClient mClient;
    std::atomic<std::int64_t> mSize{0};
    std::atomic<std::int64_t> mTotalLenght{0};
    std::string mChecksum;
    std::vector<std::string> mChecksums;
    std::string mExtension;
    std::vector<std::string> mExtensions;
    std::string mFailure;
    std::vector<DownloadRequest> mMessages;
    std::atomic<std::int32_t> mIndex{-1};
    std::int64_t mTotalSize = 0;
    std::vector<std::string> mSkippedHashes;
    std::mutex mListenerMutex;
    std::function<void(const DownloadProgress&)> mListener;
};

}  // namespace Velmara::UpdateManager
