/*
 * Checks which headers a CorsPolicy adds and what it logs, using a fake response and a recording
 * logger. A table of lists covers parsing, and two single tests cover the permissive mode and a
 * response that refuses headers.
 */
#include "server/src/CorsPolicy.h"
#include "server/api/IResponse.h"
#include "server/src/testing/RecordingLogger.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <utility>
#include <vector>

namespace {

using Velmara::Companion::CorsPolicy;
using Velmara::Companion::LogSink;
using Velmara::Companion::Result;
using Velmara::Companion::Testing::RecordingLogger;

class HeaderRecorder final : public IResponse {
public:
    std::int32_t SetStatus(std::int32_t, const char*) override { return 0; }
    std::int32_t SetContent(const char*, const char*, std::uint32_t) override { return 0; }
    std::int32_t AddHeader(const char* name, const char* value) override
    {
        // Records the header before choosing the result, so a refused header still counts as an
        // attempt.
        headers.emplace_back(name, value);
        return failing ? 3 : 0;
    }

    std::vector<std::pair<std::string, std::string>> headers;
    bool failing = false;
};

struct OriginsCase {
    const char* name;
    const char* list;
    Result result;
    std::vector<std::string> headerValues;
    // The last message expected in the log, with its severity and category in front; empty when
    // nothing is to be logged.
    std::string logged;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const OriginsCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class CorsOrigins : public testing::TestWithParam<OriginsCase> {};

TEST_P(CorsOrigins, AreParsedAndAddedInByteOrder)
{
    RecordingLogger logger;
    CorsPolicy policy{LogSink(&logger)};
    // Seeds an origin, so that each case also proves that the second call drops the first list,
    // even when the new one is null or refused.
    ASSERT_EQ(policy.SetOrigins("http://earlier.example"), Result::Ok);
    EXPECT_EQ(policy.SetOrigins(GetParam().list), GetParam().result);

    HeaderRecorder response;
    policy.Apply(response);
    std::vector<std::string> values;
    for (const auto& [name, value] : response.headers) {
        EXPECT_EQ(name, "Access-Control-Allow-Origin");
        values.push_back(value);
    }
    EXPECT_EQ(values, GetParam().headerValues);
    const auto messages = logger.Messages();
    // back() is undefined on an empty vector, hence the check.
    EXPECT_EQ(messages.empty() ? std::string() : messages.back(), GetParam().logged);
}

// EmptyItemsSkipped has three empty items: before, between and after the two origins. Its result
// keeps "http:" ahead of "https", as ':' sorts before 's'. In LeadingSpace the space stays part of
// the second item, which explains the two spaces in the expected message, and the valid first
// origin is dropped as well. The names become test name suffixes, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lists, CorsOrigins,
    testing::Values(OriginsCase{"Null", nullptr, Result::Ok, {}, ""},
                    OriginsCase{"Empty", "", Result::Ok, {}, ""},
                    OriginsCase{"Star",
                                "*",
                                Result::Ok,
                                {},
                                "warning CorsPolicy: Permissive policy not allowed in Release mode. Force "
                                "switch to restrictive policy."},
                    OriginsCase{"TwoInByteOrder",
                                "http://b.example,http://a.example:8080",
                                Result::Ok,
                                {"http://a.example:8080", "http://b.example"},
                                ""},
                    OriginsCase{"EmptyItemsSkipped",
                                ",http://a.example,,https://b.example,",
                                Result::Ok,
                                {"http://a.example", "https://b.example"},
                                ""},
                    OriginsCase{"LeadingSpace",
                                "http://a.example, http://b.example",
                                Result::InvalidArgument,
                                {},
                                "error CorsPolicy: Invalid policy argument.  http://b.example is invalid: "
                                "Invalid scheme. Supported schemes are: http and https."}),
    [](const testing::TestParamInfo<OriginsCase>& info) { return info.param.name; });

TEST(CorsPolicyTest, PermissiveAddsOneStar)
{
    CorsPolicy policy;
    ASSERT_EQ(policy.SetOrigins("http://a.example"), Result::Ok);
    policy.MakePermissive();
    HeaderRecorder response;
    policy.Apply(response);
    // One header in all shows that the origin set earlier is not added beside the star. The
    // assertion stops the test before the element is accessed.
    ASSERT_EQ(response.headers.size(), 1u);
    EXPECT_EQ(response.headers[0].second, "*");
}

TEST(CorsPolicyTest, FailedHeaderIsLoggedAndTheRestStillAdded)
{
    RecordingLogger logger;
    CorsPolicy policy{LogSink(&logger)};
    ASSERT_EQ(policy.SetOrigins("http://a.example,http://b.example"), Result::Ok);
    HeaderRecorder response;
    response.failing = true;
    policy.Apply(response);
    // Two attempts and two messages show that the first failure does not end the loop and that
    // each one is logged.
    EXPECT_EQ(response.headers.size(), 2u);
    EXPECT_EQ(logger.Messages(),
              std::vector<std::string>(2, "critical CorsPolicy: Call to IResponse::AddHeader "
                                          "failed."));
}

}  // namespace
