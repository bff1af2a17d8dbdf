// The "Text boxes" page's editing options under the X server's pointer and keyboard: a data box
// and a box that commits on Return only, the read-only box's background, the decimal box that
// keeps what was typed, the forced empty text, the box that edits on a double click, the editor
// hidden while idle, the ellipsized box and the box whose height follows its lines.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::TextBox;

// Gives each test the "Text boxes" page and real key presses. Input takes effect through the
// message loop, so the helpers wait with RunUntil for its result before a test goes on to check
// state.
class GalleryTextBoxOptionsTest : public GalleryPointerTest {
protected:
    GalleryTextBoxOptionsTest() : GalleryPointerTest("Text boxes") {}

    // The cast to a reference throws std::bad_cast when the titled component is not a TextBox, so
    // a wrong title cannot go on as a null pointer.
    TextBox& Box(const std::string& title) { return dynamic_cast<TextBox&>(PageComponent(title)); }
    std::string EditorText(const std::string& title)
    {
        return Box(title).GetEditor().getText().toStdString();
    }
    // A click of the pointer on the box, which then edits with the keyboard focus.
    void ClickToEdit(const std::string& title)
    {
        // A failed ASSERT returns from this helper only; the calling test records the failure and
        // continues.
        ASSERT_TRUE(PointerClick(Box(title))) << PointerState();
        ASSERT_TRUE(RunUntil([&] {
            return mView->getPeer()->isFocused() && Box(title).GetEditor().hasKeyboardFocus(true);
        })) << title;
    }
    // Letters and digits typed one key each, until the editor has told its listeners of the last
    // one (it posts each change to the message loop).
    void Type(const std::string& title, const std::string& text)
    {
        // Records the text at each change the editor reports. Waiting for this rather than for the
        // editor's own text means that the notification has gone out, not merely that the key has
        // arrived.
        struct TextSeen : juce::TextEditor::Listener {
            void textEditorTextChanged(juce::TextEditor& editor) override
            {
                seen = editor.getText().toStdString();
            }
            std::string seen;
        } told;
        juce::TextEditor& editor = Box(title).GetEditor();
        // Read before the first key, since the wait below expects the new text after the old: "hi"
        // typed into an empty box waits for "hi".
        const std::string before = EditorText(title);
        editor.addListener(&told);
        for (char key : text)
            mKeyboard.TypeChord({std::string(1, key)});
        // EXPECT and not ASSERT: an early return would skip removeListener and leave the editor
        // with a pointer to the dead local listener.
        EXPECT_TRUE(RunUntil([&] { return told.seen == before + text; })) << EditorText(title);
        editor.removeListener(&told);
    }
    void PressReturn() { mKeyboard.TypeChord({"Return"}); }
    std::string Bytes(const std::string& parameter)
    {
        const std::vector<std::uint8_t>& data = Host().GetData(Host().FindId(parameter).value());
        // Built from the iterators, the string keeps zero bytes and the full length, so padding
        // takes part in comparisons.
        return {data.begin(), data.end()};
    }
    // The display's colour at a point of the component.
    juce::Colour ScreenColourAt(juce::Component& component, juce::Point<int> at)
    {
        const juce::Image picture = ScreenPicture(component);
        return JuceVelmaraLib::Testing::ImagePixels(picture).At(at.x, at.y);
    }

