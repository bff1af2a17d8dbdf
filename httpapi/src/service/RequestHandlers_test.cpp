#include "httpapi/src/service/DevicePoller.h"
#include "httpapi/src/service/testing/TestModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include <ostream>
#include <string>

namespace {

using Velmara::httpweld::Testing::ApiServiceFixture;
using Velmara::httpweld::Testing::kMute;
using Velmara::httpweld::Testing::kPhones1Volume;
using Velmara::httpweld::Testing::kPresetSaved;
using Velmara::httpweld::Testing::kPresetSaveTo;
using Velmara::httpweld::Testing::kPresetSlot;
using Velmara::httpweld::Testing::kVolume;

// Status, reason phrase and body of one answer, compared as one text.
std::string Describe(const httplib::Result& result)
{
    if (!result)
        return "no answer";
    return std::to_string(result->status) + " " + result->reason + " " +
           Velmara::httpweld::Testing::WithoutErrorBody(result->status, result->body);
}

class RequestHandlers : public ApiServiceFixture {
protected:
    std::string Get(const std::string& path, const httplib::Headers& headers = {})
    {
        return Describe(Client().Get(("/api/v1" + path).c_str(), headers));
    }
    std::string Put(const std::string& path, const std::string& body, const httplib::Headers& headers = {})
    {
        return Describe(Client().Put(("/api/v1" + path).c_str(), headers, body, "application/json"));
    }
    std::string Post(const std::string& path, const std::string& body, const httplib::Headers& headers = {})
    {
        return Describe(Client().Post(("/api/v1" + path).c_str(), headers, body, "application/json"));
    }
};

TEST_F(RequestHandlers, ContentTypeIsJsonInAnyLetterCaseOrAbsent)
{
    AddDevice("A")->SetRegister({0, kVolume, 0}, 7);
    EXPECT_EQ(Get("/monitoring/volume", {{"Content-Type", "Application/JSON"}}), "200 OK {\"volume\":7}");
    EXPECT_EQ(Get("/monitoring/volume"), "200 OK {\"volume\":7}");
    EXPECT_EQ(Get("/monitoring/volume", {{"Content-Type", "application/json; charset=utf-8"}}),
              "400 Invalid Content Type ");
}

TEST_F(RequestHandlers, UnknownResourceIsNotAvailableAndModelResourceWithoutDeviceIsNotFound)
{
    EXPECT_EQ(Get("/monitoring/nonexistent"), "404 Not Available ");
    EXPECT_EQ(Get("/monitoring/volume"), "403 Device Not Found ");
    EXPECT_EQ(Put("/monitoring", R"({"volume":1})"), "403 Device Not Found ");
    EXPECT_EQ(Get("/monitoring"), "403 Device Not Found ");
}

TEST_F(RequestHandlers, GlobalResourcesAnswerBeforeAnUnitWithoutModelTable)
{
    AddDevice("A", 0xE502);
    EXPECT_EQ(Get("/devices"), "200 OK {\"devices\":[\"A\"]}");
    EXPECT_EQ(Get("/version"), "200 OK {\"version\":\"1.0.0\"}");
    EXPECT_EQ(Get("/monitoring/volume"), "403 Invalid Device ");
}

TEST_F(RequestHandlers, EntryWithoutDeviceBeforeTheUnitsDeviceIsSkipped)
{
    mDevices.Add("A", nullptr);
    AddDevice("A")->SetRegister({0, kVolume, 0}, 3);
    EXPECT_EQ(Get("/monitoring/volume"), "200 OK {\"volume\":3}");
    EXPECT_EQ(Put("/monitoring", R"({"volume":4})", {{"targeted-device", "A"}}), "200 OK {\"volume\":4}");
}

TEST_F(RequestHandlers, InvalidUtf8FromTheUnitIsReplaced)
{
    AddDevice("A");
    EXPECT_EQ(Get("/monitoring/label"), "200 OK {\"label\":\"Desk\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

TEST_F(RequestHandlers, PutWritesOnlyTheMemberThatSortsFirst)
{
    const auto device = AddDevice("A");
    device->SetRegister({0, kVolume, 0}, 5);
    EXPECT_EQ(Put("/monitoring", R"({"volume":-10,"mute":true})"), "200 OK {\"mute\":true}");
    EXPECT_EQ(device->Register({0, kMute, 0}), 1);
    EXPECT_EQ(device->Register({0, kVolume, 0}), 5);
}

struct BodyCase {
    const char* name;
    const char* method;
    const char* path;
    const char* body;
    const char* answer;
};

// Objects nested 20 deep: refused before parsing.
const std::string kDeepBody = [] {
    std::string body = "1";
    for (int level = 0; level < 20; ++level)
        body = "{\"a\":" + body + "}";
    return body;
}();

void PrintTo(const BodyCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class RejectedBodies : public RequestHandlers, public testing::WithParamInterface<BodyCase> {};

TEST_P(RejectedBodies, AreAnsweredWithoutWriting)
{
    const auto device = AddDevice("A");
    const BodyCase& entry = GetParam();
    const std::string path = std::string("/api/v1") + entry.path;
    auto client = Client();
    const auto result = std::string(entry.method) == "PUT"
                            ? client.Put(path.c_str(), entry.body, "application/json")
                            : client.Post(path.c_str(), entry.body, "application/json");
    EXPECT_EQ(Describe(result), entry.answer);
    EXPECT_EQ(device->Writes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, RejectedBodies,
    testing::Values(
        BodyCase{"EmptyPut", "PUT", "/monitoring", "", "400 Empty Request Body "},
        BodyCase{"NotJson", "PUT", "/monitoring", "{volume", "400 Request Body Parsing Failed "},
        BodyCase{"PutOfEmptyObject", "PUT", "/monitoring", "{}", "400 Request Body Parsing Failed "},
        BodyCase{"PutOfArray", "PUT", "/monitoring", "[1]", "400 Request Body Parsing Failed "},
        BodyCase{"GroupPostOfArray", "POST", "/monitoring", "[1]", "400 Request Body Parsing Failed "},
        BodyCase{"GroupPostOfNumber", "POST", "/monitoring", "3", "400 Request Body Parsing Failed "},
        BodyCase{"ActionOfString", "POST", "/monitoring/volume", "\"x\"", "400 Request Body Parsing Failed "},
        BodyCase{"TooDeep", "POST", "/monitoring", kDeepBody.c_str(), "400 Request Body Parsing Failed "},
        BodyCase{"UnknownAction", "POST", "/monitoring/volume", R"({"decrement_by":1})",
                 "404 Not Available "},
        BodyCase{"PresetNames", "POST", "/preset", R"({"names":["a"]})", "405 Read-Only Resource "},
        BodyCase{"PresetNameAndSlot", "POST", "/preset", R"({"name":"A","slot":3})", "403 Invalid Request "}),
    [](const testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

TEST_F(RequestHandlers, GetterThatThrowsAnswersUnexpectedError)
{
    AddDevice("A");
    EXPECT_EQ(Get("/monitoring/broken"), "500 Unexpected Error ");
}

TEST_F(RequestHandlers, CollectionNestsItsResourcesUnderItsLastSegment)
{
    const auto device = AddDevice("A");
    device->SetRegister({0, kPhones1Volume, 0}, 9);
    EXPECT_EQ(Get("/monitoring/phones"), R"(200 OK {"phones":{"1":{"volume":9},"2":{"volume":0}}})");
    EXPECT_EQ(Get("/monitoring/phones/1"), R"(200 OK {"1":{"volume":9}})");
    EXPECT_EQ(Get("/monitoring/phones/7"), "404 Not Available ");
}

TEST_F(RequestHandlers, GroupPostWritesTheTreeAndEchoesTheBody)
{
    const auto device = AddDevice("A");
    EXPECT_EQ(Post("/monitoring", R"({"mute":true,"phones":{"1":{"volume":4}}})"),
              R"(200 OK {"mute":true,"phones":{"1":{"volume":4}}})");
    EXPECT_EQ(device->Register({0, kMute, 0}), 1);
    EXPECT_EQ(device->Register({0, kPhones1Volume, 0}), 4);
    EXPECT_EQ(Post("/monitoring", "{}"), "200 OK {}");
}

TEST_F(RequestHandlers, ActionAnswersTheResultUnderTheResourceName)
{
    const auto device = AddDevice("A");
    device->SetRegister({0, kVolume, 0}, 5);
    EXPECT_EQ(Post("/monitoring/volume", R"({"increment_by":2})"), "200 OK {\"volume\":7}");
}

TEST_F(RequestHandlers, PresetPostWritesTheResourceItsMembersName)
{
    const auto device = AddDevice("A");
    EXPECT_EQ(Post("/preset", R"({"slot":3,"saved":true})"), R"(200 OK {"saved":true,"slot":3})");
    EXPECT_EQ(device->Register({0, kPresetSaveTo, 0}), 3);
    EXPECT_EQ(Post("/preset", R"({"slot":2})"), R"(200 OK {"slot":2})");
    EXPECT_EQ(device->Register({0, kPresetSlot, 0}), 2);
    EXPECT_EQ(Post("/preset", R"({"saved":false})"), R"(200 OK {"saved":false})");
    EXPECT_EQ(device->Register({0, kPresetSaved, 0}), 0);
    EXPECT_EQ(Post("/preset", R"({"saved":true})"), R"(200 OK {"saved":true})");
    EXPECT_EQ(device->Register({0, kPresetSaved, 0}), 1);
}

TEST_F(RequestHandlers, ReadsGoToTheFirstSerialAndWritesToEveryTarget)
{
    const auto b = AddDevice("B");
    const auto a = AddDevice("A");
    a->SetRegister({0, kVolume, 0}, 1);
    b->SetRegister({0, kVolume, 0}, 2);
    EXPECT_EQ(Get("/monitoring/volume"), "200 OK {\"volume\":1}");
    EXPECT_EQ(Get("/monitoring/volume", {{"targeted-device", "B,A"}}), "200 OK {\"volume\":2}");
    EXPECT_EQ(Put("/monitoring", R"({"volume":6})"), "200 OK {\"volume\":6}");
    EXPECT_EQ(a->Register({0, kVolume, 0}), 6);
    EXPECT_EQ(b->Register({0, kVolume, 0}), 6);
    EXPECT_EQ(Put("/monitoring", R"({"volume":8})", {{"targeted-device", "A,X"}}), "403 Device Not Found ");
    EXPECT_EQ(a->Register({0, kVolume, 0}), 8);
}

TEST_F(RequestHandlers, OptionsListTheRoutesMethods)
{
    auto client = Client();
    const auto gain = client.Options("/api/v1/input/analog/1/gain");
    ASSERT_TRUE(gain);
    EXPECT_EQ(gain->status, 200);
    EXPECT_EQ(gain->get_header_value("Access-Control-Allow-Methods"), "GET, PUT, POST, OPTIONS");
    EXPECT_EQ(gain->get_header_value("Access-Control-Allow-Headers"), "content-type");
    const auto update = client.Options("/api/v1/update");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->get_header_value("Access-Control-Allow-Methods"), "GET, POST, OPTIONS");
}

// Every error answer says what was wrong and what to send instead.
TEST_F(RequestHandlers, ErrorsCarryAMessageNamingTheUnitTheResourceAndTheWayOut)
{
    AddDevice("A", 0xE502);
    const auto b = AddDevice("B");
    const httplib::Headers unitB{{"targeted-device", "B"}};
    const struct {
        const char* name;
        std::function<httplib::Result()> request;
        int status;
        std::string error;
        std::string message;
    } cases[] = {
        {"no header: the first serial's model is not served",
         [&] { return Client().Get("/api/v1/monitoring/volume"); }, 403, "Invalid Device",
         "The unit A (product 0xE502) is of a model the API does not serve. Units that have it: B (name one "
         "in the header targeted-device)."},
        {"collection of an unserved model", [&] { return Client().Get("/api/v1/monitoring"); }, 403,
         "Invalid Device",
         "The unit A (product 0xE502) is of a model the API does not serve. Units that have it: B (name one "
         "in the header targeted-device)."},
        {"unknown serial",
         [&] {
             return Client().Put("/api/v1/monitoring", {{"targeted-device", "B,Z"}}, R"({"mute":true})",
                                 "application/json");
         },
         403, "Device Not Found",
         "The header targeted-device names 'Z', which is not connected. Connected units: A, B."},
        {"bad JSON",
         [&] {
             return Client().Put("/api/v1/monitoring", {{"targeted-device", "B"}}, "{mute",
                                 "application/json");
         },
         400, "Request Body Parsing Failed",
         "The body must be JSON; a PUT or action takes an object whose first member (in name order) is the "
         "field to write or the action, with a value the field takes."},
        {"unknown field",
         [&] {
             return Client().Put("/api/v1/monitoring", {{"targeted-device", "B"}}, R"({"loudness":1})",
                                 "application/json");
         },
         404, "Not Available",
         "The unit B has no resource /api/v1/monitoring/loudness. No connected unit has it. Below "
         "/api/v1/monitoring "
         "it has: broken, dim, label, mute, phones, volume."},
        {"unknown index", [&] { return Client().Get("/api/v1/monitoring/phones/3/volume", unitB); }, 404,
         "Not Available",
         "The unit B has no resource /api/v1/monitoring/phones/3/volume. No connected unit has it. Below "
         "/api/v1/monitoring/phones it has: 1, 2."},
        {"write the unit refuses",
         [&] {
             b->FailNextRequests(1);
             return Client().Put("/api/v1/clock", unitB, R"({"sample_rate":44100})", "application/json");
         },
         500, "Unexpected Error",
         "The unit B did not take the write of /api/v1/clock/sample_rate (the agent's log has the cause)."},
        {"write within the resource's cooldown",
         [&] { return Client().Put("/api/v1/clock", unitB, R"({"sample_rate":48000})", "application/json"); },
         429, "Too Many Requests",
         "The unit B takes one write of /api/v1/clock/sample_rate per 4000 ms; retry after that time (4000 "
         "ms)."},
        {"member of a collection write within its cooldown",
         [&] {
             return Client().Post("/api/v1/clock", unitB, R"({"sample_rate":48000})", "application/json");
         },
         429, "Too Many Requests",
         "The unit B takes one write of /api/v1/clock/sample_rate per 4000 ms; retry after that time (4000 "
         "ms)."},
        {"write budget spent by writes to every served unit",
         [&] {
             for (std::uint32_t i = 0; i < mPoller->WriteBudget(); ++i)
                 Client().Put("/api/v1/monitoring", R"({"mute":true})", "application/json");
             return Client().Put("/api/v1/monitoring", R"({"mute":true})", "application/json");
         },
         429, "Too Many Requests",
         "The request budget of unit B for this polling period is spent; retry after one polling period (100 "
         "ms)."},
        {"subscription before the first poll",
         [&] {
             return Client().Post("/api/v1/update", {{"targeted-device", "B"}},
                                  R"({"endpoints":["/monitoring/mute"]})", "application/json");
         },
         500, "Unexpected Error",
         "The agent has not polled unit B for changes since it started; retry after the agent's next event "
         "tick "
         "(200 ms)."},
        {"read budget spent",
         [&] {
             for (std::uint32_t i = 0; i < mPoller->ReadBudget(); ++i)
                 Client().Get("/api/v1/monitoring/volume", unitB);
             return Client().Get("/api/v1/monitoring/volume", unitB);
         },
         429, "Too Many Requests",
         "The request budget of unit B for this polling period is spent; retry after one polling period (100 "
         "ms)."},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const httplib::Result answer = entry.request();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, entry.status);
        EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
        EXPECT_EQ(answer->body, nlohmann::json({{"error", entry.error}, {"message", entry.message}}).dump());
    }
}

}  // namespace
