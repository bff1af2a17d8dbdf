/*
 * Builds Keyboard components from XML text and a temporary folder of generated key pictures, then
 * drives them with mouse events and parameter changes. WriteRow makes the pictures, Element the
 * XML, and BuildKeyboard joins them with one parameter per note. Results are read back from the
 * model, whose Writes lists hold the values sent to each parameter in order. Notes map to
 * parameters by their distance from the first note, so with first note 48, note 50 belongs to
 * parameter 22.
 */
#include "jucevelmaralib/src/widgets/Keyboard/Keyboard.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardKey.h"
#include "jucevelmaralib/src/widgets/Keyboard/testing/KeyboardTestSupport.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Element and the literal elements in BuildErrors spell this number out as param="20", so all of
// them have to change together.
constexpr int kFirstKeyParam = 20;

class KeyboardTest : public Testing::KeyboardsTest {
protected:
    // Drops any image manager left from before, so that no picture loaded by an earlier test can
    // be reused here.
    KeyboardTest() { VelmaraImageManager::DestroyInstance(); }
    ~KeyboardTest() override
    {
        // The components go before the image manager whose pictures they show. The folder is a
        // member, so it still exists while this body runs.
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }

    void WritePicture(const std::string& name, int width, int height)
    {
        juce::Image image(juce::Image::ARGB, width, height, true);
        image.clear(image.getBounds(), juce::Colours::white);
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        // The size is passed explicitly because PNG data contains zero bytes, at which a plain C
        // string would end.
        folder.WriteFile(name, std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()));
    }
    // Notes first .. first + count - 1, 12 pixels apart from x 100; up pictures 10 wide, down ones 11.
    void WriteRow(int first, int count)
    {
        for (int note = first; note < first + count; ++note) {
            // For first 48, note 50 gives "key_up_50_bounds_124.png" and
            // "key_down_50_bounds_124_0.png". The one pixel of extra width lets a test tell from a
            // key's width which picture it shows.
            const std::string bounds = "_" + std::to_string(note) + "_bounds_" +
                                       std::to_string(100 + 12 * (note - first));
            WritePicture("key_up" + bounds + ".png", 10, 50);
            WritePicture("key_down" + bounds + "_0.png", 11, 50);
        }
    }
    std::string Element(int first, int count, const std::string& attributes = {}) const
    {
        return R"(<keyboard title="K" x="0" y="0" w="300" h="50" param="20" img-path=")" +
               folder.Path().string() + "\" midi-first=\"" + std::to_string(first) + "\" nb-keys=\"" +
               std::to_string(count) + "\" " + attributes + "/>";
    }
    Keyboard& BuildKeyboard(int first, int count)
    {
        // Pictures and parameters have to be there before the build, which refuses a folder that
        // does not match the key count.
        WriteRow(first, count);
        AddParameters(kFirstKeyParam, count);
        return BuildOne<Keyboard>(Element(first, count));
    }
    // Only the height varies between presses, since it decides the velocity. The release uses a
    // fixed spot because it is expected to write 0 wherever it happens.
    static void Press(KeyboardKey& key, float y) { key.mouseDown(Testing::MouseAt(key, 5.0f, y)); }
    static void Release(KeyboardKey& key) { key.mouseUp(Testing::MouseAt(key, 5.0f, 5.0f)); }

    ::Velmara::Testing::TempFolder folder;
};

TEST_F(KeyboardTest, EveryNoteOfTheFolderGetsAKeyOnConsecutiveParameters)
{
    // A picture for note 60, just past the range 48 to 59, which must neither get a key nor make
    // the build fail.
    WritePicture("key_up_60_bounds_300.png", 10, 50);
    Keyboard& keyboard = BuildKeyboard(48, 12);
    for (int note = 48; note < 60; ++note) {
        KeyboardKey* key = keyboard.GetKey(note);
        ASSERT_NE(key, nullptr) << note;
        EXPECT_EQ(key->getName().toStdString(), "K_" + std::to_string(note));
        EXPECT_EQ(key->GetParamIdFromIdx(0), kFirstKeyParam + note - 48);
        // The leftmost picture starts at 0.
        EXPECT_EQ(key->getBounds(), juce::Rectangle<int>(12 * (note - 48), 0, 10, 50)) << note;
    }
    EXPECT_EQ(keyboard.GetKey(60), nullptr);
}

