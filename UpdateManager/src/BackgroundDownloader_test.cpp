/*
 * Runs a BackgroundDownloader against a local HTTPS server and checks its final status, the file
 * on disk, the requests that arrived and the lines logged. A test tells the server which body to
 * give for a path, and perhaps how to misbehave, puts any earlier partial file in the temporary
 * folder, then starts the download and waits for its end before it looks at the results. The
 * server, the folder, the log and the downloader live for one test, so requests and log lines add
 * up over the runs made inside it.
 */
#include "UpdateManager/src/BackgroundDownloader.h"

#include "UpdateManager/src/testing/LocalHttpsServer.h"
#include "basictools/files/FileDigest.h"
#include "basictools/testing/Inbox.h"
#include "basictools/testing/LogCapture.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace Velmara::UpdateManager {
namespace {

namespace fs = std::filesystem;
using Testing::Fault;
using Velmara::Testing::ReadFile;

// The digest comes out as lowercase hex text, the form that Checksum() is compared with.
std::string Md5(const std::string& bytes)
{
    Poco::MD5Engine engine;
    engine.update(bytes);
    return Poco::DigestEngine::digestToHex(engine.digest());
}

// A body whose bytes differ along its length, so a piece written at the wrong offset shows.
std::string Body(std::size_t size)
{
    std::string body(size, '\0');
    // Index 1 gives 7 and index 251 gives 1757 + 1 = 1758, which the mask turns into 222. Without
    // the i / 251 term the pattern would repeat every 256 bytes and hide a shift by that much. A
    // byte depends on its index alone, so a shorter body is the start of a longer one.
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return body;
}

class DownloaderTest : public ::testing::Test {
protected:
    // The target is fw.bin whatever the path, so a second run in the same test finds what the
    // first one left there. The digest and size are those of the body passed in, not of what the
    // server sends, which lets a test announce one content and serve another.
    DownloadRequest Request(const std::string& path, const std::string& body)
    {
        return {
            server.Url(path), folder / "fw.bin", Md5(body), static_cast<std::int64_t>(body.size()), 0, ""};
    }

    // Wait returns when the download is over, so the status is final and the file, the log and the
    // listener's records can be read afterwards without racing it.
    DownloadStatus Run(const DownloadRequest& request)
    {
        downloader.StartDownload(request, true);
        downloader.Wait();
        return downloader.Status();
    }

    Velmara::Testing::LogCapture log{"download", "web"};
    Velmara::Testing::TempFolder folder;
    Testing::LocalHttpsServer server;
    // Declared after the log, the folder and the server, so it is destroyed before them.
    BackgroundDownloader downloader;
    const std::string body = Body(150000);
};

TEST_F(DownloaderTest, FreshDownloadIsVerifiedAndDone)
{
    server.Serve("/fw.bin", body);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    EXPECT_EQ(downloader.Checksum(), Md5(body));
    EXPECT_EQ(downloader.Extension(), ".bin");
    // With nothing on disk there is nothing to resume: one request, without a range.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].range, "");
}

TEST_F(DownloaderTest, PartialFileResumesBeforeItsEnd)
{
    server.Serve("/fw.bin", body);
    folder.WriteFile("fw.bin", body.substr(0, 100000));
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    // A resume goes back 32768 bytes from the end of the partial file: 100000 - 32768 = 67232.
    EXPECT_EQ(server.Requests()[0].range, "bytes=67232-");
    EXPECT_EQ(downloader.TotalLength(), 150000);
}

TEST_F(DownloaderTest, WholeFileAnswerToARangeStartsAgainFromZero)
{
    // The server sends all 150000 bytes although it was asked for those from 67232 on. Written at
    // that offset they would spoil the file, so the downloader has to go back to 0.
    server.Serve("/fw.bin", body, Fault::IgnoreRange);
    folder.WriteFile("fw.bin", body.substr(0, 100000));
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    EXPECT_EQ(log.LinesWith("the transfer starts again from 0").size(), 1u);
}

TEST_F(DownloaderTest, PartialAnswerFromAnotherOffsetIsRefusedAndTheFileKept)
{
    server.Serve("/fw.bin", body, Fault::WrongRangeStart);
    const std::string part = body.substr(0, 100000);
    folder.WriteFile("fw.bin", part);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Interrupted);
    // The piece cannot be placed, so nothing of it may be written: the 100000 bytes stay as they
    // were and a later run can still resume from them.
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == part);
    EXPECT_EQ(log.LinesWith("The partial answer does not start at byte 67232").size(), 1u);
}

