/*
 * Builds small about panels from XML and checks the texts they fill in and the clicks that hide
 * them. BuildPanel creates the panel with chosen children, and TextOf reads a child back by its
 * suffix. The product cases set up a scoped instrument first, because the panel reads the current
 * product while the GUI loads.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/AboutPanel.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include "basictools/core/ProgramVersion.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::EndsWith;

class AboutPanelTest : public Testing::SmallWidgetsTest {
protected:
    // The panel "About" with the given children, each "About" + suffix (attributes after it).
    AboutPanel& BuildPanel(const std::vector<std::pair<std::string, std::string>>& children)
    {
        std::string element = R"(<aboutpanel title="About" x="0" y="0" w="200" h="100">)";
        // The pair {"_Version", ""} becomes a child titled "About_Version", the name the panel
        // looks for.
        for (const auto& [suffix, attributes] : children)
            element += R"(<smartcomponent title="About)" + suffix + R"(" x="0" y="0" w="200" h="20" )" +
                       attributes + "/>";
        return BuildOne<AboutPanel>(element + "</aboutpanel>", "About");
    }
    std::string TextOf(const std::string& suffix) { return Component("About" + suffix).GetText(); }
};

TEST_F(AboutPanelTest, FillsTheEmptyInformationChildren)
{
    // No product is set up here, so the name and the build number take their fallback texts.
    // "_Other" is a control: the panel has no text for that suffix and must leave it empty.
    BuildPanel({{"_Version", ""}, {"_Name", ""}, {"_BuildArch", ""}, {"_BuildTime", ""}, {"_Other", ""}});
    EXPECT_EQ(TextOf("_Version"), kProgramVersion);
    EXPECT_EQ(TextOf("_Name"), "UNDEFINED");
    EXPECT_EQ(TextOf("_BuildArch"), "(" + BuildArchitecture() + ")");
    EXPECT_THAT(TextOf("_BuildTime"), EndsWith("_DEVBUILD"));
    EXPECT_EQ(TextOf("_Other"), "");
}

TEST_F(AboutPanelTest, AChildThatAlreadyShowsATextKeepsIt)
{
    BuildPanel({{"_Version", R"(text="Preview")"}});
    EXPECT_EQ(TextOf("_Version"), "Preview");
}

TEST_F(AboutPanelTest, TheProductGivesItsNameAndBuildNumber)
{
    InstrumentInfo info;
    info.InstrumentName = "Mixer Box";
    info.BuildNumber = 1234;
    // Product 7 is registered and made current before BuildPanel runs; later would be too late for
    // the texts.
    const Testing::ScopedInstrument product(7, info);
    const Testing::ScopedCurrentProduct current(7);
    BuildPanel({{"_Name", ""}, {"_BuildTime", ""}});
    EXPECT_EQ(TextOf("_Name"), "Mixer Box");
    EXPECT_THAT(TextOf("_BuildTime"), EndsWith("_1234"));
    // The library's own compile date and time ("Dec 31 2026-23:59:59"), which need not be this file's.
    EXPECT_THAT(
        BuildTimeText(7),
        testing::MatchesRegex("[A-Z][a-z][a-z] [ 1-3][0-9] [0-9]{4}-[0-2][0-9]:[0-5][0-9]:[0-6][0-9]_1234"));

    info.BuildNumber = 0xFFFF;
    // Product 7 is still the current one, but BuildTimeText takes the id as its argument, so
    // registering 8 is enough.
    const Testing::ScopedInstrument development(8, info);
    EXPECT_THAT(BuildTimeText(8), EndsWith("_DEVBUILD"));
}

TEST_F(AboutPanelTest, AClickOnItsContentHidesIt)
{
    AboutPanel& panel = BuildPanel({{"_Content", ""}, {"_ScrollableContent", ""}, {"_Other", ""}});
    // "_Other" is the control and leaves the panel open. The two content children hide it, so each
    // round starts by showing the panel again.
    for (const char* suffix : {"_Other", "_Content", "_ScrollableContent"}) {
        SCOPED_TRACE(suffix);
        panel.Show();
        ASSERT_TRUE(panel.isVisible());
        DeclarativeUI::SmartComponent& child = Component(std::string("About") + suffix);
        child.mouseDown(Testing::LeftMouseEvent(child));
        child.mouseUp(Testing::LeftMouseEvent(child));
        // True is expected for "_Other" alone.
        EXPECT_EQ(panel.isVisible(), std::string(suffix) == "_Other");
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
