// The sample browser options page under the X server's pointer: the browser's factory list leaves
// out its ignored bank and leads with its additional element; each slot's switch decides whether
// the browser shows the slot's own sample or the default bank, and "Use this bank" switches the
// current slot to its own sample once a bank other than the default one is picked. The browser
// covers the page while it shows, so the page's buttons are pressed with it closed.
#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserList.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::SampleBrowserList;

class GallerySampleBrowserOptionsTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Sample browser options");
        ClickOn(PageComponent("Open Own Browser"));
        ASSERT_TRUE(PageComponent("Own").isShowing());
    }
    // The browser covers the page while it shows: it is closed for a click on the page and opened again.
    void ClickBehindBrowser(const char* title)
    {
        ClickOn(PageComponent("Own_Close"));
        ClickOn(PageComponent(title));
        ClickOn(PageComponent("Open Own Browser"));
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    double Plain(const char* name) { return Host().GetPlain(*Host().FindId(name)); }
    SampleBrowserList& List(const char* title)
    {
        return dynamic_cast<SampleBrowserList&>(PageComponent(title));
    }
    SampleBrowserList& Banks() { return List("Own_FactoryBankList"); }
    SampleBrowserList& Samples() { return List("Own_SampleList"); }
    static std::vector<std::string> Rows(const SampleBrowserList& list)
    {
        std::vector<std::string> names;
        for (int row = 0; row < list.GetRowCount(); ++row)
            names.push_back(list.GetRow(row)->GetText());
        return names;
    }
    std::string NameShown()
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent("Own Name"))
            .GetText();
    }
};

TEST_F(GallerySampleBrowserOptionsTest, TheBankListLeadsWithTheBuiltInBankAndLeavesKeysOut)
{
    EXPECT_EQ(Rows(Banks()), (std::vector<std::string>{"Built-in", "Drums"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleBrowserOptionsTest, EachSlotsSwitchDecidesWhetherItsOwnSampleOrTheDefaultBankShows)
{
    // Slot 1's switch is on: its own sample.
    EXPECT_EQ(Rows(Samples()), std::vector<std::string>{"Pluck"});
    EXPECT_EQ(NameShown(), "Pluck");
    EXPECT_TRUE(PageComponent("Own Shown").isVisible());

    // Slot 2's switch is off: the default bank, its sample not looked for.
    ClickBehindBrowser("Own Slot Button");
    ASSERT_EQ(Plain("Own Slot"), 1.0);
    EXPECT_EQ(Banks().GetSelectedName(), "Drums");
    EXPECT_EQ(Rows(Samples()), (std::vector<std::string>{"Built-in sound", "Kick", "Snare"}));
    EXPECT_EQ(Samples().GetSelectedName(), "");
    EXPECT_FALSE(PageComponent("Own Shown").isVisible());

    // A bank other than the default one picked and used: the slot's switch goes on.
    ClickOn(*Banks().GetRow(0));
    ASSERT_EQ(Banks().GetSelectedName(), "Built-in");
    ClickOn(PageComponent("Own_UseBank"));
    EXPECT_EQ(Plain("Own Switch 2"), 1.0);
    EXPECT_EQ(Plain("Own Switch 1"), 1.0) << "only the current slot's switch is written";

    // Back on slot 2 after slot 1, the browser names slot 2's own sample.
    ClickBehindBrowser("Own Slot Button");
    ClickBehindBrowser("Own Slot Button");
    EXPECT_EQ(NameShown(), "Kick");
    EXPECT_TRUE(PageComponent("Own Shown").isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleBrowserOptionsTest, DefaultBankTurnsTheSlotsSwitchOffAndOnAgain)
{
    ASSERT_EQ(Plain("Own Switch 1"), 1.0);
    auto& switchButton = dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent("Own Switch 1 Button"));
    // Pressed in ("AdditionalParamTrigger" 1, the factory banks in view): off; released (0): on.
    for (const double expected : {0.0, 1.0}) {
        ClickOn(PageComponent("Own_Default"));
        EXPECT_EQ(Plain("Own Switch 1"), expected);
        EXPECT_EQ(switchButton.GetToggleState(), expected == 1.0) << "the page's switch button follows";
    }
    EXPECT_EQ(Plain("Own Switch 2"), 0.0) << "only the current slot's switch is written";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
