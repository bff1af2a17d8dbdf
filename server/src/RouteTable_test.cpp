#include "server/src/RouteTable.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

namespace {

using Velmara::Companion::HttpMethod;
using Velmara::Companion::PathParams;
using Velmara::Companion::RoutePattern;
using Velmara::Companion::RouteTable;

TEST(RoutePatternTest, MatchesWholePaths)
{
    const struct {
        RoutePattern pattern;
        std::string path;
        bool matches;
        PathParams params;
    } cases[] = {
        {RoutePattern::FromServant("/api/v1/output/:index/:param"),
         "/api/v1/output/2/gain",
         true,
         {{"index", "2"}, {"param", "gain"}}},
        {RoutePattern::FromServant("/api/v1/output/:index/:param"), "/api/v1/output/2", false, {}},
        {RoutePattern::FromServant("/api/v1/output/:index"), "/api/v1/output/2/gain", false, {}},
        {RoutePattern::FromServant("/api/v1/output/:index"), "/api/v1/output/", false, {}},
        {RoutePattern::FromServant("/api/v1/output//gain"), "/api/v1/output//gain", true, {}},
        {RoutePattern::FromServant("/api/v1/output/:index/gain"), "/api/v1/output//gain", false, {}},
        {RoutePattern::FromServant("/api/v1/output/:index/"),
         "/api/v1/output/a:b/",
         true,
         {{"index", "a:b"}}},
        {RoutePattern::FromServant("/api/v1/output/:index/"), "/api/v1/output/2", false, {}},
        {RoutePattern::FromServant("/api/v1.0/:x"), "/api/v1x0/y", false, {}},
        {RoutePattern::FromServant("/api/v1.0/:x"), "/api/v1.0/y", true, {{"x", "y"}}},
        {RoutePattern::FromServant("/api/v1/presets/.*"), "/api/v1/presets/a/b", true, {}},
        {RoutePattern::FromServant("/api/v1/version"), "/api/v1/version/", false, {}},
        {RoutePattern::FromServant("/api/v1/version"), "/api/v1/versio", false, {}},
        {RoutePattern::FromServant("/api/v1/version"), "/api/v1/version", true, {}},
        {RoutePattern::Literal("/api/v1/:events"), "/api/v1/x", false, {}},
        {RoutePattern::Literal("/api/v1/:events"), "/api/v1/:events", true, {}},
        {RoutePattern::Literal("/api/v1.0/events"), "/api/v1x0/events", false, {}},
        {RoutePattern::Literal("/api/v1.0/events"), "/api/v1.0/events", true, {}},
    };
    for (const auto& entry : cases) {
        PathParams params;
        EXPECT_EQ(entry.pattern.Match(entry.path, params), entry.matches)
            << entry.pattern.Text() << " " << entry.path;
        if (entry.matches) {
            EXPECT_EQ(params, entry.params) << entry.pattern.Text();
        }
    }
}

TEST(RouteTableTest, FirstInstalledWinsAndRetiredRoutesRevive)
{
    RouteTable table;
    std::string served;
    const auto action = [&](const char* name) {
        return [&served, name](const httplib::Request&, httplib::Response&, const PathParams&) {
            served = name;
        };
    };
    int owner = 0;
    int other = 0;
    table.Add(HttpMethod::Get, RoutePattern::FromServant("/a/:x"), action("first"), &owner);
    table.Add(HttpMethod::Get, RoutePattern::FromServant("/a/.*"), action("second"), &other);
    EXPECT_FALSE(table.Find(HttpMethod::Put, "/a/1"));

    httplib::Response response;
    const auto serve = [&](const std::string& path) {
        served.clear();
        if (const auto found = table.Find(HttpMethod::Get, path))
            found->action(httplib::Request(), response, found->params);
        return served;
    };
    EXPECT_EQ(serve("/a/1"), "first");
    table.Retire(HttpMethod::Get, "/a/:x", &owner, action("retired"));
    EXPECT_EQ(serve("/a/1"), "retired");
    table.Add(HttpMethod::Get, RoutePattern::FromServant("/a/:x"), action("again"), &owner);
    EXPECT_EQ(serve("/a/1"), "again");
}

}  // namespace