TEST_F(KeyboardTest, ALaterLayoutRefreshCreatesTheKeysAgainInPlaceOfTheFirst)
{
    WritePicture("key_up_60_bounds_300.png", 10, 50);
    Keyboard& keyboard = BuildKeyboard(48, 12);
    // At least 12, not exactly 12, as the keyboard may own children other than its keys.
    const int children = keyboard.getNumChildComponents();
    ASSERT_GE(children, 12);
    keyboard.OnLayoutRefresh();
    // An unchanged count shows that the old keys were removed and not left beneath the new ones.
    EXPECT_EQ(keyboard.getNumChildComponents(), children);
    // Fetched only after the refresh, since a reference taken earlier would point to a key that
    // has been replaced.
    KeyboardKey& key = *keyboard.GetKey(50);
    EXPECT_EQ(key.getBounds(), juce::Rectangle<int>(24, 0, 10, 50));
    Press(key, 50.0f);
    Release(key);
    EXPECT_THAT(model.Writes(kFirstKeyParam + 2), ElementsAre(1.0f, 0.0f)) << "the new key listens";
}

TEST_F(KeyboardTest, APressWritesTheVelocityOfItsHeightAndTheReleaseZero)
{
    struct Case {
        int note;
        float y;
        float value;
    };
    // Velocity is the pressed share of the key's playing height times 127, cut to a whole number
    // and at least 1. On note 48, 25 of 50 pixels give 63.5, so 63, and the very top gives 1. On
    // the sharp, note 49, the expected values reach full velocity at 25 pixels already, so 10
    // pixels give 50.8, so 50.
    const Case cases[] = {{48, 0.0f, 1.0f / 127.0f},
                          {48, 50.0f, 1.0f},
                          {48, 25.0f, 63.0f / 127.0f},
                          {49, 25.0f, 1.0f},
                          {49, 10.0f, 50.0f / 127.0f}};
    Keyboard& keyboard = BuildKeyboard(48, 3);
    for (const Case& c : cases) {
        const int id = kFirstKeyParam + c.note - 48;
        // Note 48 and note 49 occur in several cases, so the writes of the case before are removed
        // first.
        model.Writes(id).clear();
        Press(*keyboard.GetKey(c.note), c.y);
        Release(*keyboard.GetKey(c.note));
        EXPECT_THAT(model.Writes(id), ElementsAre(c.value, 0.0f)) << c.note << " at " << c.y;
        // A count of 0 means that every change gesture begun by the press has also been ended.
        EXPECT_EQ(model.parameters[id].openGestures, 0);
    }
}

TEST_F(KeyboardTest, AKeySetFromOutsideTakesItsDownPictureAndGeometry)
{
    Keyboard& keyboard = BuildKeyboard(48, 3);
    KeyboardKey& key = *keyboard.GetKey(50);
    // A value as low as 0.2 already counts as pressed. The width goes to 11, that of the down
    // picture, and back to 10 with the value 0.
    model.Set(kFirstKeyParam + 2, 0.2f);
    EXPECT_TRUE(key.GetToggleState());
    EXPECT_EQ(key.getWidth(), 11);
    model.Set(kFirstKeyParam + 2, 0.0f);
    EXPECT_FALSE(key.GetToggleState());
    EXPECT_EQ(key.getWidth(), 10);
}

TEST_F(KeyboardTest, ADragMovesTheNoteAndTheReleaseEndsTheNoteItSounds)
{
    Keyboard& keyboard = BuildKeyboard(48, 3);
    KeyboardKey& c = *keyboard.GetKey(48);
    Press(c, 25.0f);
    // The drag is reported for key 48, where the press began, with x 30 measured from that key.
    // Key 48 starts at 0 and key 50 covers 24 to 34, so the pointer is over note 50. Height 40 of
    // 50 gives 101.6, so velocity 101.
    keyboard.MouseDragged(&c, Testing::MouseAt(c, 30.0f, 40.0f, 5.0f, 25.0f));
    // Gestures are looked up by the note of the key first pressed, and the answer is the note
    // sounding now.
    EXPECT_EQ(keyboard.GetGestureNote(48), 50);
    // The release arrives at key 48 but has to end note 50. Note 48 got its 0 when the drag left
    // it, and note 49 was jumped over, so it has no writes at all.
    Release(c);
    EXPECT_THAT(model.Writes(kFirstKeyParam), ElementsAre(63.0f / 127.0f, 0.0f));
    EXPECT_THAT(model.Writes(kFirstKeyParam + 2), ElementsAre(101.0f / 127.0f, 0.0f));
    EXPECT_TRUE(model.Writes(kFirstKeyParam + 1).empty());
    EXPECT_EQ(keyboard.GetGestureNote(48), -1);
}

