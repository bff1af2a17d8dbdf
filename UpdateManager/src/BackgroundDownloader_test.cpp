#include "UpdateManager/src/BackgroundDownloader.h"

#include "UpdateManager/src/testing/LocalHttpsServer.h"
#include "basictools/files/FileDigest.h"
#include "basictools/testing/Inbox.h"
#include "basictools/testing/LogCapture.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::UpdateManager {
namespace {

namespace fs = std::filesystem;
using Testing::Fault;
using Velmara::Testing::ReadFile;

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
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return body;
}

class DownloaderTest : public ::testing::Test {
protected:
    DownloadRequest Request(const std::string& path, const std::string& body)
    {
        return {
            server.Url(path), folder / "fw.bin", Md5(body), static_cast<std::int64_t>(body.size()), 0, ""};
    }

    DownloadStatus Run(const DownloadRequest& request)
    {
        downloader.StartDownload(request, true);
        downloader.Wait();
        return downloader.Status();
    }

    Velmara::Testing::LogCapture log{"download", "web"};
    Velmara::Testing::TempFolder folder;
    Testing::LocalHttpsServer server;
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
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].range, "");
}

TEST_F(DownloaderTest, PartialFileResumesBeforeItsEnd)
{
    server.Serve("/fw.bin", body);
    folder.WriteFile("fw.bin", body.substr(0, 100000));
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    EXPECT_EQ(server.Requests()[0].range, "bytes=67232-");
    EXPECT_EQ(downloader.TotalLength(), 150000);
}

TEST_F(DownloaderTest, WholeFileAnswerToARangeStartsAgainFromZero)
{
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
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == part);
    EXPECT_EQ(log.LinesWith("The partial answer does not start at byte 67232").size(), 1u);
}

TEST_F(DownloaderTest, UnsatisfiableRangeKeepsThePartialFile)
{
    server.Serve("/fw.bin", body, Fault::RangeNotSatisfiable);
    folder.WriteFile("fw.bin", body.substr(0, 100000));
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Interrupted);
    EXPECT_EQ(FileSizeOrZero(folder / "fw.bin"), 100000u);
}

TEST_F(DownloaderTest, NotFoundFailsAndLogsTheAnswer)
{
    server.Serve("/fw.bin", body, Fault::NotFound);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Failed);
    const auto lines = log.LinesWith("Request /fw.bin failed,");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("404"));
    EXPECT_THAT(lines[0], ::testing::HasSubstr("no such file here"));
}

TEST_F(DownloaderTest, BodyWithoutLengthIsJudgedByItsDigest)
{
    server.Serve("/fw.bin", body, Fault::NoContentLength);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    EXPECT_EQ(log.LinesWith("Invalid expected size for ").size(), 1u);
}

TEST_F(DownloaderTest, CutConnectionIsInterruptedAndResumedLater)
{
    server.Serve("/fw.bin", body, Fault::CutMidBody);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Interrupted);
    EXPECT_EQ(FileSizeOrZero(folder / "fw.bin"), 75000u);

    server.Serve("/fw.bin", body);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    EXPECT_EQ(server.Requests().back().range, "bytes=42232-");
}

TEST_F(DownloaderTest, RedirectsAreFollowedToHttpsOnlyAndBounded)
{
    server.Serve("/fw.bin", body);
    server.Redirect("/old/fw.bin", "/fw.bin");
    EXPECT_EQ(Run(Request("/old/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);

    fs::remove(folder / "fw.bin");
    server.Redirect("/plain", "http://localhost/fw.bin", 301);
    EXPECT_EQ(Run(Request("/plain", body)), DownloadStatus::Failed);
    EXPECT_EQ(log.LinesWith("only https addresses are fetched").size(), 1u);

    server.Redirect("/loop", "/loop");
    const std::size_t before = server.Requests().size();
    EXPECT_EQ(Run(Request("/loop", body)), DownloadStatus::Failed);
    EXPECT_EQ(server.Requests().size() - before, static_cast<std::size_t>(HttpClient::MaxRedirects + 1));
    EXPECT_EQ(FileSizeOrZero(folder / "fw.bin"), 0u);
}

TEST_F(DownloaderTest, WrongDigestFailsAndRemovesTheFile)
{
    server.Serve("/fw.bin", body, Fault::CorruptBody);
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Failed);
    EXPECT_FALSE(fs::exists(folder / "fw.bin"));
    EXPECT_EQ(log.LinesWith("Bad checksum for ").size(), 1u);
}

TEST_F(DownloaderTest, PauseDuringASlowBodyThenResume)
{
    server.Serve("/fw.bin", body, Fault::SlowBody);
    Velmara::Testing::Inbox<DownloadProgress> progress;
    downloader.SetProgressListener([&](const DownloadProgress& p) { progress.Push(p); });
    downloader.StartDownload(Request("/fw.bin", body), true);
    server.WaitUntilPartSent();
    ASSERT_FALSE(progress.WaitFor(1).empty());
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
    progress.Clear();
    EXPECT_EQ(Run(Request("/fw.bin", body)), DownloadStatus::Done) << log.Text();
    EXPECT_TRUE(ReadFile(folder / "fw.bin") == body);
    EXPECT_DOUBLE_EQ(progress.Values().back().fraction, 1.0);
}

TEST_F(DownloaderTest, RequestsWithoutDigestOrHttpsAreRefusedUnsent)
{
    server.Serve("/fw.bin", body);
    DownloadRequest request = Request("/fw.bin", body);
    for (const std::string& checksum : std::vector<std::string>{"", "xyz", Md5(body) + "0"}) {
        request.mExpectedChecksum = checksum;
        EXPECT_EQ(Run(request), DownloadStatus::Failed) << checksum;
    }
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
    request.mUrl = untrusted.Url("/fw.bin");
    EXPECT_EQ(Run(request), DownloadStatus::Interrupted);
    EXPECT_EQ(reports.LinesWith("Server certificate rejected: ").size(), 1u) << reports.Text();
    EXPECT_EQ(reports.LinesWith("Error connecting to ").size(), 1u);
    EXPECT_TRUE(untrusted.Requests().empty());
}

TEST_F(DownloaderTest, ListRunsThroughItsEntriesAndStopsAtABadOne)
{
    std::vector<DownloadRequest> list;
    for (int i = 0; i < 3; ++i) {
        const std::string content = Body(1000 + i);
        const std::string path = "/part" + std::to_string(i) + ".zip";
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
    downloader.AddSkippedHash("hash0");
    downloader.StartDownloadList(list);
    downloader.Wait();
    EXPECT_EQ(downloader.Status(), DownloadStatus::Done) << log.Text();
    EXPECT_EQ(downloader.Index(), -1);
    EXPECT_EQ(downloader.TotalSize(), 1001 + 1002);
    EXPECT_EQ(downloader.Messages().size(), 2u);
    EXPECT_EQ(downloader.Checksums()[0], Md5(Body(1001)));
    EXPECT_EQ(downloader.Extensions()[1], ".zip");
}

}  // namespace
}  // namespace Velmara::UpdateManager
