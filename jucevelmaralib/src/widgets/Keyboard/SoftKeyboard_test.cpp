/*
 * Runs the soft keyboard, in its template form and its picture form, against a recording model.
 * The fixtures add parameters from id 10, build a keyboard of 700 by 100 pixels with 25 keys from
 * note 48 and send mouse events to its key buttons. At offset 0 key l belongs to parameter 10 + l,
 * so the expected writes and lit keys can be worked out from the index.
 */
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboardWithImages.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/widgets/Keyboard/testing/KeyboardTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Must match the param="10" written in the elements below.
constexpr int kFirstSoftParam = 10;

// Notes 48 to 72 hold 15 white keys and 10 black ones. The templates differ in size, 40 by 100 and
// 24 by 60, so a key shows which one it was copied from.
std::string SoftKeyboardElement(const std::string& attributes, int keys = 25)
{
    return R"(<soft-keyboard title="K" x="0" y="0" w="700" h="100" param="10" first-midi-note="48" nb-keys=")" +
           std::to_string(keys) + "\" " + attributes +
           R"(><ibutton title="K White Key Template" x="0" y="0" w="40" h="100"/>)"
           R"(<ibutton title="K Black Key Template" x="0" y="0" w="24" h="60"/></soft-keyboard>)";
}

class SoftKeyboardTest : public Testing::KeyboardsTest {
protected:
    // 37 parameters for 25 keys by default, so that a test can let the keyboard handle a longer
    // list and shift along it.
    SoftKeyboard& BuildKeyboard(const std::string& attributes = {}, int parameters = 37)
    {
        AddParameters(kFirstSoftParam, parameters);
        return BuildOne<SoftKeyboard>(SoftKeyboardElement(attributes));
    }
    // y is local to the key, and its height there decides the velocity. The key gets the event
    // directly, so overlapping keys play no part.
    static void Press(SoftKeyboard& keyboard, int index, float y)
    {
        IButton& key = *keyboard.GetKey(index);
        key.mouseDown(Testing::MouseAt(key, 5.0f, y));
    }
    static void Release(SoftKeyboard& keyboard, int index)
    {
        IButton& key = *keyboard.GetKey(index);
        key.mouseUp(Testing::MouseAt(key, 5.0f, 5.0f));
    }
    // A drag of the gesture that started on key `from` to (x, y) of the keyboard.
    static void Drag(SoftKeyboard& keyboard, int from, int x, int y)
    {
        IButton& key = *keyboard.GetKey(from);
        // The event must be relative to the key where the gesture began, as with a real drag, so
        // the keyboard point is converted first.
        const juce::Point<int> local = key.getLocalPoint(&keyboard, juce::Point<int>(x, y));
        keyboard.MouseDragged(&key, Testing::MouseAt(key, static_cast<float>(local.x),
                                                     static_cast<float>(local.y), 5.0f, 5.0f));
    }
};

TEST_F(SoftKeyboardTest, WhiteKeysSpreadOverTheWidthAndTakeUpTheGapsFractions)
{
    SoftKeyboard& keyboard = BuildKeyboard();
    std::vector<int> xs;
    std::vector<int> widths;
    for (int l = 0; l < 25; ++l) {
        const IButton& key = *keyboard.GetKey(l);
        EXPECT_EQ(key.getName().toStdString(), "K_Key" + std::to_string(l));
        if (!IsBlackNote(48 + l)) {
            xs.push_back(key.getX());
            widths.push_back(key.getWidth());
        }
    }
    // The steps are 47 pixels apart from one of 48, between 376 and 424.
    EXPECT_THAT(xs, ElementsAre(0, 47, 94, 141, 188, 235, 282, 329, 376, 424, 471, 518, 565, 612, 659));
    EXPECT_EQ(widths[7], 40);
    // The extra pixel of that step goes into the key: 376 + 41 leaves a gap of 7 before 424, just
    // as 329 + 40 does before 376.
    EXPECT_EQ(widths[8], 41);
    EXPECT_EQ(xs.back() + widths.back(), 699);
    EXPECT_EQ(keyboard.GetKey(1)->getHeight(), 60);
    EXPECT_FALSE(Component("K White Key Template").isVisible());
}

TEST_F(SoftKeyboardTest, APressWritesTheVelocityOfItsHeightAndTheReleaseZero)
{
    struct Case {
        float y;
        float value;
    };
    // At the top the velocity is held at 1, halfway 63.5 is cut to 63, and the bottom edge gives
    // the full 127.
    const Case cases[] = {{0.0f, 1.0f / 127.0f}, {50.0f, 63.0f / 127.0f}, {100.0f, 1.0f}};
    SoftKeyboard& keyboard = BuildKeyboard();
    for (const Case& c : cases) {
        // Cleared so that each case sees its own press and release and not those of the case
        // before.
        model.Writes(kFirstSoftParam + 2).clear();
        Press(keyboard, 2, c.y);
        Release(keyboard, 2);
        EXPECT_THAT(model.Writes(kFirstSoftParam + 2), ElementsAre(c.value, 0.0f)) << c.y;
    }
}

