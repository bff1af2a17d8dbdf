// The control center's tour through the real window: the shipped base GUI and tour file, started
// from the settings menu.
#include "tscc/src/gui/TessaroToolbar.h"

#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"
#include "tscc/src/gui/TessaroView.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class TessaroTourTest : public Testing::ViewTest {
protected:
    TessaroTourTest() { CreateController(); }

    // Throws instead of returning null, so a missing or renamed component fails the test with its
    // title rather than with a null dereference. The reference casts in the test also throw when a
    // component has another type.
    SmartComponent& Base(const std::string& name)
    {
        SmartComponent* found = mView->FindBaseComponent(name);
        if (!found)
            throw std::runtime_error("no base component " + name);
        return *found;
    }
    std::string Counter() { return Base("tuto_TextBox_Steps").GetText(); }
};

TEST_F(TessaroTourTest, TheTourDarkensAllButTheToolbarAndNextWalksItsThreeSteps)
{
    const std::filesystem::path base = std::filesystem::path(TESSARO_TEST_RESOURCES_DIR) / "gui_base.xml";
    ASSERT_TRUE(mView->BuildBaseGui(base.string())) << mLog.Text();
    auto& toolbar = dynamic_cast<TessaroToolbar&>(Base("Tessaro Toolbar"));
    ASSERT_TRUE(toolbar.HandleSettingsMenuResult(TessaroToolbar::kTour));
    auto& overlay = dynamic_cast<JuceVelmaraLib::TutoFocusComponent&>(Base("Tutorial_Focus"));
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_TRUE(Base("Tutorial_Main").isVisible());
    // Asserted rather than expected, because the next line reads the first hole.
    ASSERT_EQ(overlay.GetHoles().size(), 1u);
    const JuceVelmaraLib::FocusRect hole = overlay.GetHoles()[0];
    // The toolbar's own area, less the band kept at the window's edges.
    const juce::Rectangle<int> holeArea(hole.x, hole.y, hole.width, hole.height);
    // The hole may be smaller than the toolbar at the window's edges, so containment is checked
    // here and the lower edge, where the device area begins, is checked for equality.
    EXPECT_TRUE(toolbar.getBounds().contains(holeArea)) << holeArea.toString();
    EXPECT_EQ(holeArea.getBottom(), toolbar.getBottom());
    // The tour opens on its first step, so two presses of the button reach "3/3".
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_EQ(Base("Tutorial_Title").GetText(), "Tour");

    JuceVelmaraLib::Testing::Click(Base("tuto_TextBox_Next"));
    EXPECT_EQ(Counter(), "2/3");
    JuceVelmaraLib::Testing::Click(Base("tuto_TextBox_Next"));
    EXPECT_EQ(Counter(), "3/3");
    // On the last step the same button ends the tour, which has to hide both the tutorial panel
    // and the darkening overlay.
    JuceVelmaraLib::Testing::Click(Base("tuto_TextBox_Next"));
    EXPECT_FALSE(Base("Tutorial_Main").isVisible());
    EXPECT_FALSE(overlay.isVisible());
    // Compared with an empty vector so that a failure prints the tutorial messages that were
    // logged.
    EXPECT_EQ(mLog.LinesWith("Tutorials - "), std::vector<std::string>());
}

}  // namespace
}  // namespace Velmara::Tessaro