TEST_F(DownloaderTest, UnsatisfiableRangeKeepsThePartialFile)
{
    server.Serve("/fw.bin", body, Fault::RangeNotSatisfiable);
    folder.WriteFile("fw.bin", body.substr(0, 100000));
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Interrupted);
    // Interrupted, unlike Failed in the digest tests, leaves the partial file for another try.
    EXPECT_EQ(FileSizeOrZero(folder / "fw.bin"), 100000u);
}

TEST_F(DownloaderTest, NotFoundFailsAndLogsTheAnswer)
{
    server.Serve("/fw.bin", body, Fault::NotFound);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Failed);
    const auto lines = log.LinesWith("Request /fw.bin failed,");
    ASSERT_EQ(lines.size(), 1u);
    // The log line has to carry both the status code and the text of the error body.
    EXPECT_THAT(lines[0], ::testing::HasSubstr("404"));
    EXPECT_THAT(lines[0], ::testing::HasSubstr("no such file here"));
}

TEST_F(DownloaderTest, BodyWithoutLengthIsJudgedByItsDigest)
{
    server.Serve("/fw.bin", body, Fault::NoContentLength);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    // The missing length is logged but does not end the download: the matching digest still makes
    // it Done.
    EXPECT_EQ(log.LinesWith("Invalid expected size for ").size(), 1u);
}

TEST_F(DownloaderTest, CutConnectionIsInterruptedAndResumedLater)
{
    server.Serve("/fw.bin", body, Fault::CutMidBody);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Interrupted);
    // The connection is cut halfway, at 150000 / 2 bytes, and what arrived is kept.
    EXPECT_EQ(FileSizeOrZero(folder / "fw.bin"), 75000u);

    server.Serve("/fw.bin", body);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    // The list also holds the first run's request, so the last one is the resume: 75000 - 32768 =
    // 42232.
    EXPECT_EQ(server.Requests().back().range, "bytes=42232-");
}

TEST_F(DownloaderTest, RedirectsAreFollowedToHttpsOnlyAndBounded)
{
    server.Serve("/fw.bin", body);
    server.Redirect("/old/fw.bin", "/fw.bin");
    EXPECT_EQ(Run(Request("/old/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);

    // The finished file has to go, or the size check at the end of this test would find it instead
    // of showing that the refused runs wrote nothing.
    fs::remove(folder / "fw.bin");
    server.Redirect("/plain", "http://localhost/fw.bin", 301);
    EXPECT_EQ(Run(Request("/plain", body)), DownloadStatus::Failed);
    EXPECT_EQ(log.LinesWith("only https addresses are fetched").size(), 1u);

    server.Redirect("/loop", "/loop");
    // Earlier runs in this test have already left requests, so the loop is measured as a
    // difference.
    const std::size_t before = server.Requests().size();
    EXPECT_EQ(Run(Request("/loop", body)), DownloadStatus::Failed);
    // The first request plus one for each redirect followed. The answer that would exceed the
    // limit is not followed.
    EXPECT_EQ(server.Requests().size() - before, static_cast<std::size_t>(HttpClient::MaxRedirects + 1));
    EXPECT_EQ(FileSizeOrZero(folder / "fw.bin"), 0u);
}

TEST_F(DownloaderTest, WrongDigestFailsAndRemovesTheFile)
{
    server.Serve("/fw.bin", body, Fault::CorruptBody);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Failed);
    // Bytes that failed their digest are removed, so a later run cannot resume from them.
    EXPECT_FALSE(fs::exists(folder / "fw.bin"));
    EXPECT_EQ(log.LinesWith("Bad checksum for ").size(), 1u);
}

// The most bytes the listener saw on disk during a run.
class WrittenBytes {
public:
    // The listener keeps a pointer to this object, so the object has to outlive any run that
    // reports to it. A new WrittenBytes on the same downloader replaces the listener of the one
    // before.
    explicit WrittenBytes(BackgroundDownloader& downloader)
    {
        downloader.SetProgressListener([this](const DownloadProgress& progress) {
            // Reports can come from the download's own thread while the test's thread reads the
            // value, so both sides take the lock.
            std::lock_guard lock(mMutex);
            mMost = std::max(mMost, progress.bytes);
        });
    }
    std::int64_t Most() const
    {
        std::lock_guard lock(mMutex);
        return mMost;
    }

private:
    mutable std::mutex mMutex;
    std::int64_t mMost = 0;
};

TEST_F(DownloaderTest, ABodyPastTheAnnouncedSizeIsStoppedThereAndRemoved)
{
    // These 73 bytes are also the first 73 of the served body. A downloader that just cut the body
    // there would end with a matching digest and call it Done, so the excess itself has to make
    // the run fail.
    const std::string installer = Body(73);
    const std::string served = Body(4 << 20);
    std::size_t runs = 0;
    // With a length, the answer's header already shows the excess. Without one, it shows only by
    // counting the bytes as they arrive.
    for (const Fault fault : {Fault::None, Fault::NoContentLength}) {
        SCOPED_TRACE(fault == Fault::None ? "with its length" : "without a length");
        ++runs;
        server.Serve("/setup.bin", served, fault);
        // Created inside the loop so that the maximum starts from 0 for each fault.
        const WrittenBytes written(downloader);
        EXPECT_EQ(Run(Request("/setup.bin", installer)), DownloadStatus::Failed);
        EXPECT_LE(written.Most(), 73) << "nothing past the announced size reaches the disk";
        EXPECT_FALSE(fs::exists(folder / "fw.bin"));
        EXPECT_EQ(downloader.Failure(), BackgroundDownloader::TooLongFailure);
        // The log keeps the lines of both rounds, so the expected count grows with runs.
        EXPECT_EQ(log.LinesWith("passed its announced size of 73 bytes: it is stopped").size(), runs);
    }
}

TEST_F(DownloaderTest, ABodyOfTheAnnouncedSizeIsStillJudgedByItsDigest)
{
    server.Serve("/fw.bin", body, Fault::CorruptBody);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Failed);
    // TooLongFailure is for a body that passes its size. One of the right size with wrong bytes
    // leaves the failure text empty and is told by its log line.
    EXPECT_EQ(downloader.Failure(), "");
    EXPECT_EQ(log.LinesWith("Bad checksum for ").size(), 1u);
}

TEST_F(DownloaderTest, AFullDiskStopsAtTheFirstFailedWriteAndSaysSo)
{
    server.Serve("/fw.bin", body);
    // On Linux, a write to /dev/full fails with "no space left on device", so the link gives a
    // full disk without filling one.
    fs::create_symlink("/dev/full", folder / "fw.bin");
    std::atomic<int> pieces{0};
    downloader.SetProgressListener([&](const DownloadProgress&) { ++pieces; });
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Failed);
    EXPECT_EQ(downloader.Failure(), BackgroundDownloader::DiskFullFailure);
    EXPECT_EQ(log.LinesWith("failed after 0 bytes: the disk is full, the download is stopped").size(), 1u)
        << log.Text();
    EXPECT_EQ(pieces.load(), 1) << "only the end is reported: no piece was written";
    // symlink_status looks at the link itself, while plain exists would follow it to the device.
    // The link has to be gone, or the next run would write to /dev/full again.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "fw.bin"))) << "the partial file goes";

    server.Serve("/fw.bin", body);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_EQ(downloader.Failure(), "") << "a new download forgets the last one's failure";
}

