// The control center on a TSLoft whose GUI file has a component damaged on a page built when first
// shown (the settings panel, the Clock page): the X server's pointer opens the page, the display
// shows the error popup with "Error on GUI loading: " and the page's error, the page holds nothing
// of what its failed build made (no component of it registered), and once the popup's "Ok" is
// clicked the page closes as it does without the damage.

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "tscc/src/Application/onscreen/testing/DamagedProgramData.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ChangedProgramData.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

constexpr const char* kDamagedPagesGui = "devices/TSLoft/gui.xml";

struct DamagedPage {
    const char* name;
    const char* page;
    // Clicked to show the page.
    const char* opener;
    // Clicked to close it, at its centre; null: a click beside the page, at the top-left corner of
    // the area it spreads over.
    const char* closer;
    // The start of the damaged component's element, placed a trillion pixels to the right.
    const char* element;
    const char* damaged;
    // Components the page's build made before it reached the damaged one.
    std::vector<std::string> builtBefore;
};
void PrintTo(const DamagedPage& page, std::ostream* os)
{
    *os << page.name;
}

const DamagedPage kDamagedPages[] = {
    {"Settings",
     "Settings Window",
     "Preferences Button",
     nullptr,
     R"(<label title="Firmware Label" x=")",
     "Firmware Label",
     {"Preferences Tab", "Settings Close Button", "Preferences Panel", "Device Name Box"}},
    {"Clock",
     "Clock Page",
     "Clock Button",
     "IO Button",
     R"(<buttoncontrolled title="Clock Locked Lamp" x=")",
     "Clock Locked Lamp",
     {"Clock Section"}},
};

class DamagedPageOnScreen : public ::testing::TestWithParam<DamagedPage>,
                            protected Testing::OnDamagedProgramData {
protected:
    void SetUp() override
    {
        const std::string element = GetParam().element;
        const std::string gui =
            Testing::ShippedFileWith(kDamagedPagesGui, element, element + "1000000000000+");
        ASSERT_FALSE(gui.empty());
        if (!UseDamagedFile(kDamagedPagesGui, gui))
            GTEST_SKIP() << "needs a display";
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    }
};

TEST_P(DamagedPageOnScreen, ShowsTheErrorPopupOverAPageWithNothingOfTheFailedBuild)
{
    const DamagedPage& damaged = GetParam();
    SmartComponent& page = harness.Get(damaged.page);
    const std::size_t childrenBefore = page.GetOwnedChildCount();
    JuceVelmaraLib::MessagePopup& popup = ErrorPopup();
    ASSERT_FALSE(popup.isShowing());

    ASSERT_TRUE(pointer.Click(harness.Get(damaged.opener))) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] { return popup.isShowing(); })) << harness.LogText();
    const std::string error =
        LoggedError(std::string("[XML] Error building the children of ") + damaged.page + ": ");
    EXPECT_THAT(error, ::testing::HasSubstr(std::string("out of range for component ") + damaged.damaged));
    SmartComponent& message = *popup.GetMessageComponent();
    EXPECT_EQ(message.GetText(), "Error on GUI loading: " + error);
    EXPECT_EQ(popup.GetButton(0)->GetText(), "Ok");
    EXPECT_EQ(popup.GetButton(1)->GetText(), "Reinstall");
    EXPECT_TRUE(harness.PumpUntil(
        [&] {
            return Testing::ShownAsPainted(screen, {&popup, &message});
        },
        std::chrono::seconds(20)))
        << Testing::MismatchesOnScreen(screen, {&popup, &message});

    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.GetOwnedChildCount(), childrenBefore);
    for (const std::string& title : damaged.builtBefore)
        EXPECT_EQ(harness.View().FindDeviceComponent(title), nullptr) << title;

    ASSERT_TRUE(pointer.Click(*popup.GetButton(0))) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] { return !popup.isShowing(); }));
    if (damaged.closer) {
        ASSERT_TRUE(pointer.Click(harness.Get(damaged.closer))) << pointer.State();
    } else {
        pointer.MoveTo(page.getParentComponent()->getScreenPosition() + juce::Point<int>(2, 2));
        pointer.PressAndRelease();
    }
    EXPECT_TRUE(harness.PumpUntil([&] { return !page.isVisible(); }));
    EXPECT_TRUE(harness.View().IsGuiReady());
}

INSTANTIATE_TEST_SUITE_P(Pages, DamagedPageOnScreen, ::testing::ValuesIn(kDamagedPages),
                         [](const ::testing::TestParamInfo<DamagedPage>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
