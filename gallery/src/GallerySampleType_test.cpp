// The new sample browser of the sample browsers page under the X server's pointer: its sample list
// names its samples loops ("sample-type") in the question its remove button asks.
#include "gallery/src/testing/SampleBrowsersPointerTest.h"

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

class GallerySampleTypeTest : public SampleBrowsersPointerTest {
protected:
    JuceVelmaraLib::NewSampleBrowserItem& Row(const char* list, const std::string& name)
    {
        auto& rows = dynamic_cast<JuceVelmaraLib::NewSampleBrowserList&>(PageComponent(list));
        for (std::size_t index = 0; index < rows.GetItemCount(); ++index)
            if (fs::path(rows.GetItem(index)->GetName()).filename().string() == name)
                return *rows.GetItem(index);
        throw std::runtime_error("no row " + name + " in " + list);
    }
};

TEST_F(GallerySampleTypeTest, TheRemoveQuestionNamesTheSampleALoop)
{
    ClickOn(PageComponent("Browse Samples"));
    ClickOn(Row("NSB_FactoryBankList", "My Samples"));
    JuceVelmaraLib::NewSampleBrowserItem& pluck = Row("NSB_SampleList", "Pluck.wav");
    PointAtCentre(pluck);
    mClock.Advance(100);
    ASSERT_NE(pluck.GetRemoveButton(), nullptr);
    ASSERT_TRUE(pluck.GetRemoveButton()->isVisible()) << "shown while the pointer is over the row";
    ClickOn(*pluck.GetRemoveButton());
    mClock.Advance(100);

    auto& question = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    ASSERT_TRUE(question.isShowing());
    EXPECT_EQ(question.GetMessageComponent()->GetText(),
              "Are you sure you want to delete loop Pluck? This will affect all presets using this loop.\n"
              "If this loop was used in the current preset, it will be removed as well.");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
