// The new sample browser of the sample browsers page under the X server's pointer: its sample list
// names its samples loops ("sample-type") in the question its remove button asks and leads them
// with its own glyph ("sample-icon"); the bank list shows no glyphs ("display-icon" 0) and its rows
// span its width ("item-padding-x" 0).
#include "gallery/src/testing/SampleBrowsersPointerTest.h"

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

using GallerySampleTypeTest = SampleBrowsersPointerTest;

TEST_F(GallerySampleTypeTest, TheRemoveQuestionNamesTheSampleALoop)
{
    ClickOn(PageComponent("Browse Samples"));
    // The sample list shows the samples of the clicked bank, so "Pluck.wav" can be found only
    // after this click.
    ClickOn(Row("NSB_FactoryBankList", "My Samples"));
    JuceVelmaraLib::NewSampleBrowserItem& pluck = Row("NSB_SampleList", "Pluck.wav");
    // The remove button shows only under the pointer, so the row is pointed at and the clock moved
    // on before the button is checked and clicked.
    PointAtCentre(pluck);
    mClock.Advance(100);
    ASSERT_NE(pluck.GetRemoveButton(), nullptr);
    ASSERT_TRUE(pluck.GetRemoveButton()->isVisible()) << "shown while the pointer is over the row";
    ClickOn(*pluck.GetRemoveButton());
    mClock.Advance(100);

    auto& question = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    ASSERT_TRUE(question.isShowing());
    // The question gives the name without its extension: the row "Pluck.wav" is asked about as
    // "Pluck".
    EXPECT_EQ(question.GetMessageComponent()->GetText(),
              "Are you sure you want to delete loop Pluck? This will affect all presets using this loop.\n"
              "If this loop was used in the current preset, it will be removed as well.");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleTypeTest, RowsShowTheGlyphsAndPaddingOfTheirList)
{
    ClickOn(PageComponent("Browse Samples"));
    auto& banks = dynamic_cast<JuceVelmaraLib::NewSampleBrowserList&>(PageComponent("NSB_FactoryBankList"));
    // An empty list would let the loop below pass without checking a single row.
    ASSERT_GT(banks.GetItemCount(), 0u);
    for (std::size_t index = 0; index < banks.GetItemCount(); ++index) {
        EXPECT_EQ(banks.GetItem(index)->GetLogo(), nullptr) << "no glyph before a bank";
        EXPECT_EQ(banks.GetItem(index)->getWidth(), banks.getWidth()) << "no padding right of the row";
    }
    // Turns to a bank with samples, because the glyph belongs to the sample list's rows and the
    // bank rows have none.
    ClickOn(Row("NSB_FactoryBankList", "Keys"));
    JuceVelmaraLib::DeclarativeUI::SmartComponent* logo = Row("NSB_SampleList", "Low Tone.wav").GetLogo();
    ASSERT_NE(logo, nullptr);
    // Both sides are UTF-8 strings: the one character is encoded by toStdString before it is
    // compared with the row's text.
    EXPECT_EQ(logo->GetText(), juce::String::charToString(0xE900).toStdString()) << "the list's sample glyph";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleTypeTest, AnOpenedFoldersRowsStandOneIndentationFurtherRight)
{
    ClickOn(PageComponent("Browse Samples"));
    ClickOn(PageComponent("NSB_Folders"));
    // Four names up from the slot's sample file lies the folder that holds "Sample Explorer".
    const fs::path explorer = fs::path(SamplePath()).parent_path().parent_path().parent_path().parent_path() /
                              "Sample Explorer";
    // The chooser's answer has to be in place before the click that asks for a folder.
    mChooser.answer = std::vector<std::string>{explorer.string()};
    ClickOn(PageComponent("NSB_ImportFolder"));
    mClock.Advance(100);
    // Opens the folder, so that its own rows join the list.
    ClickOn(Row("NSB_SampleList", "Layers"));
    mClock.Advance(100);
    // Taking the difference of two rows cancels whatever left offset they share and leaves the
    // indentation alone.
    EXPECT_EQ(Row("NSB_SampleList", "Hit 3.wav").getX() - Row("NSB_SampleList", "Hit 1.wav").getX(), 32)
        << "\"folder-item-offsetx\" 32";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
