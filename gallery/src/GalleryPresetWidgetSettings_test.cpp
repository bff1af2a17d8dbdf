// The preset widget settings page under the X server's pointer and keyboard: editable buttons whose
// label is not drawn renamed in place, one showing the new name afterwards, the one with
// "respect-text-display" keeping its label hidden; the new-playlist button drawn as an icon, whose
// click asks for a playlist's name.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/NewPlaylistButton.h"
#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::EditableButton;

class GalleryPresetWidgetSettingsTest : public GalleryPointerTest {
protected:
    GalleryPresetWidgetSettingsTest() : GalleryPointerTest("Preset widget settings") {}

    // The button clicked with the pointer, the name typed on the keyboard and Return; once the
    // button has ended its editing.
    void Rename(EditableButton& button, const std::string& name)
    {
        ASSERT_TRUE(PointerClick(button)) << PointerState();
        ASSERT_TRUE(RunUntil([&] {
            return button.IsEditing() && mView->getPeer()->isFocused() &&
                   button.GetEditor()->GetEditor().hasKeyboardFocus(false);
        }));
        mKeyboard.TypeChord({"Control_L", "a"});
        for (const char character : name)
            mKeyboard.TypeChord({std::string(1, character)});
        mKeyboard.TypeChord({"Return"});
        ASSERT_TRUE(RunUntil([&] { return !button.IsEditing(); })) << button.GetName();
    }
    // Whether the display shows ink of the button's text colour in its middle rows.
    bool ShowsLabelInk(JuceVelmaraLib::Button& button)
    {
        const juce::Image shown = ScreenPicture(button);
        const int h = button.getHeight();
        return shown.isValid() &&
               InkColumns(shown, button.Text().GetTextColour(), h / 4, h / 2, 0, button.getWidth()).first <
                   button.getWidth();
    }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

TEST_F(GalleryPresetWidgetSettingsTest, AHiddenLabelStaysHiddenAfterARenameOnlyWhenTheButtonRespectsIt)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    struct Case {
        const char* title;
        const char* typed;
        bool shownAfter;
        const char* labelAfter;
    };
    // The button that respects its label's display goes first: once the other shows its new name,
    // the display holds the first one's last paint too.
    const Case cases[] = {
        {"Kept Hidden Button", "dusk", false, ""},
        {"Shown Again Button", "dawn", true, "dawn"},
    };
    for (const Case& c : cases) {
        auto& button = PageWidget<EditableButton>(c.title);
        EXPECT_FALSE(ShowsLabelInk(button)) << c.title << ": the label is not drawn before";
        Rename(button, c.typed);
        EXPECT_EQ(button.GetText(), c.labelAfter) << c.title;
        EXPECT_EQ(button.GetTextDisplay(), c.shownAfter) << c.title;
    }
    const Case& last = cases[1];
    EXPECT_TRUE(RunUntil([&] { return ShowsLabelInk(PageWidget<EditableButton>(last.title)); }))
        << last.title;
    EXPECT_FALSE(ShowsLabelInk(PageWidget<EditableButton>(cases[0].title))) << cases[0].title;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetWidgetSettingsTest, TheIconNewPlaylistButtonShowsItsGlyphOnBlackAndAsksForAName)
{
    auto& button = PageWidget<JuceVelmaraLib::NewPlaylistButton>("Icon Playlist Button");
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    EXPECT_LE(JuceVelmaraLib::Testing::ShownDistanceBesideTheCaption(screen, button, juce::Colours::black), 8)
        << "an icon button's background";
    EXPECT_TRUE(ShowsLabelInk(button)) << "the glyph";

    const std::string proposed = button.ProposeName();
    ASSERT_TRUE(PointerClick(button)) << PointerState();
    auto& popup = PageWidget<JuceVelmaraLib::TextInputPopup>("TextInputPopup");
    ASSERT_TRUE(RunUntil([&] { return popup.isShowing(); }));
    EXPECT_EQ(popup.GetEntry()->GetText(), proposed);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