TEST_F(KeyboardTest, SplitPicturesGiveEachKeyABottomPartOnTheSameParameter)
{
    // Two notes, two states and two parts make eight files, such as
    // "key_up_49_bounds_12_0_top.png". BuildKeyboard is not used here because it would add
    // undivided pictures for the same notes.
    for (int note = 48; note < 50; ++note)
        for (const char* state : {"up", "down"})
            for (const char* part : {"top", "bottom"})
                WritePicture(std::string("key_") + state + "_" + std::to_string(note) + "_bounds_" +
                                 std::to_string(12 * (note - 48)) + "_0_" + part + ".png",
                             10, 50);
    AddParameters(kFirstKeyParam, 2);
    auto& keyboard = BuildOne<Keyboard>(Element(48, 2));
    KeyboardKey* bottom = keyboard.GetBottomKey(49);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->getName().toStdString(), "K_49_Bottom");
    EXPECT_EQ(bottom->GetParamIdFromIdx(0), kFirstKeyParam + 1);
    // A press on the bottom part is filed under the note itself, so GetGestureNote(49) finds it
    // just as it would for the top part.
    Press(*bottom, 50.0f);
    EXPECT_EQ(keyboard.GetGestureNote(49), 49);
    Release(*bottom);
    EXPECT_EQ(keyboard.GetGestureNote(49), -1);
    EXPECT_THAT(model.Writes(kFirstKeyParam + 1), ElementsAre(1.0f, 0.0f));
    // GetKey returns the other part of the key, which must not stay down after the bottom part is
    // released.
    EXPECT_FALSE(keyboard.GetKey(49)->GetToggleState());
}

TEST_F(KeyboardTest, ANoteOffTheKeyboardIsOnlyLogged)
{
    Keyboard& keyboard = BuildKeyboard(48, 3);
    // The keyboard holds notes 48 to 50, so note 70 has no key. Neither call may open a gesture or
    // write to a neighbouring parameter.
    keyboard.NoteOnMouse(70, 100, 70);
    keyboard.NoteOffMouse(70);
    EXPECT_EQ(keyboard.GetGestureNote(70), -1);
    for (int id = kFirstKeyParam; id < kFirstKeyParam + 3; ++id)
        EXPECT_TRUE(model.Writes(id).empty());
}

TEST_F(KeyboardTest, BuildErrors)
{
    WriteRow(48, 2);
    AddParameters(kFirstKeyParam, 3);
    // Adds parameter 20 again, now with 4 as a second argument, which the second case expects to
    // be refused as discrete.
    model.Add(kFirstKeyParam, 4);
    struct Case {
        std::string element;
        std::string message;
    };
    // The first case asks for three keys where WriteRow made pictures for two notes. The message
    // counts notes, not the four files, and comes before the complaint about the parameter. The
    // last two cases are written out because Element always names the existing folder.
    const Case cases[] = {
        {Element(48, 3), "Nb keys in xml (3) is different of nb resources files (2)"},
        {Element(48, 2), "Do not use a discrete parameter for Keyboard keys"},
        {R"(<keyboard title="K" x="0" y="0" w="300" h="50" param="20" img-path="no/such/folder" midi-first="48" nb-keys="2"/>)",
         "Keyboard picture folder not found : no/such/folder"},
        {R"(<keyboard title="K" x="0" y="0" w="300" h="50" param="20" midi-first="48" nb-keys="2"/>)",
         "Attribute (img-path) required not defined"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(BuildElements(c.element)) << c.element;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
