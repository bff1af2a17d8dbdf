// Each model's settings panel, opened by its "Settings" button, closes the ways a user tries: its
// close button, a click outside it, a click on "Settings" again and one press of Escape. Once
// closed it no longer covers the page, and the button opens it again.

#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::ATopLevelComponent;
using Testing::ApplicationHarness;
using Testing::SyntheticMouse;

// A way of closing the open panel.
struct ClosingWay {
    const char* what;
    std::function<void(ApplicationHarness&, ATopLevelComponent& panel)> close;
};

void ClickCentre(ApplicationHarness& harness, const std::string& title)
{
    juce::Component& component = harness.Get(title);
    harness.Mouse().Click(component, SyntheticMouse::Centre(component));
}

const ClosingWay kCloseButton{"CloseButton", [](ApplicationHarness& harness, ATopLevelComponent&) {
                                  ClickCentre(harness, "Settings Close Button");
                              }};
// The top-left corner of the area the panel spreads over, beside the page's tabs.
const ClosingWay kClickOutside{"ClickOutside", [](ApplicationHarness& harness, ATopLevelComponent& panel) {
                                   juce::Component& area = *panel.getParentComponent();
                                   ASSERT_FALSE(panel.getBounds().contains(2, 2));
                                   harness.Mouse().Click(area, {2.0f, 2.0f});
                               }};
const ClosingWay kClickSettings{"ClickSettings", [](ApplicationHarness& harness, ATopLevelComponent&) {
                                    ClickCentre(harness, "Preferences Button");
                                }};
const ClosingWay kEscape{"OneEscape", [](ApplicationHarness&, ATopLevelComponent& panel) {
                             panel.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey));
                         }};

struct ClosingCase {
    Testing::HarnessUnit unit;
    const ClosingWay* way;
};

std::string ClosingCaseName(const ClosingCase& c)
{
    return c.unit.model + c.way->what;
}

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << ClosingCaseName(c);
}

std::vector<ClosingCase> AllClosingCases()
{
    std::vector<ClosingCase> cases;
    for (const Testing::HarnessUnit& unit : Testing::kUnitOfEachModel) {
        // The rack's settings have no close button.
        if (unit.model != "TSRack16")
            cases.push_back({unit, &kCloseButton});
        for (const ClosingWay* way : {&kClickOutside, &kClickSettings, &kEscape})
            cases.push_back({unit, way});
    }
    return cases;
}

class SettingsPanelClosing : public ::testing::TestWithParam<ClosingCase> {
protected:
    ATopLevelComponent& Panel() const
    {
        return dynamic_cast<ATopLevelComponent&>(harness.Get("Settings Window"));
    }

    void OpenWithTheButton()
    {
        ClickCentre(harness, "Preferences Button");
        ASSERT_TRUE(harness.PumpUntil([this] { return Panel().isShowing(); }));
        ASSERT_TRUE(Panel().GetTransparentPanel().isVisible());
    }

    ApplicationHarness harness{std::vector<Testing::HarnessUnit>{GetParam().unit}};
};

TEST_P(SettingsPanelClosing, TheWayClosesItAndFreesThePage)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        OpenWithTheButton();
        if (HasFatalFailure())
            return;
        GetParam().way->close(harness, Panel());
        EXPECT_TRUE(harness.PumpUntil([this] { return !Panel().isVisible(); }, std::chrono::seconds(5)));
        EXPECT_FALSE(Panel().GetTransparentPanel().isVisible());
    }
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

INSTANTIATE_TEST_SUITE_P(Models, SettingsPanelClosing, ::testing::ValuesIn(AllClosingCases()),
                         [](const ::testing::TestParamInfo<ClosingCase>& info) {
                             return ClosingCaseName(info.param);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
