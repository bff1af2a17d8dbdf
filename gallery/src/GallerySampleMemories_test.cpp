// The sample memories page over the gallery's sample banks: each swappable memory holds only its
// picked slot, which its view of that slot draws while the others stay empty; the new sample
// browser opens on the bank of the picked slot's sample, its click cues a sample and its double
// click loads it into the picked slot; the older browser's window follows the picked slot and
// writes its sample;
// the drawbars stand where their parameters are.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleList.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserList.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/OrgellaWaveDrawer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

// The fixture opens the sample memories page with its clock advanced, and the tests then change
// the picked slot through the parameter host or click in the two browsers. Results are read back
// as stored sample paths, list rows, label texts and pixels of the slot views. The slot parameter
// is what ties these together: it decides which view draws, which bank a browser opens on and
// which sample parameter a pick writes.
class GallerySampleMemoriesTest : public GalleryClockedTest {
protected:
    // The test framework builds a new fixture for each test, so each one starts from the page's
    // shipped values, whatever the others changed.
    GallerySampleMemoriesTest()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Sample memories");
        mClock.Advance(100);
    }

    // Asks the view for its current page on each call, so a page must already be shown.
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // The memory's slot views that draw a sample, by slot number from 1: their pictures hold the
    // curve's accent colour (blue well above red), which the grey panels of empty views do not.
    std::vector<int> DrawingViews(const std::string& memory)
    {
        // Slots are visited in rising order, so the result can be compared directly with a list
        // such as {1}.
        std::vector<int> drawing;
        for (int slot = 1; slot <= 3; ++slot) {
            // The title is put together from the memory and the slot, for example "Pick Slot 1
            // View".
            juce::Component& view = PageComponent(memory + " Slot " + std::to_string(slot) + " View");
            const juce::Image picture = view.createComponentSnapshot(view.getLocalBounds());
            int curve = 0;
            for (int y = 0; y < picture.getHeight(); ++y)
                for (int x = 0; x < picture.getWidth(); ++x) {
                    const juce::Colour pixel = picture.getPixelAt(x, y);
                    // A pixel with red 80 and blue 150 counts, as 150 is above 140; a grey one
                    // with 120 in both does not.
                    curve += pixel.getBlue() > pixel.getRed() + 60 ? 1 : 0;
                }
            // A few coloured pixels are not taken for a curve: 20 are still ignored, 21 make the
            // slot count as drawn.
            if (curve > 20)
                drawing.push_back(slot);
        }
        return drawing;
    }
    std::string LabelText(const char* title)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    }
    // The path is stored as bytes, so a slot without a sample gives "". The name must be that of a
    // parameter on this page, as the id is dereferenced directly.
    std::string PathOf(const char* parameter)
    {
        const std::vector<std::uint8_t>& bytes = Host().GetData(*Host().FindId(parameter));
        return {bytes.begin(), bytes.end()};
    }
    JuceVelmaraLib::NewSampleBrowserItem& Row(const JuceVelmaraLib::NewSampleList& list,
                                              const std::string& name)
    {
        for (std::size_t index = 0; index < list.GetItemCount(); ++index)
            if (fs::path(list.GetItem(index)->GetName()).filename() == name)
                return *list.GetItem(index);
        // Records the failure and carries on with the first row, because a reference must be
        // returned; the list must not be empty then.
        ADD_FAILURE() << "no row " << name;
        return *list.GetItem(0);
    }
    // The file names of the list's rows.
    static std::vector<std::string> Rows(const JuceVelmaraLib::NewSampleList& list)
    {
        std::vector<std::string> names;
        for (std::size_t index = 0; index < list.GetItemCount(); ++index)
            names.push_back(fs::path(list.GetItem(index)->GetName()).filename().string());
        return names;
    }
};

