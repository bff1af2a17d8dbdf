#include "UpdateManager/src/BackgroundDownloader.h"

#include "basictools/files/FileDigest.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDownloadCategory = "download";

bool IsHttpsOrSchemeless(const std::string& url)
{
    if (url.find("://") == std::string::npos)
        return true;
    std::string scheme = url.substr(0, url.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "https";
}

}  // namespace

BackgroundDownloader::BackgroundDownloader() = default;

BackgroundDownloader::~BackgroundDownloader()
{
    try {
        Stop();
    } catch (const std::exception& error) {
        LOG_ERROR(kDownloadCategory, "The download task ended with an error: ", error.what());
    }
}

void BackgroundDownloader::SetProgress(double value)
{
    const double file = std::max(Progress(), std::clamp(value, 0.0, 1.0));
    double overall = file;
    const std::int32_t index = mIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < mMessages.size() && mTotalSize > 0) {
        double done = 0;
        for (std::int32_t i = 0; i < index; ++i)
            done += static_cast<double>(mMessages[static_cast<std::size_t>(i)].mExpectedSize);
        done += static_cast<double>(mMessages[static_cast<std::size_t>(index)].mExpectedSize) * file;
        overall = std::min(1.0, done / static_cast<double>(mTotalSize));
    }
    mProgress.store(file, std::memory_order_release);
    mOverall.store(std::max(OverallProgress(), overall), std::memory_order_seq_cst);
}

void BackgroundDownloader::ResetProgress(double value)
{
    mProgress.store(0, std::memory_order_release);
    mOverall.store(0, std::memory_order_release);
    SetProgress(value);
}

DownloadProgress BackgroundDownloader::CurrentProgress() const
{
    return {mSize.load(), mTotalLenght.load(), Progress()};
}

void BackgroundDownloader::SetProgressListener(std::function<void(const DownloadProgress&)> listener)
{
    std::lock_guard lock(mListenerMutex);
    mListener = std::move(listener);
}

void BackgroundDownloader::Notify()
{
    std::lock_guard lock(mListenerMutex);
    if (mListener)
        mListener(CurrentProgress());
}

DownloadStatus BackgroundDownloader::StoppedEarly() const
{
    return mSize > ResumeOverlap ? DownloadStatus::Interrupted : DownloadStatus::Failed;
}

void BackgroundDownloader::RequestPause()
{
    mKeepRunning.exchange(0);
}

void BackgroundDownloader::Stop()
{
    mKeepRunning.exchange(0);
    Wait();
    mSkippedHashes.clear();
}

void BackgroundDownloader::Wait()
{
    if (mTask.valid())
        mTask.get();
}

void BackgroundDownloader::StartDownload(const DownloadRequest& request, bool single)
{
    Stop();
    if (single)
        mIndex = -1;
    DownloadRequest copy = request;
    std::error_code error;
    if (fs::exists(copy.mFilePath, error)) {
        const std::uintmax_t size = fs::file_size(copy.mFilePath, error);
        if (error)
            LOG_ERROR(kDownloadCategory, "Error while reading file size for", copy.mFilePath, " : ",
                      error.message());
        else
            copy.mStartingPosition = static_cast<std::int64_t>(size);
    }
    SetStatus(DownloadStatus::Idle);
    mFailure.clear();
    ResetProgress(copy.mExpectedSize > 0 ? std::min(1.0, static_cast<double>(copy.mStartingPosition) /
                                                             static_cast<double>(copy.mExpectedSize))
                                         : 0.0);
    mKeepRunning = 1;
    mTask = std::async(std::launch::async, [this, copy, single] {
        if (single) {
            Download(copy);
            return;
        }
        while (mIndex != -1 && mIndex < static_cast<std::int32_t>(mMessages.size()) &&
               (Status() == DownloadStatus::Idle || Status() == DownloadStatus::InProgress))
            Download(mMessages[static_cast<std::size_t>(mIndex.load())]);
    });
}

void BackgroundDownloader::StartDownloadList(const std::vector<DownloadRequest>& requests)
{
    if (requests.empty())
        return;
    mMessages.clear();
    mChecksums.assign(requests.size(), {});
    mExtensions.assign(requests.size(), {});
    mTotalSize = 0;
    for (const DownloadRequest& request : requests) {
        if (std::find(mSkippedHashes.begin(), mSkippedHashes.end(), request.mHash) != mSkippedHashes.end())
            continue;
        mMessages.push_back(request);
        mTotalSize += request.mExpectedSize;
    }
    mIndex = 0;
    StartDownload(requests.front(), false);
}