TEST_F(SoftKeyboardTest, AKeyIsLitWhileItsParameterIsAboveZero)
{
    SoftKeyboard& keyboard = BuildKeyboard();
    // A small value is enough: the limit is 0, not one half.
    model.Set(kFirstSoftParam + 4, 0.01f);
    EXPECT_TRUE(keyboard.GetKey(4)->GetToggleState());
    model.Set(kFirstSoftParam + 4, 0.0f);
    EXPECT_FALSE(keyboard.GetKey(4)->GetToggleState());
}

TEST_F(SoftKeyboardTest, ADragReleasesTheHeldNoteBeforePressingTheNext)
{
    SoftKeyboard& keyboard = BuildKeyboard();
    // Key 0 is C; half its height writes 63 / 127 to parameter 10.
    Press(keyboard, 0, 50.0f);
    // Over D, below the black keys, then over C#, which lies over C and D.
    Drag(keyboard, 0, 60, 80);
    // D starts at x 47, and y 80 of 100 gave 101. C# is 60 pixels high, so y 10 gives 21.
    Drag(keyboard, 0, 45, 10);
    // Outside every key: only the release.
    Drag(keyboard, 0, 60, 150);
    // The drag out of the row has already written the 0, so this adds no second one, as the exact
    // lists below confirm.
    Release(keyboard, 0);
    EXPECT_THAT(model.Writes(kFirstSoftParam), ElementsAre(63.0f / 127.0f, 0.0f));
    EXPECT_THAT(model.Writes(kFirstSoftParam + 2), ElementsAre(101.0f / 127.0f, 0.0f));
    EXPECT_THAT(model.Writes(kFirstSoftParam + 1), ElementsAre(21.0f / 127.0f, 0.0f));
}

TEST_F(SoftKeyboardTest, TheStartOffsetMovesTheKeysOverTheParameterList)
{
    // The list holds positions 0 to 35, parameters 10 to 45, and key 0 sits at position 12,
    // parameter 22.
    SoftKeyboard& keyboard = BuildKeyboard(R"(start-note-offset="12" nb-keys-handled="36")");
    Press(keyboard, 0, 100.0f);
    EXPECT_THAT(model.Writes(kFirstSoftParam + 12), ElementsAre(1.0f));
    EXPECT_TRUE(keyboard.GetKey(0)->GetToggleState());
    model.Set(kFirstSoftParam + 13, 1.0f);
    EXPECT_TRUE(keyboard.GetKey(1)->GetToggleState());
    // A key beyond the list has no parameter to write.
    Press(keyboard, 24, 50.0f);
    Release(keyboard, 24);
    // Key 24 would need position 36. Parameter 46 exists in the model but is not in the handled
    // list, so it must stay untouched.
    EXPECT_TRUE(model.Writes(kFirstSoftParam + 36).empty());
}

TEST_F(SoftKeyboardTest, ANewOffsetRelightsKeysOnlyWhileOneIsLit)
{
    SoftKeyboard& keyboard = BuildKeyboard(R"(nb-keys-handled="37")");
    // Position 30 is past the last of the 25 keys, so no key is lit when the offset changes.
    model.Set(kFirstSoftParam + 30, 1.0f);
    DeclarativeUI::Testing::CallSlot<void(int)>(keyboard, "SetStartNoteOffset", 12);
    EXPECT_EQ(keyboard.GetStartNoteOffset(), 12);
    // Position 30 now belongs to key 18, but with nothing lit beforehand the parameters were not
    // read again.
    EXPECT_FALSE(keyboard.GetKey(18)->GetToggleState());
    model.Set(kFirstSoftParam + 12, 1.0f);
    // The rest needs a lit key, so the test stops here if there is none.
    ASSERT_TRUE(keyboard.GetKey(0)->GetToggleState());
    // Key 0 is lit this time, so the parameters are read again: position 12 is now key 12, and key
    // 0 goes back to parameter 10, which is 0.
    DeclarativeUI::Testing::CallSlot<void(int)>(keyboard, "SetStartNoteOffset", 0);
    EXPECT_TRUE(keyboard.GetKey(12)->GetToggleState());
    EXPECT_FALSE(keyboard.GetKey(0)->GetToggleState());
}

