/*
 * Checks the icon through components built from markup: status colours, tooltips and visibility
 * across modes, and the pulse. Each test builds one icon with BuildIcon, drives it by direct calls
 * and reads back its state and layers. The pulse test moves a manual clock forward in whole timer
 * intervals instead of waiting.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/CopyIcon.h"

#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

class CopyIconTest : public Testing::SelectionWidgetsTest {
protected:
    // The destructor body runs before the members are destroyed, so the components go while the
    // clock still exists.
    ~CopyIconTest() override { DestroyComponents(); }
    // Builds an icon for block 2, which answers to UpdateStatus index 1. The palette uses a
    // different colour for each attribute, so a mix-up shows; extra attributes are appended to the
    // element.
    CopyIcon& BuildIcon(const std::string& attributes = {})
    {
        EXPECT_TRUE(BuildComponents(
            R"(<copyicon title="I" x="0" y="0" w="20" h="20" index="2" text-fontsize="10" default-color="ff111111" )"
            R"(selected-color="ff222222" )"
            R"(active-color="ff333333" default-circle-color="ff444444" active-circle-color="ff8080ff" )" +
            attributes + "/>"));
        return Built<CopyIcon>("I");
    }
    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(CopyIconTest, TheStatusOfItsOwnBlockSetsItsColours)
{
    CopyIcon& icon = BuildIcon();
    EXPECT_EQ(icon.GetIconColour(), 0xff111111u);
    EXPECT_EQ(icon.Text().GetTextColour().getARGB(), 0xff111111u) << "the glyph drawn once built";
    icon.UpdateStatus(0, CopyIcon::kActive);
    EXPECT_EQ(icon.GetStatus(), CopyIcon::kDefault) << "another block";
    icon.UpdateStatus(1, CopyIcon::kActive);
    EXPECT_EQ(icon.GetIconColour(), 0xff333333u);
    EXPECT_EQ(icon.GetCircleColour(), 0xff6262c4u) << "the active circle darkened, alpha kept";
    EXPECT_EQ(icon.Text().GetTextColour().getARGB(), 0xff333333u) << "the glyph layer";
}

TEST_F(CopyIconTest, ShownOnCopyItAppearsAsTheSourceAndGoesWhenTheCopyPhaseRestarts)
{
    CopyIcon& icon = BuildIcon(R"(show-on-copy="1" tooltip-copy="Copy" tooltip-paste="Paste here")");
    // Hidden by hand, so that the next check proves the status change made it visible.
    icon.setVisible(false);
    icon.UpdateStatus(1, CopyIcon::kActive);
    EXPECT_TRUE(icon.isVisible());
    icon.SetMode(1);
    EXPECT_EQ(icon.GetTooltip(), "Cancel Copy/Paste") << "the source cancels";
    icon.SetMode(0);
    EXPECT_EQ(icon.GetTooltip(), "Copy");
    EXPECT_EQ(icon.GetStatus(), CopyIcon::kDefault);
}

// A lone copy text is dropped, so returning to mode 0 skips the reset and the selected status
// survives, while the mode is still recorded.
TEST_F(CopyIconTest, WithOneTooltipOnlyModesLeaveTooltipAndStatusAlone)
{
    CopyIcon& icon = BuildIcon(R"(tooltip-copy="Copy")");
    icon.UpdateStatus(1, CopyIcon::kSelected);
    icon.SetMode(1);
    icon.SetMode(0);
    EXPECT_EQ(icon.GetTooltip(), "");
    EXPECT_EQ(icon.GetStatus(), CopyIcon::kSelected);
    EXPECT_EQ(icon.GetMode(), 0);
}

TEST_F(CopyIconTest, APulseBlinksThreeTimesTowardsTheActiveLookAndRestoresIt)
{
    CopyIcon& icon = BuildIcon();
    icon.StartPulse();
    // After 13 ticks the last step used is 12, so t is 0.48.
    clock.Advance(13 * CopyIcon::kPulseIntervalMs);
    EXPECT_NE(icon.Text().GetTextColour().getARGB(), 0xff111111u) << "half way to the active colour";
    // Three blinks need 78 ticks; with the 13 before, the clock goes past the end of the pulse.
    clock.Advance(26 * 3 * CopyIcon::kPulseIntervalMs);
    EXPECT_FALSE(icon.IsPulsing());
    EXPECT_EQ(icon.Text().GetTextColour().getARGB(), 0xff111111u);
    EXPECT_EQ(icon.Background().GetColour().getARGB(), 0xff444444u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
