// Every text of every page and panel of each model's device view shows whole in its box at each
// window size of the settings menu's "Resize Window" from 70 % to 100 %: no label is cut or ends
// in dots.

#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/WholeTexts.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

class WholeLabels : public ::testing::TestWithParam<Testing::HarnessUnit> {
protected:
    Testing::ApplicationHarness harness{{GetParam()}};
};

TEST_P(WholeLabels, EveryTextOfEveryPageShowsWholeAtEachWindowSize)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ASSERT_TRUE(harness.BuildEveryPage());
    const std::vector<std::string> sizes = harness.View().GetResolutions();
    int checked = 0;
    for (std::size_t step = 0; step < sizes.size(); ++step) {
        if (std::stof(sizes[step]) < 70.0f)
            continue;
        SCOPED_TRACE(sizes[step]);
        ASSERT_TRUE(harness.ChooseWindowSize(step));
        EXPECT_THAT(Testing::CutTexts(harness.View()), IsEmpty());
        ++checked;
    }
    EXPECT_GE(checked, 2) << "sizes from 70 to 100 %";
}

INSTANTIATE_TEST_SUITE_P(Models, WholeLabels, ::testing::ValuesIn(Testing::kUnitOfEachModel),
                         Testing::ModelOf);

}  // namespace
}  // namespace Velmara::Tessaro