void BackgroundDownloader::Download(const DownloadRequest& m)
{
    const std::string url = HttpClient::LoggableUrl(m.mUrl);
    LOG_NOTICE(kDownloadCategory, "Download start ", url);
    if (!IsMd5Hex(m.mExpectedChecksum)) {
        LOG_ERROR(kDownloadCategory, "No valid expected checksum for ", QuotedPath(m.mFilePath),
                  ": the download is refused");
        SetStatus(DownloadStatus::Failed);
        Notify();
        return;
    }
    if (!IsHttpsOrSchemeless(m.mUrl)) {
        LOG_ERROR(kDownloadCategory, "Refused to download ", url, ": only https addresses are fetched");
        SetStatus(DownloadStatus::Failed);
        Notify();
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    try {
        Transfer(m, m.mFilePath, started);
    } catch (const std::exception& error) {
        LOG_ERROR(kDownloadCategory, "Error while downloading ", url, " to ", m.mFilePath, " : ",
                  error.what());
        SetStatus(StoppedEarly());
    }
    Notify();
}

void BackgroundDownloader::Transfer(const DownloadRequest& m, const std::string& path,
                                    std::chrono::steady_clock::time_point started)
{
    const std::int64_t fileSize = static_cast<std::int64_t>(FileSizeOrZero(path));
    LOG_INFO(kDownloadCategory, "Download -> ", QuotedPath(path),
             "\n[LOG] ## inMsg.mExpectedSize = ", m.mExpectedSize,
             "\n[LOG] ## inMsg.mExpectedChecksum = ", m.mExpectedChecksum,
             "\n[LOG] ## inMsg.mStartingPosition = ", m.mStartingPosition,
             "\n[LOG] ## file_size = ", fileSize);
    SetStatus(DownloadStatus::InProgress);
    std::int64_t start = 0;
    if (m.mStartingPosition != fileSize) {
        LOG_INFO(kDownloadCategory,
                 "Download (restart): the file is already existing but has the wrong size");
        fs::remove(path);
    } else if (m.mStartingPosition > 0) {
        LOG_INFO(kDownloadCategory, "Download (resume)");
        start = fileSize > ResumeOverlap ? fileSize - ResumeOverlap : 0;
    }
    SetProgress(
        m.mExpectedSize > 0 && m.mStartingPosition >= 0
            ? std::min(1.0, static_cast<double>(m.mStartingPosition) / static_cast<double>(m.mExpectedSize))
            : 0.0);
    mSize = start;
    if (!fs::exists(path))
        std::ofstream(path, std::ios::binary | std::ios::trunc);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    file.seekp(start);

    mClient.SetStartPosition(start);
    mClient.Request(m.mUrl, {});
    if (mClient.StartPosition() != start) {  // the server sent the whole file again
        start = mClient.StartPosition();
        file.close();
        file.open(path, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
        mSize = start;
    }
    const std::int64_t length = mClient.ContentLength();
    mTotalLenght = length == -1 ? start - 1 : start + length;
    LOG_INFO(kDownloadCategory, "Download: setup http client",
             "\n[LOG] ## mTotalLenght = ", mTotalLenght.load(), "\n[LOG] ## starting_position = ", start);
    const std::int32_t index = mIndex;
    const std::int64_t announced = m.mExpectedSize > 0 ? m.mExpectedSize : mTotalLenght.load();
    if (mClient.RequestOk()) {
        (index == -1 ? mExtension : mExtensions[static_cast<std::size_t>(index)]) = mClient.Extension();
        SetProgress(mClient.Progress());
        while (mClient.HasBytesToRead()) {
            if (mClient.Read(file) == 0) {
                LOG_WARNING(kDownloadCategory, "Download probably interrupted");
                SetStatus(DownloadStatus::Interrupted);
                break;
            }
            // Each piece reaches the disk before the next is read, so a full disk stops the first.
            if (!file.flush()) {
                StopOnFailedWrite(path);
                break;
            }
            if (announced > 0 && mClient.Position() > announced) {
                StopPastAnnouncedSize(path, announced);
                break;
            }
            SetProgress(mClient.Progress());
            mSize = mClient.Position();
            Notify();
            if (mKeepRunning.exchange(1) == 0) {
                LOG_WARNING(kDownloadCategory, "Download paused (progress: ", Progress(),
                            ", size: ", mSize.load(), ")");
                SetStatus(DownloadStatus::Paused);
                break;
            }
        }
        if (Status() == DownloadStatus::InProgress) {
            if (mClient.Result() == HttpClientResult::Interrupted) {
                LOG_WARNING(kDownloadCategory, "Download in progress, connection interrupted");
                SetStatus(DownloadStatus::Interrupted);
            } else if (mClient.Result() != HttpClientResult::Complete) {
                LOG_WARNING(kDownloadCategory, "Download in progress, error (size: ", mSize.load(), ")");
                SetStatus(StoppedEarly());
            }
        }
        LOG_INFO(kDownloadCategory, "Download done", "\n[LOG] ## mStatus = ", static_cast<int>(Status()),
                 "\n[LOG] ## mProgress = ", Progress(), "\n[LOG] ## mSize = ", mSize.load());
    } else if (mClient.Result() == HttpClientResult::ConnectionFailed) {
        LOG_WARNING(kDownloadCategory, "Download connection failed");
        SetStatus(DownloadStatus::Interrupted);
    } else {
        LOG_WARNING(kDownloadCategory, "Download unknown error (size: ", mSize.load(), ")");
        SetStatus(StoppedEarly());
    }
    file.close();
    if (Status() == DownloadStatus::Failed && !mFailure.empty())
        RemovePartialFile(path);
    if (Status() != DownloadStatus::InProgress)
        return;

    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    LOG_NOTICE(kDownloadCategory, "Download complete (", QuotedPath(path), ") ", elapsed.count(), " ms");
    const DownloadStatus verified = VerifyDownload(m, index, path);
    if (verified == DownloadStatus::Failed && start > 0) {
        // The bytes on disk were not the start of this file (an earlier download of another one):
        // the whole file is fetched again.
        LOG_WARNING(kDownloadCategory, "The resumed download of ", QuotedPath(path),
                    " does not verify: it starts again from 0");
        fs::remove(path);
        DownloadRequest whole = m;
        whole.mStartingPosition = 0;
        Transfer(whole, path, started);
        return;
    }
    if (verified != DownloadStatus::Done || index == -1) {
        SetStatus(verified);
        if (verified == DownloadStatus::Failed && fs::exists(path)) {
            LOG_NOTICE(kDownloadCategory, "Download failed, remove file ", QuotedPath(path));
            fs::remove(path);
        }
    } else if (index < static_cast<std::int32_t>(mMessages.size()) - 1) {
        SetStatus(DownloadStatus::InProgress);
        // The next file's fraction starts from nothing; the overall figure stays where it is.
        mProgress.store(0, std::memory_order_release);
        ++mIndex;
    } else {
        mIndex = -1;
        SetStatus(DownloadStatus::Done);
    }
}

void BackgroundDownloader::StopOnFailedWrite(const std::string& path)
{
    mFailure = DiskFullFailure;
    LOG_ERROR(kDownloadCategory, "Writing ", QuotedPath(path), " failed after ", mSize.load(),
              " bytes: the disk is full, the download is stopped");
    SetStatus(DownloadStatus::Failed);
}

void BackgroundDownloader::StopPastAnnouncedSize(const std::string& path, std::int64_t announced)
{
    mFailure = TooLongFailure;
    LOG_ERROR(kDownloadCategory, "The download of ", QuotedPath(path), " passed its announced size of ",
              announced, " bytes: it is stopped");
    SetStatus(DownloadStatus::Failed);
}

void BackgroundDownloader::RemovePartialFile(const std::string& path)
{
    std::error_code error;
    fs::remove(path, error);
    if (error)
        LOG_ERROR(kDownloadCategory, "Cannot remove ", QuotedPath(path), ": ", error.message());
}

DownloadStatus BackgroundDownloader::VerifyDownload(const DownloadRequest& m, std::int32_t index,
                                                    const std::string& path)
{
    DownloadStatus result = DownloadStatus::Done;
    if (mTotalLenght > 0) {
        mSize = static_cast<std::int64_t>(FileSizeOrZero(path));
        if (mSize != mTotalLenght) {
            LOG_ERROR(kDownloadCategory, "The size of ", path, " is ", mSize.load(), " while ",
                      mTotalLenght.load(), " is expected");
            result = DownloadStatus::Failed;
        }
    } else {
        LOG_ERROR(kDownloadCategory, "Invalid expected size for ", m.mFilePath, " (", mTotalLenght.load(),
                  ")");
    }
    std::string& slot = index == -1 ? mChecksum : mChecksums[static_cast<std::size_t>(index)];
    slot = FileMd5Hex(path);
    if (slot != m.mExpectedChecksum) {
        LOG_ERROR(kDownloadCategory, "Bad checksum for ", path, "\n[LOG] ## checksum = ", slot,
                  "\n[LOG] ## inMsg.mExpectedChecksum = ", m.mExpectedChecksum);
        result = DownloadStatus::Failed;
    }
    return result;
}

}  // namespace Velmara::UpdateManager
