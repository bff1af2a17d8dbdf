// The "Text boxes" page's accessibility layers driven by the X server's keyboard: Tab and Shift+Tab
// move the keyboard focus from box to box in the layers' order, into the nested layer of the
// number boxes and round again, and Ctrl+Shift+P goes to the password box.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryTextBoxKeysTest : public GalleryPointerTest {
protected:
    GalleryTextBoxKeysTest() : GalleryPointerTest("Text boxes") {}

    JuceVelmaraLib::TextBox& Box(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::TextBox&>(PageComponent(title));
    }
    // The box whose editor has the keyboard focus, or an empty name.
    std::string Focused()
    {
        for (const char* title : {"String Box", "Filename Box", "Limited Box", "Password Box", "Dec Box",
                                  "Hex Box", "Multiline Box"})
            if (Box(title).GetEditor().hasKeyboardFocus(true))
                return title;
        return {};
    }
    // The chord typed on the keyboard, then the box that edits with the focus afterwards.
    std::string AfterKeys(const std::vector<std::string>& keys, const std::string& expected)
    {
        mKeyboard.TypeChord(keys);
        RunUntil([&] { return Focused() == expected; });
        return Focused();
    }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

TEST_F(GalleryTextBoxKeysTest, TabShiftTabAndAShortcutMoveTheFocusInTheLayersOrder)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    ASSERT_TRUE(PointerClick(Box("String Box"))) << PointerState();
    ASSERT_TRUE(RunUntil([this] { return mView->getPeer()->isFocused() && Focused() == "String Box"; }));

    struct Step {
        std::vector<std::string> keys;
        const char* focused;
    };
    const Step steps[] = {
        {{"Tab"}, "Filename Box"},
        {{"Tab"}, "Limited Box"},
        {{"Tab"}, "Password Box"},
        {{"Tab"}, "Dec Box"},
        {{"Tab"}, "Hex Box"},
        {{"Tab"}, "String Box"},
        {{"Shift_L", "Tab"}, "Hex Box"},
        {{"Shift_L", "Tab"}, "Dec Box"},
        {{"Shift_L", "Tab"}, "Password Box"},
        {{"Control_L", "Shift_L", "p"}, "Password Box"},
        {{"Tab"}, "Dec Box"},
        {{"Control_L", "Shift_L", "p"}, "Password Box"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys.back() + " to " + step.focused);
        EXPECT_EQ(AfterKeys(step.keys, step.focused), step.focused);
    }
    EXPECT_EQ(Box("Password Box").GetEditor().getText(), "") << "the shortcut types nothing";
    EXPECT_EQ(Box("Dec Box").GetEditor().getText(), "") << "nor does Tab";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
