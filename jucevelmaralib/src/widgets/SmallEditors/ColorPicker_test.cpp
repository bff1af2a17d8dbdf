/*
 * Runs the picker against a model whose data parameter holds the colour block, and through a real
 * selector in its call-out box. The tests follow a colour both ways, from block to swatch and from
 * pick to block, and compare the texts told by the signal. Selector steps need posted calls to be
 * delivered before their effect can be seen.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/ColorPicker.h"

#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kColour = 30;

class ColorPickerTest : public Testing::SelectionWidgetsTest {
protected:
    // The parameter starts with an empty block, so a test that binds it must set four bytes before
    // building, or the build fails.
    ColorPickerTest() { model.AddData(kColour); }
    // The signal is connected after the build, so `told` leaves out what the constructor and the
    // first parameter read emitted.
    Velmara::ColorPicker& BuildPicker(const std::string& attributes)
    {
        EXPECT_TRUE(
            BuildComponents(R"(<colorpicker title="P" x="0" y="0" w="20" h="20" init-color="ff204060" )" +
                            attributes + "/>"));
        auto& picker = Built<Velmara::ColorPicker>("P");
        Testing::ConnectSignal<void(const std::string&)>(
            picker, "ColorChanged", [this](const std::string& text) { told.push_back(text); });
        return picker;
    }
    std::vector<std::string> told;
    Velmara::Testing::LogCapture parameterLog = Velmara::Testing::LogCapture({"parameters"}, "error");
};

TEST_F(ColorPickerTest, AColourFromTheParameterIsShownAsStoredAndAPickedOneIsStoredOpaque)
{
    SetBlock(kColour, {0, 0, 0, 0}, false);
    Velmara::ColorPicker& picker = BuildPicker(R"(param="30")");
    // The lowest byte comes first: 33 22 11 80 reads as 0x80112233, with the alpha kept as stored.
    SetBlock(kColour, {0x33, 0x22, 0x11, 0x80});
    EXPECT_EQ(picker.GetColour(), 0x80112233u);
    EXPECT_EQ(picker.Background().GetColour().getARGB(), 0x80112233u) << "the swatch";
    picker.PickColour(juce::Colour(0x10abcdefu));
    EXPECT_THAT(Block(kColour), ElementsAre(0xef, 0xcd, 0xab, 0xff));
    EXPECT_EQ(told.back(), "ffabcdef");
}

// The open call-out box, null when none is open.
juce::CallOutBox* OpenBox()
{
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::CallOutBox*>(juce::Desktop::getInstance().getComponent(i)))
            return box;
    return nullptr;
}

TEST_F(ColorPickerTest, APressOpensTheSelectorOnTheOpaqueColourAndItsChoiceIsStored)
{
    SetBlock(kColour, {0x33, 0x22, 0x11, 0x80}, false);
    Velmara::ColorPicker& picker = BuildPicker(R"(param="30")");
    // The box is placed by the swatch's screen bounds, so the root is put on the desktop before
    // the press.
    root->setVisible(true);
    root->addToDesktop(0);
    picker.mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {5, 5}, {}, 1, 0, 0,
                                      0, 0, &picker, &picker, juce::Time(), {5, 5}, juce::Time(), 1, false));
    // The box is launched asynchronously and exists only once the posted calls have run.
    DeclarativeUI::Testing::DeliverPostedCalls();
    juce::CallOutBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    auto* selector = dynamic_cast<juce::ColourSelector*>(box->getChildComponent(0));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->getCurrentColour().getARGB(), 0xff112233u);
    selector->setCurrentColour(juce::Colour(0xff00ff00u));
    // The selector's change message is posted too; the block is written only after this delivery.
    DeclarativeUI::Testing::DeliverPostedCalls();
    EXPECT_THAT(Block(kColour), ElementsAre(0x00, 0xff, 0x00, 0xff));
    // The picker goes while its box is still open. Its destructor must have left the selector's
    // listeners, or the next colour change would call a deleted object.
    DestroyComponents();
    selector->setCurrentColour(juce::Colour(0xff0000ffu));
    DeclarativeUI::Testing::DeliverPostedCalls();  // no swatch to tell any more
    box->dismiss();
    DeclarativeUI::Testing::DeliverPostedCalls();
}

TEST_F(ColorPickerTest, TheSignalWritesTheColourWithoutLeadingZeros)
{
    SetBlock(kColour, {0, 0, 0, 0}, false);
    BuildPicker(R"(param="30")");
    // The bytes 0 0 0 ff make 0xff000000, told in full; the all-zero block that follows is told as
    // the single digit "0".
    SetBlock(kColour, {0, 0, 0, 0xff});
    SetBlock(kColour, {0, 0, 0, 0});
    EXPECT_THAT(told, ElementsAre("ff000000", "0"));
}

TEST_F(ColorPickerTest, WithoutAParameterAPickOnlyShowsAndTells)
{
    Velmara::ColorPicker& picker = BuildPicker("");
    EXPECT_EQ(picker.GetColour(), 0xff204060u) << "init-color";
    picker.PickColour(juce::Colour(0xff00ff00u));
    EXPECT_EQ(picker.Background().GetColour().getARGB(), 0xff00ff00u);
    // One text only: the initial colour was emitted before the connection, and a pick without a
    // parameter updates the swatch once.
    EXPECT_THAT(told, ElementsAre("ff00ff00"));
    EXPECT_TRUE(Block(kColour).empty());
}

TEST_F(ColorPickerTest, ABlockOfAnotherSizeFailsTheLoadOrShowsTheInitialColour)
{
    // The block is still empty here, and 0 bytes fail the size check just as any size other than 4
    // does.
    EXPECT_THAT(
        BuildError(R"(<colorpicker title="P" x="0" y="0" w="20" h="20" init-color="ff204060" param="30"/>)"),
        HasSubstr("data param must be a color => size should be 4 bytes"));
    EXPECT_THAT(BuildError(R"(<colorpicker title="P" x="0" y="0" w="20" h="20"/>)"), HasSubstr("init-color"));
    SetBlock(kColour, {1, 2, 3, 4}, false);
    Velmara::ColorPicker& picker = BuildPicker(R"(param="30")");
    // After a successful build the same mismatch no longer throws: the swatch returns to
    // "init-color", one error is logged and the three bytes stay in the model.
    SetBlock(kColour, {1, 2, 3});
    EXPECT_EQ(picker.GetColour(), 0xff204060u);
    EXPECT_THAT(Block(kColour), ElementsAre(1, 2, 3)) << "not rewritten";
    EXPECT_EQ(parameterLog.LinesWith("colour block of 3 bytes").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
