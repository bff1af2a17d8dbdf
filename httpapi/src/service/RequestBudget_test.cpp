#include "httpapi/src/service/DevicePoller.h"
#include "httpapi/src/service/testing/TestModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Velmara::httpweld::Testing::ApiServiceFixture;

class RequestBudget : public ApiServiceFixture {
protected:
    void SetUp() override
    {
        ApiServiceFixture::SetUp();
        AddDevice("A");
    }

    int Status(httplib::Result result) { return result ? result->status : -1; }
    int Get(const std::string& path) { return Status(Client().Get(("/api/v1" + path).c_str())); }
    int Put(const std::string& path, const std::string& body)
    {
        return Status(Client().Put(("/api/v1" + path).c_str(), body, "application/json"));
    }
};

TEST_F(RequestBudget, SeventhReadOfAPeriodIsTooManyUntilThePeriodEnds)
{
    for (int read = 0; read < 6; ++read)
        EXPECT_EQ(Get("/monitoring/volume"), 200) << read;
    EXPECT_EQ(Get("/monitoring/volume"), 429);
    EXPECT_EQ(Get("/version"), 200);
    mPoller->EndPeriod();
    EXPECT_EQ(Get("/monitoring/volume"), 200);
}

TEST_F(RequestBudget, CollectionOverTheBudgetAnswersNullForTheRest)
{
    for (int read = 0; read < 5; ++read)
        ASSERT_EQ(Get("/monitoring/volume"), 200);
    const auto answer = Client().Get("/api/v1/monitoring/phones");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"phones":{"1":{"volume":0},"2":{"volume":null}}})");
    EXPECT_EQ(Get("/monitoring/phones"), 429);
}

TEST_F(RequestBudget, FourthWriteOfAPeriodIsTooMany)
{
    EXPECT_EQ(Put("/monitoring", R"({"volume":1})"), 200);
    EXPECT_EQ(Put("/monitoring", R"({"mute":true})"), 200);
    EXPECT_EQ(Put("/monitoring/phones/1", R"({"volume":2})"), 200);
    EXPECT_EQ(Put("/monitoring/phones/2", R"({"volume":2})"), 429);
    EXPECT_EQ(mUnits.front()->Writes(), 3);
}

TEST_F(RequestBudget, SampleRateCoolsDownForFortyPeriodsWithoutUsingTheWriteBudget)
{
    EXPECT_EQ(Put("/clock", R"({"sample_rate":48000})"), 200);
    for (int period = 0; period < 39; ++period)
        mPoller->EndPeriod();
    EXPECT_EQ(Put("/clock", R"({"sample_rate":44100})"), 429);
    for (int write = 0; write < 3; ++write)
        EXPECT_EQ(Put("/monitoring", R"({"volume":1})"), 200);
    mPoller->EndPeriod();
    EXPECT_EQ(Put("/clock", R"({"sample_rate":44100})"), 200);
}

}  // namespace
