#include "UpdateManager/src/HttpClient.h"

#include "UpdateManager/src/SslContextInitializer.h"
#include "UpdateManager/src/testing/LocalHttpsServer.h"
#include "basictools/testing/ChildProcess.h"
#include "basictools/testing/LogCapture.h"

#include <Poco/Net/SSLManager.h>
#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

namespace Velmara::UpdateManager {
namespace {

using Testing::Fault;

class HttpClientTest : public ::testing::Test {
protected:
    Velmara::Testing::LogCapture log{"web", "download", "init"};
    Testing::LocalHttpsServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, RangePastTheEndOfACompleteFileReadsNothing)
{
    server.Serve("/fw.bin", std::string(1000, 'x'), Fault::RangeNotSatisfiable);
    client.SetStartPosition(1000);
    client.Request(server.Url("/fw.bin"), {});
    EXPECT_TRUE(client.RequestOk());
    EXPECT_EQ(client.ContentLength(), 0);
    EXPECT_FALSE(client.HasBytesToRead());
    EXPECT_EQ(client.Result(), HttpClientResult::Complete);

    client.SetStartPosition(900);
    client.Request(server.Url("/fw.bin"), {});
    EXPECT_FALSE(client.RequestOk());
    EXPECT_EQ(client.Result(), HttpClientResult::Failed);
}

TEST_F(HttpClientTest, AddressWithoutSchemeGoesOverHttpsAndPasswordsStayOutOfTheLog)
{
    server.Serve("/data.json", R"({"a": "1"})");
    const std::string url = server.Url("/data.json");
    client.Request(url.substr(8), {});  // "localhost:<port>/data.json"
    EXPECT_TRUE(client.RequestOk());

    const std::string withPassword = "https://user:secret@" + url.substr(8);
    client.Request(withPassword, {});
    EXPECT_TRUE(client.RequestOk());
    client.Request("http://user:secret@localhost:1/x", {});
    EXPECT_EQ(client.Result(), HttpClientResult::Failed);
    EXPECT_EQ(log.Text().find("secret"), std::string::npos);
    EXPECT_EQ(HttpClient::LoggableUrl(withPassword).find("secret"), std::string::npos);
}

TEST_F(HttpClientTest, AServerRefusedForItsAddressIsSaidOnce)
{
    for (const char* url : {"http://refused-once.invalid:1/a", "HTTP://Refused-Once.invalid:1/b?c",
                            "http://refused-too.invalid:1/a"}) {
        client.Request(url, {});
        EXPECT_TRUE(client.AddressRefused()) << url;
        EXPECT_EQ(client.Result(), HttpClientResult::Failed);
    }
    EXPECT_EQ(log.LinesWith("Refused to fetch http://refused-once.invalid:1/a").size(), 1u) << log.Text();
    EXPECT_EQ(log.LinesWith("Refused to fetch ").size(), 2u) << log.Text();
}

TEST_F(HttpClientTest, ResourcesJsonIsReadWholeOrRefused)
{
    server.Serve("/ok.json", R"({"products": {"version": "1.2.3"}})");
    server.Serve("/bad.json", "not json");
    server.Serve("/cut.json", std::string(20000, ' ') + "{}", Fault::CutMidBody);
    boost::property_tree::ptree tree;
    EXPECT_TRUE(client.GetResourcesJson(server.Url("/ok.json"), tree, {}));
    EXPECT_EQ(tree.get<std::string>("products.version"), "1.2.3");
    EXPECT_FALSE(client.GetResourcesJson(server.Url("/bad.json"), tree, {}));
    EXPECT_EQ(log.LinesWith("Invalid json format Response: ").size(), 1u);
    EXPECT_FALSE(client.GetResourcesJson(server.Url("/cut.json"), tree, {}));
    EXPECT_EQ(log.LinesWith("Failed to get resources, connection interrupted.").size(), 1u);
}

// Hostile or broken server answers are refused before the recursive JSON reader sees them; the
// check runs in a child process first, so that a stack overflow fails this test alone.
TEST_F(HttpClientTest, ResourcesJsonOverTheBoundsIsRefusedUnparsed)
{
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    const std::string large = "[\"" + std::string(5 * 1024 * 1024, 'x') + "\"]";
    server.Serve("/nested.json", nested);
    server.Serve("/announced.json", std::string(64 * 1024 * 1024, ' ') + "{}");
    server.Serve("/unannounced.json", large, Fault::NoContentLength);
    server.Serve("/ok.json", R"({"resources": [{"links": {"faq_page": {"href": "x"}}}]})");
    const char* refused[] = {"/nested.json", "/announced.json", "/unannounced.json"};
    ASSERT_NO_FATAL_FAILURE(Velmara::Testing::CheckInChildProcess([&] {
        boost::property_tree::ptree tree;
        EXPECT_FALSE(client.GetResourcesJson(server.Url("/nested.json"), tree, {}));
    }));
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        boost::property_tree::ptree tree;
        EXPECT_FALSE(client.GetResourcesJson(server.Url(refused[i]), tree, {})) << refused[i];
        EXPECT_EQ(client.Result(), HttpClientResult::Failed) << refused[i];
        EXPECT_EQ(log.LinesWith("Invalid update information: ").size(), i + 1) << refused[i];
        EXPECT_TRUE(tree.empty()) << refused[i];
    }
    // The session serves the next answer after one refused mid-body.
    boost::property_tree::ptree tree;
    EXPECT_TRUE(client.GetResourcesJson(server.Url("/ok.json"), tree, {}));
    ASSERT_EQ(tree.get_child("resources").size(), 1u);
    EXPECT_EQ(tree.get_child("resources").front().second.get<std::string>("links.faq_page.href"), "x");
}

TEST_F(HttpClientTest, ProgressFollowsTheBodyToOne)
{
    server.Serve("/fw.bin", std::string(20000, 'x'));
    client.Request(server.Url("/fw.bin"), {});
    ASSERT_TRUE(client.RequestOk());
    std::ostringstream out;
    double last = 0;
    while (client.HasBytesToRead()) {
        ASSERT_GT(client.Read(out), 0);
        EXPECT_GE(client.Progress(), last);
        last = client.Progress();
    }
    EXPECT_EQ(client.Result(), HttpClientResult::Complete);
    EXPECT_DOUBLE_EQ(last, 1.0);
    EXPECT_EQ(out.str().size(), 20000u);
}

// Transfers one after the other on one client: the first figure of each, right after the answer's
// head, and every later one lie within 0..1 and never go back.
TEST_F(HttpClientTest, ProgressStaysWithinZeroAndOneFromTheFirstFigureOfEachTransfer)
{
    server.Serve("/large.bin", std::string(20000, 'l'));
    server.Serve("/small.bin", std::string(2000, 's'));
    server.Serve("/whole.bin", std::string(2000, 'w'), Fault::IgnoreRange);
    const struct {
        const char* path;
        std::int64_t start;
        double firstFigure;
    } transfers[] = {
        {"/large.bin", 0, 0.0}, {"/small.bin", 0, 0.0}, {"/small.bin", 1000, 0.5}, {"/whole.bin", 1000, 0.0}};
    for (const auto& t : transfers) {
        client.SetStartPosition(t.start);
        client.Request(server.Url(t.path), {});
        ASSERT_TRUE(client.RequestOk()) << t.path;
        EXPECT_DOUBLE_EQ(client.Progress(), t.firstFigure) << t.path << " from " << t.start;
        std::ostringstream out;
        out << std::string(static_cast<std::size_t>(client.StartPosition()), '-');
        double last = client.Progress();
        while (client.HasBytesToRead()) {
            ASSERT_GT(client.Read(out), 0);
            EXPECT_GE(client.Progress(), last) << t.path;
            EXPECT_LE(client.Progress(), 1.0) << t.path;
            last = client.Progress();
        }
        EXPECT_EQ(client.Result(), HttpClientResult::Complete) << t.path;
        EXPECT_DOUBLE_EQ(last, 1.0) << t.path;
    }
}

TEST(SslContextInitializerTest, SecondInitializerKeepsTheInstalledContext)
{
    Testing::TrustedAuthority();
    const auto installed = Poco::Net::SSLManager::instance().defaultClientContext();
    const Poco::Velmara::SSLContextInitializer again(std::vector<std::string>{});
    EXPECT_EQ(Poco::Net::SSLManager::instance().defaultClientContext(), installed);
    EXPECT_TRUE(
        Poco::Net::SSLManager::instance().privateKeyFactoryMgr().hasFactory("MyEmptyPassphraseHandler"));
}

}  // namespace
}  // namespace Velmara::UpdateManager