TEST_F(DownloaderTest, PauseDuringASlowBodyThenResume)
{
    server.Serve("/fw.bin", body, Fault::SlowBody);
    Velmara::Testing::Inbox<DownloadProgress> progress;
    downloader.SetProgressListener([&](const DownloadProgress& p) { progress.Push(p); });
    downloader.StartDownload(Request("/fw.bin", body), true);
    // The server holds back the rest of the body from here until ReleaseBody, so the download
    // cannot finish before the pause is requested.
    server.WaitUntilPartSent();
    // Waiting for one report proves that bytes were handled before the pause, which the checks on
    // the first report below rely on.
    ASSERT_FALSE(progress.WaitFor(1).empty());
    // The pause has to be requested before the body is released. In the other order the download
    // could run to its end and be Done instead of Paused.
    downloader.RequestPause();
    server.ReleaseBody();
    downloader.Stop();
    EXPECT_EQ(downloader.Status(), DownloadStatus::Paused);
    EXPECT_EQ(log.LinesWith("Download paused (progress: ").size(), 1u);
    const auto seen = progress.Values();
    EXPECT_GT(seen.front().bytes, 0);
    EXPECT_EQ(seen.front().expected, 150000);
    EXPECT_GT(seen.front().fraction, 0.0);
    EXPECT_LT(seen.back().fraction, 1.0);

    server.Serve("/fw.bin", body);
    // Drops the reports of the paused run, so that the last value below belongs to the resumed
    // one.
    progress.Clear();
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    EXPECT_DOUBLE_EQ(progress.Values().back().fraction, 1.0);
}