TEST_F(GallerySampleMemoriesTest, OnlyThePickedSlotOfEachMemoryIsDrawn)
{
    EXPECT_EQ(DrawingViews("Pick"), std::vector<int>{1});
    EXPECT_EQ(DrawingViews("Sweep"), std::vector<int>{1});

    // The parameter counts from 0 while the views count from 1, so the value 2 draws view 3. The
    // pictures are taken without a clock step, so the views have to follow at once.
    Host().SetPlain(*Host().FindId("Pick Slot"), 2);
    Host().SetPlain(*Host().FindId("Sweep Position"), 1.7);

    EXPECT_EQ(DrawingViews("Pick"), std::vector<int>{3});
    EXPECT_EQ(DrawingViews("Sweep"), std::vector<int>{2}) << "1.7 is in slot 2";
    // A second fractional position checks that the slot changes along the sweep: 1.7 gave slot 2,
    // and 2.9 gives slot 3.
    Host().SetPlain(*Host().FindId("Sweep Position"), 2.9);
    EXPECT_EQ(DrawingViews("Sweep"), std::vector<int>{3});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleMemoriesTest, TheSampleListOpensOnTheBankOfThePickedSlotsSample)
{
    Click(PageComponent("Browse Samples"));
    auto& list = dynamic_cast<JuceVelmaraLib::NewSampleList&>(PageComponent("Pick Browser_SampleList"));
    ASSERT_TRUE(list.isShowing());
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Kick.wav", "Snare.wav"})) << "slot 1 holds a drum";

    // Changing the slot while the browser is open must not move the user to another bank. The
    // value 1 picks the second slot.
    Host().SetPlain(*Host().FindId("Pick Slot"), 1);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Kick.wav", "Snare.wav"})) << "the bank browsed stays";
    Click(PageComponent("Pick Browser_Close"));
    EXPECT_FALSE(list.isShowing());
    // The bank is chosen on opening, so the browser has to be closed and opened again before the
    // new slot's bank, Keys, is listed. The list component is the same one throughout.
    Click(PageComponent("Browse Samples"));

    EXPECT_EQ(Rows(list), (std::vector<std::string>{"High Tone.wav", "Low Tone.wav"}))
        << "slot 2 holds a key";
    SaveWhenAsked("Sample memories");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleMemoriesTest, AClickCuesASampleAndADoubleClickLoadsItIntoThePickedSlotAndCloses)
{
    Click(PageComponent("Browse Samples"));
    auto& list = dynamic_cast<JuceVelmaraLib::NewSampleList&>(PageComponent("Pick Browser_SampleList"));
    ASSERT_TRUE(list.isShowing());
    JuceVelmaraLib::NewSampleBrowserItem& snare = Row(list, "Snare.wav");

    // A single click writes the cue parameter alone: slot 1 keeps Kick and the browser stays open
    // for the next click.
    Click(snare);
    EXPECT_THAT(PathOf("Pick Cue"), testing::EndsWith("Sample Banks/Factory/Drums/Snare.wav"));
    EXPECT_THAT(PathOf("Pick Sample 1"), testing::EndsWith("Sample Banks/Factory/Drums/Kick.wav"))
        << "a click only cues";
    EXPECT_TRUE(list.isShowing());

    // Two clicks on the same row make the double click. Slot 1 is the picked one, so "Pick Sample
    // 1" changes and slot 2 must keep High Tone.
    Click(snare);
    Click(snare);
    EXPECT_THAT(PathOf("Pick Sample 1"), testing::EndsWith("Sample Banks/Factory/Drums/Snare.wav"));
    EXPECT_THAT(PathOf("Pick Sample 2"), testing::EndsWith("Sample Banks/Factory/Keys/High Tone.wav"));
    EXPECT_FALSE(list.isShowing()) << "a double click closes the browser";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleMemoriesTest, TheSlotBrowserWindowFollowsThePickedSlotAndWritesItsSample)
{
    Click(PageComponent("Open Slot Browser"));
    ASSERT_TRUE(PageComponent("Slots").isShowing());
    auto& banks = dynamic_cast<JuceVelmaraLib::SampleBrowserList&>(PageComponent("Slots_FactoryBankList"));
    auto& samples = dynamic_cast<JuceVelmaraLib::SampleBrowserList&>(PageComponent("Slots_SampleList"));
    // The older browser's rows are named without extension, so the sample is "Kick" here, not
    // "Kick.wav".
    EXPECT_EQ(banks.GetSelectedName(), "Drums");
    EXPECT_EQ(samples.GetSelectedName(), "Kick");
    EXPECT_EQ(LabelText("Slot Browser Name"), "Kick");

    // The label follows the new slot immediately, but the lists stay on Drums. High Tone is not in
    // that bank, so no sample row can be selected.
    Host().SetPlain(*Host().FindId("Pick Slot"), 1);
    EXPECT_EQ(LabelText("Slot Browser Name"), "High Tone");
    EXPECT_EQ(banks.GetSelectedName(), "Drums") << "the bank browsed stays";
    EXPECT_EQ(samples.GetSelectedName(), "") << "slot 2's sample is not in it";

    ASSERT_GE(banks.GetRowCount(), 2);
    // Going to the second bank, Keys, selects High Tone without a click on it, since the picked
    // slot already holds that sample.
    Click(*banks.GetRow(1));
    EXPECT_EQ(banks.GetSelectedName(), "Keys");
    EXPECT_EQ(samples.GetSelectedName(), "High Tone");
    // The row is found by its text, not by position, and stays null if no row matches, which the
    // assertion below catches before the click.
    JuceVelmaraLib::SampleBrowserItem* low = nullptr;
    for (int row = 0; row < samples.GetRowCount(); ++row)
        if (samples.GetRow(row)->GetText() == "Low Tone")
            low = samples.GetRow(row);
    ASSERT_NE(low, nullptr);
    Click(*low);
    EXPECT_THAT(PathOf("Pick Sample 2"), testing::EndsWith("Sample Banks/Factory/Keys/Low Tone.wav"));
    EXPECT_THAT(PathOf("Pick Sample 1"), testing::EndsWith("Sample Banks/Factory/Drums/Kick.wav"));
    // The pick changed the sample of slot 2, not the slot itself, so view 2 alone must still draw.
    EXPECT_EQ(DrawingViews("Pick"), std::vector<int>{2});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleMemoriesTest, EachDrawbarStandsWhereItsParameterIs)
{
    auto& drawbars = dynamic_cast<JuceVelmaraLib::OrgellaWaveDrawer&>(PageComponent("Drawbars"));
    ASSERT_FALSE(drawbars.IsInert());
    // Drawbar 3 is fully in (value 1, at the top), drawbar 8 fully out (value 0, at the bottom).
    const JuceVelmaraLib::DeclarativeUI::SmartComponent* in = drawbars.GetSlider(2);
    // Sliders are counted from 0, so index 7 is drawbar 8.
    const JuceVelmaraLib::DeclarativeUI::SmartComponent* out = drawbars.GetSlider(7);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    // A bar is placed by its value within the full height: value 1 puts its top edge at 0, value 0
    // puts its bottom edge at the component's height.
    EXPECT_EQ(in->getY(), 0);
    EXPECT_EQ(out->getBottom(), drawbars.getHeight());
    // Indexes 0 to 8 cover nine drawbars; the message adds 1 to match their numbering.
    for (int bar = 0; bar < 9; ++bar)
        EXPECT_TRUE(drawbars.GetSlider(bar)->GetBackgroundImage().isValid()) << "drawbar " << bar + 1;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
