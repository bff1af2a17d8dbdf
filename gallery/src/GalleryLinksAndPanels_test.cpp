// The parameter blocks page's links and envelope panels: Link joins the two bars so that one moves
// the other by its step, an input held by one combobox is greyed in the other, and the tabs with
// Sync choose which envelope panel shows.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class GalleryLinksAndPanelsTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Parameter blocks");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    void Set(const std::string& name, float value) { Host().SetNormalised(Id(name), value); }
    float Value(const std::string& name) { return Host().GetNormalised(Id(name)); }
    std::vector<int> Disabled(const std::string& combobox)
    {
        auto& box = dynamic_cast<JuceVelmaraLib::Combobox&>(PageComponent(combobox));
        std::vector<int> items;
        for (int item = 0; item < 4; ++item)
            if (box.IsItemDisabled(item))
                items.push_back(item);
        return items;
    }
    std::vector<bool> PanelsShown()
    {
        std::vector<bool> shown;
        for (const char* panel : {"Env ADSR Panel", "Env Multi Panel", "Env Free Panel", "Env Synced Panel"})
            shown.push_back(PageComponent(panel).isVisible());
        return shown;
    }
};

TEST_F(GalleryLinksAndPanelsTest, LinkedBarsMoveByOneStepAndComeBack)
{
    Set("Link A", 0.4f);
    EXPECT_FLOAT_EQ(Value("Link B"), 0.9f) << "not linked yet";
    Set("Link A", 0.2f);
    Click(PageComponent("Link Join"));
    Set("Link A", 0.4f);
    EXPECT_FLOAT_EQ(Value("Link B"), 1.0f);
    Set("Link A", 0.2f);
    EXPECT_THAT(Value("Link B"), FloatNear(0.9f, 1e-6f));
    Click(PageComponent("Link Split"));
    Set("Link A", 0.6f);
    EXPECT_THAT(Value("Link B"), FloatNear(0.9f, 1e-6f));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinksAndPanelsTest, AnInputHeldByOneComboboxIsGreyedInTheOther)
{
    Set("Route A", 2.0f / 3.0f);
    EXPECT_THAT(Disabled("Route B Combo"), ElementsAre(2));
    Set("Route B", 1.0f);
    Set("Route A", 0.0f);
    EXPECT_THAT(Disabled("Route A Combo"), ElementsAre(0, 3));
    EXPECT_THAT(Disabled("Route B Combo"), ElementsAre(0, 3));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinksAndPanelsTest, TheTabsAndSyncChooseTheEnvelopePanel)
{
    EXPECT_THAT(PanelsShown(), ElementsAre(true, false, false, false));
    Click(PageComponent("Env Tab Free"));
    EXPECT_THAT(PanelsShown(), ElementsAre(false, false, true, false));
    Click(PageComponent("Env Sync"));
    EXPECT_THAT(PanelsShown(), ElementsAre(false, false, false, true));
    Click(PageComponent("Env Tab Multi"));
    EXPECT_THAT(PanelsShown(), ElementsAre(false, true, false, false));
    SaveWhenAsked("ParameterBlocks-links");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