TEST_F(DownloaderTest, RequestsWithoutDigestOrHttpsAreRefusedUnsent)
{
    server.Serve("/fw.bin", body);
    DownloadRequest request = Request("/fw.bin", body);
    // An empty text, one that is not hex and one of 33 digits: none is an MD5 digest, and each has
    // to be refused before a connection is made.
    for (const std::string& checksum : std::vector<std::string>{"", "xyz", Md5(body) + "0"}) {
        request.mExpectedChecksum = checksum;
        EXPECT_EQ(Run(request), DownloadStatus::Failed) << checksum;
    }
    // Restores a valid digest, so that the address alone is the reason for the refusals below.
    // This also keeps the count of checksum lines at 3.
    request = Request("/fw.bin", body);
    for (const char* url : {"ftp://localhost/fw.bin", "http://localhost/fw.bin", "FTP://x/y"}) {
        request.mUrl = url;
        EXPECT_EQ(Run(request), DownloadStatus::Failed) << url;
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(log.LinesWith("No valid expected checksum for ").size(), 3u);
}

TEST_F(DownloaderTest, UntrustedServerIsNotDownloadedFrom)
{
    Velmara::Testing::LogCapture reports{"download", "web"};
    Testing::LocalHttpsServer untrusted(Testing::UntrustedAuthority().IssueServerCertificate());
    untrusted.Serve("/fw.bin", body);
    DownloadRequest request = Request("/fw.bin", body);
    // Only the address changes: the file, digest and size are valid, so the certificate is what
    // stops the download.
    request.mUrl = untrusted.Url("/fw.bin");
    EXPECT_EQ(Run(request), DownloadStatus::Interrupted);
    EXPECT_EQ(reports.LinesWith("Server certificate rejected: ").size(), 1u) << reports.Text();
    EXPECT_EQ(reports.LinesWith("Error connecting to ").size(), 1u);
    // The connection fails during the TLS handshake, before any HTTP request is sent.
    EXPECT_TRUE(untrusted.Requests().empty());
}

TEST_F(DownloaderTest, ListRunsThroughItsEntriesAndStopsAtABadOne)
{
    std::vector<DownloadRequest> list;
    for (int i = 0; i < 3; ++i) {
        const std::string content = Body(1000 + i);
        const std::string path = "/part" + std::to_string(i) + ".zip";
        // Only the middle entry is corrupt, so the list has to get past entry 0 and stop at index
        // 1.
        server.Serve(path, content, i == 1 ? Fault::CorruptBody : Fault::None);
        list.push_back({server.Url(path), folder / ("part" + std::to_string(i)), Md5(content), 1000 + i, 0,
                        "hash" + std::to_string(i)});
    }
    downloader.StartDownloadList(list);
    downloader.Wait();
    EXPECT_EQ(downloader.Status(), DownloadStatus::Failed);
    EXPECT_EQ(downloader.Index(), 1);
    EXPECT_FALSE(fs::exists(folder / "part1"));

    server.Serve("/part1.zip", Body(1001));
    // The text matches the last field of entry 0, so the second run leaves that entry out and
    // fetches the other two.
    downloader.AddSkippedHash("hash0");
    downloader.StartDownloadList(list);
    downloader.Wait();
    EXPECT_EQ(downloader.Status(), DownloadStatus::Done) << log.Text();
    // After a list has run to its end no entry is current, and the index is -1.
    EXPECT_EQ(downloader.Index(), -1);
    // The skipped entry's 1000 bytes do not count, and the results below are numbered without it:
    // position 0 is part1 and position 1 is part2.
    EXPECT_EQ(downloader.TotalSize(), 1001 + 1002);
    EXPECT_EQ(downloader.Messages().size(), 2u);
    EXPECT_EQ(downloader.Checksums()[0], Md5(Body(1001)));
    EXPECT_EQ(downloader.Extensions()[1], ".zip");
}

// A download on one path: how the server answers, what is on disk first, and whether a larger
// download ran on the same downloader before.
struct ProgressCase {
    const char* name;
    Fault fault;
    std::size_t onDisk;  // bytes of the body already in the file
    bool largerDownloadBefore;
    DownloadStatus status;
};

class DownloadProgressTest : public DownloaderTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(DownloadProgressTest, ReportsStayWithinZeroAndOneAndNeverGoBack)
{
    const ProgressCase& c = GetParam();
    const std::string small = Body(40000);
    if (c.largerDownloadBefore) {
        // A count left over from this run would show in the next one: 400000 bytes against a size
        // of 40000 give a fraction of 10, far above 1.
        server.Serve("/large.bin", Body(400000));
        DownloadRequest large = Request("/large.bin", Body(400000));
        // A path of its own keeps the large file from being taken for a partial fw.bin.
        large.mFilePath = folder / "large.bin";
        ASSERT_EQ(Run(large), DownloadStatus::Done);
    }
    const std::string& served = c.largerDownloadBefore ? small : body;
    server.Serve("/fw.bin", served, c.fault);
    if (c.onDisk > 0)
        folder.WriteFile("fw.bin", served.substr(0, c.onDisk));
    std::mutex mutex;
    std::vector<std::pair<double, double>> reports;  // the file's fraction, the overall one
    downloader.SetProgressListener([&](const DownloadProgress& progress) {
        std::lock_guard lock(mutex);
        // The listener calls back into the downloader, so OverallProgress has to be callable while
        // a report is being delivered.
        reports.emplace_back(progress.fraction, downloader.OverallProgress());
    });
    EXPECT_EQ(Run(Request("/fw.bin", served)), c.status) << log.Text();
    ASSERT_FALSE(reports.empty());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        for (const double value : {reports[i].first, reports[i].second}) {
            EXPECT_GE(value, 0.0) << i;
            EXPECT_LE(value, 1.0) << i;
        }
        // This holds even where the transfer starts again from 0, as in WholeFileToARange: the
        // fractions reported may stand still but not drop.
        if (i > 0) {
            EXPECT_GE(reports[i].first, reports[i - 1].first) << i;
            EXPECT_GE(reports[i].second, reports[i - 1].second) << i;
        }
    }
    // Only a finished download has to reach 1. The other cases may end anywhere in the range.
    if (c.status == DownloadStatus::Done) {
        EXPECT_DOUBLE_EQ(reports.back().second, 1.0);
    }
}

