#include "httpapi/src/framework/BaseService.h"
#include "httpapi/src/framework/ContentType.h"
#include "httpapi/src/framework/Status.h"
#include "server/api/IRequest.h"
#include "server/api/IResponse.h"
#include "server/common/Exception.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

namespace {

using Velmara::Companion::HttpMethod;
using Velmara::Companion::InvalidArgument;
using Velmara::httpweld::BaseService;
using Velmara::httpweld::HasJsonContentType;
using Velmara::httpweld::ReplyStatus;
using Velmara::httpweld::Status;

class StatusRecorder final : public IResponse {
public:
    std::int32_t SetStatus(std::int32_t status, const char* reason) override
    {
        ++calls;
        code = status;
        phrase = reason != nullptr ? std::optional<std::string>(reason) : std::nullopt;
        return 0;
    }
    std::int32_t SetContent(const char*, const char*, std::uint32_t) override { return 0; }
    std::int32_t AddHeader(const char*, const char*) override { return 0; }

    int calls = 0;
    int code = 0;
    std::optional<std::string> phrase;
};

struct StatusCase {
    int status;
    int code;
    std::optional<std::string> reason;
};

void PrintTo(const StatusCase& entry, std::ostream* out)
{
    *out << "status " << entry.status;
}

class StatusAnswers : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusAnswers, SetTheStatusLineOnce)
{
    StatusRecorder response;
    ReplyStatus(static_cast<Status>(GetParam().status), response);
    EXPECT_EQ(response.calls, 1);
    EXPECT_EQ(response.code, GetParam().code);
    EXPECT_EQ(response.phrase, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusAnswers,
    testing::Values(StatusCase{1, 200, std::nullopt}, StatusCase{2, 200, "Request ignored"},
                    StatusCase{3, 500, "Unexpected Error"}, StatusCase{4, 403, "Device Not Found"},
                    StatusCase{5, 403, "Invalid Device"}, StatusCase{6, 404, "Not Available"},
                    StatusCase{7, 405, "Read-Only Resource"}, StatusCase{8, 500, "Unexpected Error"},
                    StatusCase{9, 400, "Invalid Value Type"}, StatusCase{10, 400, "Invalid Value"},
                    StatusCase{11, 403, "Invalid Request"}, StatusCase{12, 400, "Empty Request Body"},
                    StatusCase{13, 400, "Invalid Content Type"},
                    StatusCase{14, 400, "Request Body Parsing Failed"},
                    StatusCase{15, 429, "Too Many Requests"}, StatusCase{0, 500, "Unexpected Error"},
                    StatusCase{16, 500, "Unexpected Error"}));

class HeaderRequest final : public IRequest {
public:
    explicit HeaderRequest(const char* contentType) : mContentType(contentType) {}
    const char* GetBody() override { return nullptr; }
    const char* GetPath() override { return nullptr; }
    const char* GetPathParam(const char*) override { return nullptr; }
    const char* GetParam(const char*) override { return nullptr; }
    const char* GetHeader(const char* name) override
    {
        return std::string(name) == "content-type" ? mContentType : nullptr;
    }

private:
    const char* mContentType;
};

TEST(ContentTypeTest, AcceptsAbsentOrExactJsonInAnyCase)
{
    const struct {
        const char* value;
        bool accepted;
    } cases[] = {{nullptr, true},
                 {"application/json", true},
                 {"APPLICATION/JSON", true},
                 {"Application/Json", true},
                 {"application/jsonx", false},
                 {"text/json", false},
                 {"", false},
                 {"application/json; charset=utf-8", false},
                 {"application/jsoo", false}};
    for (const auto& entry : cases) {
        HeaderRequest request(entry.value);
        EXPECT_EQ(HasJsonContentType(request), entry.accepted)
            << (entry.value != nullptr ? entry.value : "(absent)");
    }
}

void NoHandler(IService*, IRequest*, IResponse*) {}

TEST(BaseServiceTest, KeepsServantsInOrderAndRefusesBadPatterns)
{
    BaseService service("tessaro");
    service.AddServant(HttpMethod::Get, "/api/v1/output/analog/:index/:param", NoHandler);
    service.AddServant(HttpMethod::Put, "/api/v1/devices/", NoHandler);
    EXPECT_THROW(service.AddServant(HttpMethod::Get, "/api/v1/bad path", NoHandler), InvalidArgument);

    EXPECT_STREQ(service.GetName(), "tessaro");
    ASSERT_EQ(service.GetServantCount(), 2);
    IServant* first = service.GetServant(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetMethod(), static_cast<int>(HttpMethod::Get));
    EXPECT_STREQ(first->GetPath(), "/api/v1/output/analog/:index/:param");
    EXPECT_EQ(first->GetHandler(), &NoHandler);
    EXPECT_STREQ(service.GetServant(1)->GetPath(), "/api/v1/devices/");
    EXPECT_EQ(service.GetServant(2), nullptr);
}

}  // namespace
