// A mixer channel named on its strip, on each model whose units keep no names: the name typed in
// the strip's box shows there, goes into the program's preferences of that unit and not to the
// unit, and shows again after the program was ended and started again.

#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Controller/core/TessaroController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

struct NamedChannel {
    const char* model;
    const char* serial;
    std::vector<std::string> buttons;  // pressed in turn to show the strip
    const char* box;                   // the strip's name box, bound to the parameter of the same name
    const char* placeholder;           // what the box shows while the name is empty
};

const NamedChannel kNamedChannels[] = {
    {"TS2", "TS2SIM0001", {"Main Mixer Button"}, "In 3 Name", "In 3"},
    {"TSLoft", "TSLSIM0001", {"Main Mixer Button", "Mixer 2 Tab"}, "Mixer 2 ADAT 5 Name", "ADAT 5"},
    {"TSOctavo", "TSOSIM0001", {"Main Mixer Button", "USB Channels Button"}, "Mixer USB 6 Name", "USB 6"},
};

class ChannelNames : public ::testing::TestWithParam<NamedChannel> {
protected:
    // Starts the program and shows the strip of the row's box.
    void StartAndShowTheStrip()
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        harness.ClickInTurn(GetParam().buttons);
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(GetParam().box).isShowing(); }));
    }

    std::string Placeholder() const
    {
        auto& box = dynamic_cast<JuceVelmaraLib::TextBox&>(harness.Get(GetParam().box));
        return box.GetEditor().getTextToShowWhenEmpty().toStdString();
    }

    // Whether a request to the unit carried the text.
    bool SentToTheUnit(const std::string& text) const
    {
        const auto requests = harness.Requests();
        return std::any_of(requests.begin(), requests.end(), [&](const Simulator::SimRequest& request) {
            return std::search(request.data.begin(), request.data.end(), text.begin(), text.end()) !=
                   request.data.end();
        });
    }

    Testing::ApplicationHarness harness{GetParam().model, GetParam().serial};
};

TEST_P(ChannelNames, ANameTypedOnTheStripShowsThereAndAgainAfterARestart)
{
    const NamedChannel& row = GetParam();
    StartAndShowTheStrip();
    EXPECT_EQ(harness.TextOf(row.box), "");
    EXPECT_EQ(Placeholder(), row.placeholder);

    ASSERT_TRUE(harness.TypeInto(row.box, "Vocals 2"));
    EXPECT_EQ(harness.TextOf(row.box), "Vocals 2");
    EXPECT_EQ(harness.TextValueOf(row.box), "Vocals 2");
    EXPECT_EQ(harness.Controller().GetPreference(row.box, true), "Vocals 2");

    harness.Stop();
    StartAndShowTheStrip();
    EXPECT_EQ(harness.TextOf(row.box), "Vocals 2");
    EXPECT_EQ(harness.TextValueOf(row.box), "Vocals 2");
    EXPECT_FALSE(SentToTheUnit("Vocals 2"));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, ChannelNames, ::testing::ValuesIn(kNamedChannels),
                         [](const ::testing::TestParamInfo<NamedChannel>& info) {
                             return std::string(info.param.model);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
