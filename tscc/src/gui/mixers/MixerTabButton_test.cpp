/*
 * Exercises the tab button's copy, paste and reset on tabs built from markup, using five mixes
 * with two parameters each. Most tests call ApplyMenuChoice directly instead of opening the popup
 * menu, then compare parameter values. Copies reach another tab either by calling its slot or
 * through a connection declared in the markup.
 */
#include "tscc/src/gui/mixers/MixerTabButton.h"

#include "tscc/src/gui/mixers/testing/MixerTestSupport.h"

#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::HasSubstr;

class MixerTabButtonTest : public MixerBuilderTest {
protected:
    MixerTabButtonTest()
    {
        // Mix n starts with gain 0.1 * n and pan 0.05 * n, so a pasted value shows which mix it
        // came from. The defaults 0.75 and 0.5 differ from all of these.
        for (int mix = 1; mix <= 5; ++mix) {
            params.Add("Mix" + std::to_string(mix) + "_Gain", 0.1f * static_cast<float>(mix), 0.75f);
            params.Add("Pan_Mix" + std::to_string(mix), 0.05f * static_cast<float>(mix), 0.5f);
        }
    }
    static std::string Tab(int index, const std::string& extraPattern = "")
    {
        // The two patterns place the # in the middle and at the end of the name, so both positions
        // are covered.
        const std::string name = "Tab" + std::to_string(index);
        return "<mixer-tab-button title=\"" + name + "\" index=\"" + std::to_string(index) +
               R"(" x="0" y="0" w="40" h="20"><content>
               <custom_multiple_params param="Mix#_Gain"/><custom_multiple_params param="Pan_Mix#"/>)" +
               extraPattern + "</content></mixer-tab-button>";
    }
    MixerTabButton& Button(int index)
    {
        return dynamic_cast<MixerTabButton&>(Component("Tab" + std::to_string(index)));
    }
};

TEST_F(MixerTabButtonTest, CopyOnOneTabAndPasteOnAnotherWritesEachPatternsValue)
{
    ASSERT_TRUE(BuildMixer(Tab(2) + Tab(5), "")) << builder->GetLastError();
    EXPECT_FALSE(Button(5).MenuEntries()[1].enabled) << "nothing to paste yet";

    // Tab5 takes its own snapshot of mix 2 here: gain 0.2 and pan 0.1.
    DUI::Testing::CallBuiltSlot<void(int)>(*builder, "Tab5", "CopyMix", 2);
    params.Change("Mix2_Gain", 0.9f);  // after the copy: not pasted
    Button(5).ApplyMenuChoice(MixerTabButton::kPaste);

    EXPECT_FLOAT_EQ(params.Value("Mix5_Gain"), 0.2f);
    EXPECT_FLOAT_EQ(params.Value("Pan_Mix5"), 0.1f);
    // Mix 4 belongs to neither tab and must keep its starting gain.
    EXPECT_FLOAT_EQ(params.Value("Mix4_Gain"), 0.4f);
}

TEST_F(MixerTabButtonTest, CopyingEmitsMixCopiedForTheOtherTabs)
{
    ASSERT_TRUE(
        BuildMixer(Tab(2) + Tab(3), R"(<connect src="Tab2" signal="MixCopied" dest="Tab3" slot="CopyMix"/>)"))
        << builder->GetLastError();
    Button(2).ApplyMenuChoice(MixerTabButton::kCopy);
    // The connection has delivered the number 2 to Tab3, which then pastes from its own snapshot
    // and moves its gain from 0.3 to 0.2.
    EXPECT_EQ(Button(3).GetCopiedIndex(), 2);
    Button(3).ApplyMenuChoice(MixerTabButton::kPaste);
    EXPECT_FLOAT_EQ(params.Value("Mix3_Gain"), 0.2f);
}

TEST_F(MixerTabButtonTest, ResetWritesTheDefaultsOfTheTabsMix)
{
    ASSERT_TRUE(BuildMixer(Tab(3), "")) << builder->GetLastError();
    Button(3).ApplyMenuChoice(MixerTabButton::kReset);
    EXPECT_EQ(params.Value("Mix3_Gain"), 0.75f);
    EXPECT_EQ(params.Value("Pan_Mix3"), 0.5f);
    // Resetting mix 3 must leave its neighbour at 0.2.
    EXPECT_FLOAT_EQ(params.Value("Mix2_Gain"), 0.2f);
}

TEST_F(MixerTabButtonTest, APatternNamingNoParameterIsLogged)
{
    // For index 3 the extra pattern becomes "Missing3", which is not among the fixture's
    // parameters.
    ASSERT_TRUE(BuildMixer(Tab(3, R"(<custom_multiple_params param="Missing#"/>)"), ""))
        << builder->GetLastError();
    Button(3).ApplyMenuChoice(MixerTabButton::kReset);
    // The exception must not leave ApplyMenuChoice; it shows up as exactly one log line.
    EXPECT_THAT(Lines("no parameter with name Missing3"), ::testing::SizeIs(1));
}

TEST_F(MixerTabButtonTest, ALeftClickOnlyActsAsTheButton)
{
    ASSERT_TRUE(BuildMixer(Tab(2), "")) << builder->GetLastError();
    JuceVelmaraLib::Testing::Click(Button(2));
    // The copied index is still -1, so a left click took no snapshot, while the toggle state shows
    // that the button itself reacted.
    EXPECT_EQ(Button(2).GetCopiedIndex(), -1);
    EXPECT_TRUE(Button(2).GetToggleState());
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