TEST_F(SoftKeyboardTest, ConfigurationErrors)
{
    struct Case {
        std::string element;
        const char* message;
    };
    // The first two rows each lack a required number. The third has no black template, and the
    // fourth has one that is a plain component and not a button.
    const Case cases[] = {
        {R"(<soft-keyboard title="K" x="0" y="0" w="700" h="100" param="10" first-midi-note="48"/>)",
         "Attribute (nb-keys) required not defined"},
        {R"(<soft-keyboard title="K" x="0" y="0" w="700" h="100" param="10" nb-keys="2"/>)",
         "Attribute (first-midi-note) required not defined"},
        {R"(<soft-keyboard title="K" x="0" y="0" w="700" h="100" param="10" nb-keys="2" first-midi-note="48">)"
         R"(<ibutton title="K White Key Template" x="0" y="0" w="40" h="100"/></soft-keyboard>)",
         "K Black Key Template"},
        {R"(<soft-keyboard title="K" x="0" y="0" w="700" h="100" param="10" nb-keys="2" first-midi-note="48">)"
         R"(<ibutton title="K White Key Template" x="0" y="0" w="40" h="100"/>)"
         R"(<component title="K Black Key Template" x="0" y="0" w="40" h="100"/></soft-keyboard>)",
         "[SmartComponent] Mandatory child K Black Key Template was found but didn't have the expected type"},
    };
    AddParameters(kFirstSoftParam, 2);
    for (const Case& c : cases) {
        EXPECT_FALSE(BuildElements(c.element)) << c.element;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

TEST_F(SoftKeyboardTest, AResizeScalesTheBuiltKeys)
{
    SoftKeyboard& keyboard = BuildKeyboard();
    // Half the size in both directions: the D key, built from x 47 to 87, shows from 23.5 to 43.5.
    // The half pixels prove that a transform is used and not bounds rounded to integers.
    keyboard.setSize(350, 50);
    keyboard.LayoutOwnedChildren();
    IButton& key = *keyboard.GetKey(2);
    EXPECT_EQ(keyboard.getLocalPoint(&key, juce::Point<float>(0.0f, 0.0f)), juce::Point<float>(23.5f, 0.0f));
    EXPECT_EQ(keyboard.getLocalPoint(&key, juce::Point<float>(40.0f, 100.0f)),
              juce::Point<float>(43.5f, 50.0f));
}

class SoftKeyboardWithImagesTest : public SoftKeyboardTest {
protected:
    // The image manager is shared by the whole process, so it is dropped before and after each
    // test to keep pictures from carrying over.
    SoftKeyboardWithImagesTest() { VelmaraImageManager::DestroyInstance(); }
    ~SoftKeyboardWithImagesTest() override
    {
        // The components go first, while the image manager still exists.
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }
    // Encodes a grey PNG in memory and writes it to the temporary folder; the returned string
    // serves as the attribute's value.
    std::string WritePicture(const std::string& name, int width, int height)
    {
        juce::Image image(juce::Image::ARGB, width, height, true);
        image.clear(image.getBounds(), juce::Colours::grey);
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        return folder.WriteFile(
            name, std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()));
    }
    // Leaving out the last picture gives the element that must fail. It has no child elements, so
    // the templates can come from the pictures alone.
    std::string Pictures(bool withBlackReleased)
    {
        std::string attributes = "white-pressed=\"" + WritePicture("wp.png", 40, 100) +
                                 "\" white-released=\"" + WritePicture("wr.png", 40, 100) +
                                 "\" black-pressed=\"" + WritePicture("bp.png", 24, 60) +
                                 "\" white-margin=\"2\"";
        if (withBlackReleased)
            attributes += " black-released=\"" + WritePicture("br.png", 24, 60) + "\"";
        return R"(<soft-keyboard title="K" x="0" y="0" w="700" h="100" param="10" first-midi-note="48" nb-keys="25" )" +
               attributes + "/>";
    }

    ::Velmara::Testing::TempFolder folder;
};

TEST_F(SoftKeyboardWithImagesTest, TheTemplatesTakeTheRowsWidthAndThePicturesProportions)
{
    AddParameters(kFirstSoftParam, 25);
    auto& keyboard = BuildOne<SoftKeyboardWithImages>(Pictures(true));
    // 700 / 15 white keys less the margin; the black picture scaled alike.
    EXPECT_EQ(keyboard.FindOwnedChild("K White Key Template")->getWidth(), 44);
    // Width 24 * 44 / 40 = 26 in whole pixels, height 100 * 60 / 100 = 60.
    EXPECT_EQ(keyboard.FindOwnedChild("K Black Key Template")->getBounds(),
              juce::Rectangle<int>(0, 0, 26, 60));
    // The keys must take over the template's computed width, not the picture's 24.
    EXPECT_EQ(keyboard.GetKey(1)->getWidth(), 26);
    Press(keyboard, 0, 100.0f);
    EXPECT_THAT(model.Writes(kFirstSoftParam), ElementsAre(1.0f));
}

TEST_F(SoftKeyboardWithImagesTest, EveryPictureIsRequired)
{
    AddParameters(kFirstSoftParam, 25);
    // Three of the four pictures are given, so the error has to name the one that is absent.
    EXPECT_FALSE(BuildElements(Pictures(false)));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Attribute (black-released) required not defined"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