// The name becomes part of the test's name, so it has to be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Paths, DownloadProgressTest,
    ::testing::Values(
        ProgressCase{"Fresh", Fault::None, 0, false, DownloadStatus::Done},
        ProgressCase{"AfterALargerDownload", Fault::None, 0, true, DownloadStatus::Done},
        ProgressCase{"Resumed", Fault::None, 100000, false, DownloadStatus::Done},
        ProgressCase{"WholeFileToARange", Fault::IgnoreRange, 100000, false, DownloadStatus::Done},
        ProgressCase{"Cut", Fault::CutMidBody, 0, false, DownloadStatus::Interrupted},
        ProgressCase{"CorruptResumed", Fault::CorruptBody, 100000, false, DownloadStatus::Failed},
        ProgressCase{"NotFound", Fault::NotFound, 0, false, DownloadStatus::Failed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloaderTest, ResumedFileThatIsNotTheStartOfThisOneIsFetchedAgainWhole)
{
    // The bytes on disk are the start of an earlier file of the same name.
    server.Serve("/fw.bin", body);
    // Taken one byte late, each byte differs from the one wanted at its place by 7 or 8. The
    // resumed file therefore has the right length but the wrong digest.
    folder.WriteFile("fw.bin", Body(150001).substr(1, 100000));
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].range, "bytes=67232-");
    // The second request comes from the same run: the downloader drops the resumed file by itself
    // and asks for the whole one.
    EXPECT_EQ(server.Requests()[1].range, "");
    EXPECT_EQ(log.LinesWith("does not verify: it starts again from 0").size(), 1u);
}

TEST_F(DownloaderTest, ListProgressRisesAcrossItsFiles)
{
    std::vector<DownloadRequest> list;
    for (int i = 0; i < 3; ++i) {
        const std::string content = Body(30000 + 10000 * i);
        const std::string path = "/part" + std::to_string(i) + ".zip";
        server.Serve(path, content);
        list.push_back({server.Url(path), folder / ("part" + std::to_string(i)), Md5(content),
                        static_cast<std::int64_t>(content.size()), 0, "hash" + std::to_string(i)});
    }
    std::mutex mutex;
    std::vector<double> overall;
    downloader.SetProgressListener([&](const DownloadProgress&) {
        std::lock_guard lock(mutex);
        overall.push_back(downloader.OverallProgress());
    });
    downloader.StartDownloadList(list);
    downloader.Wait();
    EXPECT_EQ(downloader.Status(), DownloadStatus::Done) << log.Text();
    // More reports than files, so progress inside a file is covered as well as the steps between
    // files.
    ASSERT_GT(overall.size(), 3u);
    for (std::size_t i = 1; i < overall.size(); ++i)
        EXPECT_GE(overall[i], overall[i - 1]) << i;
    // The files have 30000, 40000 and 50000 bytes. The first report can cover at most the first
    // file, 30000 / 120000 = 0.25; a fraction of that file alone could be higher.
    EXPECT_LE(overall.front(), 30000.0 / 120000.0);
    EXPECT_DOUBLE_EQ(overall.back(), 1.0);
}

}  // namespace
}  // namespace Velmara::UpdateManager
