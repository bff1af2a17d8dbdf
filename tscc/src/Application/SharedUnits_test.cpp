// The agent program and the window on one simulated unit, the login's shared bus, as both would
// open one USB device: what the HTTP API sets shows in the window, and what the window sets the
// API reads and its event stream reports.

#include "server/src/testing/EventStreamClient.h"
#include "tscc/src/Application/testing/AgentBeside.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Velmara::Tessaro {
namespace {

using Testing::ApplicationHarness;
using Testing::SyntheticMouse;

class AgentAndWindowOnTheSharedBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mAgent.Start()) << mAgent.Log();
        ASSERT_TRUE(mHarness.StartOnTheUnit()) << mHarness.LogText();
        const std::optional<int> port = mAgent.Config("port");
        ASSERT_TRUE(port && *port > 0) << mAgent.Log();
        mApi.emplace("127.0.0.1", *port);
        mApi->set_read_timeout(10, 0);
    }
    void TearDown() override
    {
        mHarness.Stop();
        EXPECT_EQ(mAgent.Terminate(), 0) << mAgent.Log();
    }

    // A member of the API's answer to a GET of the resource; nothing without a 200 answer.
    std::optional<nlohmann::json> ApiValue(const std::string& resource, const char* member)
    {
        const httplib::Result answer = mApi->Get("/api/v1" + resource);
        if (!answer || answer->status != 200)
            return std::nullopt;
        const nlohmann::json body = nlohmann::json::parse(answer->body, nullptr, false);
        return body.contains(member) ? std::optional(body[member]) : std::nullopt;
    }

    ApplicationHarness mHarness{{{"TSLoft", "TSLSIM0001"}}, ApplicationHarness::Units::SharedBus};
    Testing::AgentBeside mAgent{mHarness};
    std::optional<httplib::Client> mApi;
};

TEST_F(AgentAndWindowOnTheSharedBus, ASampleRatePutThroughTheApiShowsInTheWindow)
{
    ASSERT_EQ(mHarness.TextOf("Audio Sample Rate Box"), "48000");
    const httplib::Result put = mApi->Put("/api/v1/clock", R"({"sample_rate":96000})", "application/json");
    ASSERT_TRUE(put) << "no answer";
    ASSERT_EQ(put->status, 200) << put->body;
    EXPECT_TRUE(mHarness.PumpUntil([&] { return mHarness.TextOf("Audio Sample Rate Box") == "96000"; }))
        << mHarness.TextOf("Audio Sample Rate Box");
}

TEST_F(AgentAndWindowOnTheSharedBus, ALevelMovedInTheWindowIsWhatTheApiReadsAndItsEventStreamReports)
{
    constexpr const char* kKnob = "Speakers A Output Level";
    ASSERT_EQ(ApiValue("/monitoring/volume", "volume"), nlohmann::json(-20.0));
    Velmara::Testing::EventStreamClient events(*mAgent.Config("port"));
    // Subscribing answers "retry after" until the agent's first event tick.
    ASSERT_TRUE(mHarness.PumpUntil([&] {
        const httplib::Result answer =
            mApi->Post("/api/v1/update", R"({"endpoints":["/monitoring/volume"]})", "application/json");
        return answer && answer->status == 200;
    }));
    ASSERT_TRUE(events.WaitForChange("/monitoring/volume", -20.0)) << events.Changes();
    auto& outputs = mHarness.Get("Outputs Button");
    mHarness.Mouse().Click(outputs, SyntheticMouse::Centre(outputs));
    auto& knob = mHarness.Get(kKnob);
    ASSERT_TRUE(mHarness.PumpUntil([&] { return knob.isShowing(); }));
    const auto centre = SyntheticMouse::Centre(knob);
    mHarness.Mouse().Drag(knob, centre, centre + juce::Point<float>(0.0f, -knob.getHeight() / 2.0f));
    const std::string shown = mHarness.SliderValueText(kKnob);
    ASSERT_NE(shown, "-20.0 dB");
    // The window shows "<dB> dB"; the API answers the unit's level in dB.
    const double level = std::stod(shown);
    EXPECT_TRUE(mHarness.PumpUntil([&] {
        const std::optional<nlohmann::json> volume = ApiValue("/monitoring/volume", "volume");
        return volume && volume->is_number() && std::abs(volume->get<double>() - level) < 0.05;
    })) << "window "
        << shown << ", API " << ApiValue("/monitoring/volume", "volume").value_or("no answer");
    EXPECT_TRUE(events.WaitForChange("/monitoring/volume", *ApiValue("/monitoring/volume", "volume")))
        << events.Changes();
}

}  // namespace
}  // namespace Velmara::Tessaro