    // The pixels of the box's left half on the display that are not its background: its text.
    int InkPixels(juce::Component& box)
    {
        const juce::Image picture = ScreenPicture(box);
        const JuceVelmaraLib::Testing::ImagePixels pixels(picture);
        const juce::Colour background = PageColour("COLOR_PANEL_ALT");
        int ink = 0;
        // Skips 4 pixels at the top, bottom and left. A box of 100 by 30 is read at x 4 to 49 and
        // y 4 to 25, which is 1012 pixels; blended edges of letters count as ink too.
        for (int y = 4; y < box.getHeight() - 4; ++y)
            for (int x = 4; x < box.getWidth() / 2; ++x)
                ink += pixels.At(x, y) != background ? 1 : 0;
        return ink;
    }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

TEST_F(GalleryTextBoxOptionsTest, DataBoxesWriteTheirBytesAtEachKeyOrOnReturn)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    struct Case {
        const char* box;
        const char* parameter;
        bool immediate;
    };
    const std::string zeros(8, '\0');
    // "abc" and five zero bytes make up the same 8 bytes as zeros. The counted constructor is
    // needed because a literal would end at its first zero.
    const std::string written = std::string("abc") + std::string(5, '\0');
    for (const Case& c :
         {Case{"Data Box", "Device Name", true}, Case{"Deferred Box", "Deferred Name", false}}) {
        SCOPED_TRACE(c.box);
        ClickToEdit(c.box);
        Type(c.box, "abc");
        // Checked before Return, the only moment at which the two boxes differ: the immediate one
        // has written its bytes, the deferred one still holds zeros and an empty committed text.
        EXPECT_EQ(Bytes(c.parameter), c.immediate ? written : zeros);
        EXPECT_EQ(Box(c.box).GetCommittedText(), c.immediate ? "abc" : "");
        PressReturn();
        EXPECT_TRUE(RunUntil([&] { return !Box(c.box).IsEditing(); })) << "Return ends the edit";
        EXPECT_EQ(Bytes(c.parameter), written) << "and commits";
        EXPECT_EQ(Box(c.box).GetCommittedText(), "abc");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextBoxOptionsTest, ReadOnlyBoxShowsItsDisableColourAndTakesNoTyping)
{
    struct Case {
        const char* box;
        const char* background;
        bool editable;
    };
    // The String Box is the control: it takes the focus from the same kind of click, so the
    // read-only box's lack of focus cannot be put down to a click that does nothing.
    for (const Case& c :
         {Case{"Read Only Box", "COLOR_BUTTON", false}, Case{"String Box", "COLOR_PANEL_ALT", true}}) {
        SCOPED_TRACE(c.box);
        TextBox& box = Box(c.box);
        EXPECT_EQ(box.IsEditable(), c.editable);
        // A point 8 pixels in from the right edge at half height; for a box of 120 by 24 that is
        // (112, 12).
        const juce::Point<int> inside(box.getWidth() - 8, box.getHeight() / 2);
        EXPECT_EQ(ScreenColourAt(box, inside), PageColour(c.background));
        ASSERT_TRUE(PointerClick(box)) << PointerState();
        EXPECT_EQ(box.GetEditor().hasKeyboardFocus(true), c.editable) << "the click was seen";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextBoxOptionsTest, DecimalBoxKeepsTheTypedZerosWhileItsTextIsTheNumber)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    ClickToEdit("Dec Box");
    Type("Dec Box", "007");
    EXPECT_EQ(EditorText("Dec Box"), "007");
    // The edit is still open here: the editor keeps "007" while the committed text is already the
    // plain number.
    EXPECT_EQ(Box("Dec Box").GetCommittedText(), "7");
    // Moving the focus to another box ends the edit, and only then does the editor take over the
    // committed "7".
    ClickToEdit("String Box");
    EXPECT_TRUE(RunUntil([&] { return EditorText("Dec Box") == "7"; })) << EditorText("Dec Box");
    EXPECT_EQ(Box("Dec Box").GetCommittedText(), "7");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextBoxOptionsTest, ReturnOnAnEmptyBoxGivesTheForcedEmptyText)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    struct Case {
        const char* box;
        const char* text;
    };
    // Both boxes are empty when Return is pressed. The String Box shows that an empty commit stays
    // empty unless a box forces a text.
    for (const Case& c : {Case{"Forced Box", "Untitled"}, Case{"String Box", ""}}) {
        SCOPED_TRACE(c.box);
        ClickToEdit(c.box);
        PressReturn();
        EXPECT_TRUE(RunUntil([&] { return !Box(c.box).IsEditing(); }));
        EXPECT_EQ(Box(c.box).GetCommittedText(), c.text);
        EXPECT_EQ(EditorText(c.box), c.text) << "real text, not the placeholder";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextBoxOptionsTest, OnlyADoubleClickEditsABoxThatIgnoresSimpleClicks)
{
    TextBox& box = Box("Double Click Box");
    juce::Component& lamp = PageComponent("Editing Lamp");
    struct Step {
        const char* what;
        int clicks;
        bool editing;
    };
    // The steps share one box and run in this order because the double click leaves it editing;
    // the single click must be tried while it is idle.
    for (const Step& step : {Step{"a click", 1, false}, Step{"a double click", 2, true}}) {
        SCOPED_TRACE(step.what);
        PointerTo(box, box.getLocalBounds().getCentre());
        for (int click = 0; click < step.clicks; ++click)
            ClickPointer();
        EXPECT_EQ(box.IsEditing(), step.editing) << "the clicks were seen";
        EXPECT_EQ(lamp.isVisible(), step.editing) << "the lamp follows CurrentlyEditing";
        // The colour is read only while the lamp is visible, as a hidden component has no pixels
        // of its own on the display.
        if (step.editing) {
            EXPECT_EQ(ScreenColourAt(lamp, {3, 3}), PageColour("COLOR_ACCENT"));
        }
    }
    // Takes the focus from the double click box, which ends its edit and lets the lamp go out.
    ClickToEdit("String Box");
    EXPECT_TRUE(Box("String Box").IsEditing()) << "a plain box edits on a click";
    EXPECT_TRUE(RunUntil([&] { return !lamp.isVisible(); }));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextBoxOptionsTest, HiddenEditorShowsOnlyWhileEditingOrEmpty)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    TextBox& box = Box("Hidden Editor Box");
    EXPECT_TRUE(box.GetEditor().isVisible()) << "empty: the editor shows its placeholder";
    ClickToEdit("Hidden Editor Box");
    Type("Hidden Editor Box", "hi");
    EXPECT_TRUE(box.GetEditor().isVisible());
    // The editor and the text layer take turns: while the editor shows there is no text display,
    // and once the focus has left there is one in its place.
    EXPECT_FALSE(box.GetTextDisplay());
    ClickToEdit("String Box");
    EXPECT_TRUE(RunUntil([&] { return !box.GetEditor().isVisible(); }));
    EXPECT_TRUE(box.GetTextDisplay()) << "the text layer draws hi";
    EXPECT_EQ(box.GetCommittedText(), "hi");
    // With the editor hidden, any ink on the display must come from the text layer.
    EXPECT_GT(InkPixels(box), 0) << "the text shows";
    ClickToEdit("Hidden Editor Box");
    EXPECT_TRUE(box.GetEditor().isVisible());
    EXPECT_EQ(EditorText("Hidden Editor Box"), "hi");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextBoxOptionsTest, EllipsizedBoxShowsAPrefixUntilClicked)
{
    const std::string whole = "A name far too long for its box, shown whole once clicked";
    TextBox& box = Box("Ellipsis Box");
    // The text arrives from a button while the box is idle, so it is shortened without ever having
    // been edited.
    ASSERT_TRUE(PointerClick(PageComponent("Long Text Button"))) << PointerState();
    ASSERT_TRUE(RunUntil([&] { return box.GetCommittedText() == whole; }));
    const std::string idle = EditorText("Ellipsis Box");
    // Guards the substr calls below: with fewer than 3 characters, size() - 3 would wrap around
    // and substr would throw. More than 3 also means that some of the name is left before the
    // dots.
    ASSERT_GT(idle.size(), 3u);
    EXPECT_EQ(idle.substr(idle.size() - 3), "...");
    // rfind with position 0 can match only at the start, so a result of 0 means that whole begins
    // with the idle text less its dots.
    EXPECT_EQ(whole.rfind(idle.substr(0, idle.size() - 3), 0), 0u) << idle << " is a prefix";
    EXPECT_LE(std::ceil(box.GetEditor().getFont().getStringWidthFloat(idle)), box.GetEditor().getWidth());
    EXPECT_EQ(box.GetAttributeValue("tooltip").AsString(), whole);

    ClickToEdit("Ellipsis Box");
    EXPECT_EQ(EditorText("Ellipsis Box"), whole) << "clicked, the whole text";
    EXPECT_EQ(box.GetCommittedText(), whole);
    ClickToEdit("String Box");
    // Leaving the box must bring back exactly the earlier shortened text, while the committed text
    // stays whole throughout.
    EXPECT_TRUE(RunUntil([&] { return EditorText("Ellipsis Box") == idle; })) << EditorText("Ellipsis Box");
    EXPECT_EQ(box.GetCommittedText(), whole);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextBoxOptionsTest, FitToTextBoxGrowsWithItsLines)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    TextBox& box = Box("Fit Box");
    // The height of one line in the box's own font, from which the expected heights are worked out
    // instead of being fixed in pixels.
    const float line = box.Text().GetFont().getHeight();
    ClickToEdit("Fit Box");
    // Each step's keys typed one after the other; the height then holds that many lines.
    struct Step {
        std::vector<std::string> keys;
        float lines;
    };
    // The text builds up over the steps: "a", then "a\nb", then "a\nb\nc". Return adds a line in
    // this box instead of ending the edit.
    for (const Step& step : {Step{{"a"}, 1.0f}, Step{{"Return", "b"}, 2.0f}, Step{{"Return", "c"}, 3.0f}}) {
        SCOPED_TRACE(step.keys.back());
        for (const std::string& key : step.keys)
            mKeyboard.TypeChord({key});
        // Rounded up once for all the lines, not for each. With a line of 14.5 the steps expect 15
        // + 30 = 45, 29 + 30 = 59 and 44 + 30 = 74; rounding each line would make the last one 75.
        const int expected = static_cast<int>(std::ceil(line * step.lines)) + 30;
        EXPECT_TRUE(RunUntil([&] { return box.getHeight() == expected; }))
            << box.getHeight() << " for " << expected << ", " << EditorText("Fit Box");
    }
    EXPECT_EQ(box.GetCommittedText(), "a\nb\nc");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
