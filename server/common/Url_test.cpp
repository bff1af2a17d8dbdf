#include "server/common/Url.h"
#include "server/common/Exception.h"
#include "server/common/UrlPath.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using Velmara::Companion::InvalidArgument;
using Velmara::Companion::Url;
using Velmara::Companion::UrlPath;

struct UrlCase {
    std::string text;
    bool https;
    std::string host;
    int port;
};

void PrintTo(const UrlCase& entry, std::ostream* out)
{
    *out << entry.text;
}

class UrlParsing : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlParsing, GivesSchemeHostAndPort)
{
    const UrlCase& expected = GetParam();
    const Url url(expected.text);
    EXPECT_EQ(url.Text(), expected.text);
    EXPECT_EQ(url.IsHttps(), expected.https);
    EXPECT_EQ(url.Host(), expected.host);
    EXPECT_EQ(url.Port(), expected.port);
}

INSTANTIATE_TEST_SUITE_P(Urls, UrlParsing,
                         testing::Values(UrlCase{"http://127.0.0.1:0", false, "127.0.0.1", 0},
                                         UrlCase{"http://127.0.0.1:8080", false, "127.0.0.1", 8080},
                                         UrlCase{"https://localhost:443", true, "localhost", 443},
                                         UrlCase{"http://127.0.0.1", false, "127.0.0.1", -1},
                                         UrlCase{"http://host/api/x", false, "host/api/x", -1},
                                         UrlCase{"http://127.0.0.1:123456", false, "127.0.0.1", 0},
                                         UrlCase{"http://127.0.0.1:65535", false, "127.0.0.1", 65535},
                                         UrlCase{"", false, "", 0}));

TEST(UrlTest, RefusesOtherSchemes)
{
    for (const char* text : {"ftp://host:21", "127.0.0.1:80", "HTTP://host", " http://host"}) {
        try {
            Url url(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const InvalidArgument& error) {
            EXPECT_EQ(error.Message(), "Invalid scheme. Supported schemes are: http and https.");
        }
    }
}

struct PortCase {
    std::string text;
    int port;
};

void PrintTo(const PortCase& entry, std::ostream* out)
{
    *out << entry.text;
}

class PortParsing : public testing::TestWithParam<PortCase> {};

TEST_P(PortParsing, AcceptsOneToMaxPort)
{
    EXPECT_EQ(Url::ParsePort(GetParam().text), GetParam().port) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Ports, PortParsing,
                         testing::Values(PortCase{"http://a:1", 1}, PortCase{"http://host:80/api", 80},
                                         PortCase{"http://host:65535", 65535},
                                         PortCase{"http://host:65536", 0}, PortCase{"http://host:99999", 0},
                                         PortCase{"http://host:123456", 0}, PortCase{"http://host:", 0},
                                         PortCase{"http://host:x1", 0}, PortCase{"http://host", 0},
                                         PortCase{"http://a", 0}, PortCase{"http://host/:80", 0},
                                         PortCase{"http://host:0", 0}));

struct PathCase {
    std::string text;
    std::string path;
    bool hasParameters;
    std::vector<std::size_t> segmentStarts;
};

void PrintTo(const PathCase& entry, std::ostream* out)
{
    *out << entry.text;
}

class PathParsing : public testing::TestWithParam<PathCase> {};

TEST_P(PathParsing, NormalisesAndFindsSegments)
{
    const UrlPath path(GetParam().text);
    EXPECT_EQ(path.Path(), GetParam().path);
    EXPECT_EQ(path.HasParameters(), GetParam().hasParameters);
    EXPECT_EQ(path.SegmentStarts(), GetParam().segmentStarts);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathParsing,
    testing::Values(PathCase{"/output/analog/:index", "/output/analog/:index", true, {1, 8, 15}},
                    PathCase{"/api/v1/events/", "/api/v1/events", false, {1, 5, 8}},
                    PathCase{"/", "", false, {}}, PathCase{"", "", false, {}},
                    PathCase{"/a//b.c-d_e", "/a//b.c-d_e", false, {1, 3, 4}},
                    PathCase{"/a/:", "/a/:", true, {1, 3}}));

TEST(UrlPathTest, RefusesOtherPaths)
{
    for (const char* text : {"api/v1", "/a b", "/a/b:c", "/a/::b", "/a?b", "/%20", "//x/é"}) {
        try {
            UrlPath path(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const InvalidArgument& error) {
            EXPECT_EQ(error.Message(), "Invalid url path.");
        }
    }
}

}  // namespace
