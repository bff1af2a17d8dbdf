/*
 * Drives the selector without a user, by stepping through entries and setting the picker's colour.
 * The results are read back from the colour file, the window title, the index and the signal.
 */
#include "jucevelmaralib/src/UIBuilder/widgets/ColorSelector.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

class ColorSelectorTest : public ::testing::Test {
protected:
    // A file that was never written reads as an empty string.
    std::string FileText() const
    {
        std::ifstream file(selector->GetFilePath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::TempFolder folder;
    // Declared last and so destroyed first, while JUCE and the folder still exist. Passing the
    // folder keeps the test off the user's desktop.
    std::unique_ptr<ColorSelector> selector = std::make_unique<ColorSelector>(folder.Path());
};

TEST_F(ColorSelectorTest, EveryPickerChangeRewritesTheColourFile)
{
    selector->ShowAsSharedComponent();
    int changes = 0;
    SignalSlotEntry signal;
    ASSERT_TRUE(selector->GetSignal(signal, "ColorChanged"));
    // The entry holds a pointer to the selector's own signal, so the counter is connected to the
    // real one.
    boost::any_cast<boost::signals2::signal<void()>*>(signal.value)->connect([&] { ++changes; });
    selector->Step(1);  // selects "MyColor": the picker takes its red and notifies
    EXPECT_EQ(FileText(), "MyColor : ffff0000\n");
    EXPECT_EQ(selector->getName(), "Color Selector : MyColor");
    selector->GetPicker().setCurrentColour(juce::Colour(0x8000ff00u), juce::sendNotificationSync);
    EXPECT_EQ(FileText(), "MyColor : 8000ff00\n");
    // One change comes from the step and one from setting the picker directly.
    EXPECT_EQ(changes, 2);
}

TEST_F(ColorSelectorTest, SpaceWrapsForwardAndBackspaceFromTheFirstEntrySelectsNothing)
{
    selector->SetColours({{0xFF000001u, "A"}, {0xFF000002u, "B"}});
    // The index starts at -1, so two steps lead through 0 to 1.
    selector->Step(1);
    selector->Step(1);
    EXPECT_EQ(selector->GetCurrentIndex(), 1);
    selector->Step(1);
    EXPECT_EQ(selector->GetCurrentIndex(), 0);
    selector->Step(-1);
    EXPECT_EQ(selector->GetCurrentIndex(), -1);
    // With the index at -1 SelectCurrent returns before touching the title, which still names the
    // last selected entry.
    EXPECT_EQ(selector->getName(), "Color Selector : A");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
