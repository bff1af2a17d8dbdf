/*
 * Tests the picture keyboard on three notes, C, C sharp and D, with pictures written to a
 * temporary folder for each test. The fixture adds parameters, builds the keyboard from XML and
 * lets the tests act through the model or through mouse events on the keys. Results are read from
 * key bounds, picture positions and the values written to the model.
 */
#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboard.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboardKey.h"
#include "jucevelmaralib/src/widgets/Keyboard/testing/KeyboardTestSupport.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes 60, 61 and 62 use the parameters 40, 41 and 42; the XML in BuildKeyboard repeats the 40 as
// text.
constexpr int kFirstEightParam = 40;

// C, C# and D: white pictures 20 x 100, the black one 12 x 100 opaque over its top 60 rows.
class EightPositionsKeyboardTest : public Testing::KeyboardsTest {
protected:
    EightPositionsKeyboardTest()
    {
        // Starts each test with a new image manager, so that none carries over from a test with
        // other files.
        VelmaraImageManager::DestroyInstance();
        folder.WriteFile("info.txt", "keys");
        // White keys need all eight positions, as their own state and two left neighbours give 2 x
        // 2 x 2 pictures. The black key below has two, released and pressed.
        for (int position = 1; position <= 8; ++position) {
            WritePicture("key_60/pos_" + std::to_string(position) + "_x_0.png", 20, 100, 100);
            WritePicture("key_62/pos_" + std::to_string(position) + "_x_20.png", 20, 100, 100);
        }
        // The one lower picture, so note 60 alone gets a lower key.
        WritePicture("key_60/lower_pos_1_x_0.png", 20, 100, 100);
        WritePicture("key_61/pos_1_x_14.png", 12, 100, 60);
        WritePicture("key_61/pos_2_x_14.png", 12, 100, 60);
    }
    ~EightPositionsKeyboardTest() override
    {
        // The components go first, while the image manager they load from still exists.
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }
    // The image starts fully transparent and its top rows are filled, so opaqueRows sets where a
    // black key's visible part ends.
    void WritePicture(const std::string& name, int width, int height, int opaqueRows)
    {
        juce::Image image(juce::Image::ARGB, width, height, true);
        image.clear({0, 0, width, opaqueRows}, juce::Colours::white);
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        folder.WriteFile(name, std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()));
    }
    // Fresh parameters: the views of an earlier build are gone.
    EightPositionsKeyboard& BuildKeyboard(const std::string& attributes = {})
    {
        // The parameters must exist before the build, because a key looks up its controller in its
        // constructor.
        AddParameters(kFirstEightParam, 3);
        return BuildOne<EightPositionsKeyboard>(
            R"(<eight-positions-keyboard title="K" x="0" y="0" w="80" h="100" param="40" img-path=")" +
            folder.Path().string() + R"(" midi-first="60" nb-keys="3" )" + attributes + "/>");
    }

    ::Velmara::Testing::TempFolder folder;
};

TEST_F(EightPositionsKeyboardTest, EveryNoteGetsAnUpperKeyAndWhiteOnesWithALowerPictureALowerKey)
{
    EightPositionsKeyboard& keyboard = BuildKeyboard();
    for (int note = 60; note <= 62; ++note) {
        ASSERT_NE(keyboard.GetUpperKey(note), nullptr) << note;
        EXPECT_EQ(keyboard.GetUpperKey(note)->getName().toStdString(),
                  "K_" + std::to_string(note) + "_Upper");
        EXPECT_EQ(keyboard.GetUpperKey(note)->GetParamIdFromIdx(0), kFirstEightParam + note - 60);
    }
    EXPECT_NE(keyboard.GetLowerKey(60), nullptr);
    EXPECT_EQ(keyboard.GetLowerKey(61), nullptr);
    EXPECT_EQ(keyboard.GetLowerKey(62), nullptr);
    // The furthest right edge is 20 + 20 = 40 picture pixels, and 80 / 40 is 2.
    EXPECT_FLOAT_EQ(keyboard.GetFitFactor(), 2.0f);
    // Still in picture pixels: the factor of 2 is in the container's transform, not in the key's
    // bounds.
    EXPECT_EQ(keyboard.GetUpperKey(62)->getBounds(), juce::Rectangle<int>(20, 0, 20, 100));
}

TEST_F(EightPositionsKeyboardTest, ALaterLayoutRefreshCreatesTheKeysAgainInPlaceOfTheFirst)
{
    EightPositionsKeyboard& keyboard = BuildKeyboard();
    const juce::Component& container = *keyboard.GetUpperKey(60)->getParentComponent();
    // The count is taken before the refresh; keys left over from the first build would raise it
    // afterwards.
    const int keys = container.getNumChildComponents();
    keyboard.OnLayoutRefresh();
    ASSERT_NE(keyboard.GetUpperKey(62), nullptr);
    EXPECT_EQ(keyboard.GetUpperKey(62)->getParentComponent()->getNumChildComponents(), keys);
    EXPECT_EQ(keyboard.GetUpperKey(62)->getBounds(), juce::Rectangle<int>(20, 0, 20, 100));
    // Fetched after the refresh, since the earlier keys are deleted by it.
    EightPositionsKeyboardKey& sharp = *keyboard.GetUpperKey(61);
    sharp.mouseDown(Testing::MouseAt(sharp, 5.0f, 60.0f));
    sharp.mouseUp(Testing::MouseAt(sharp, 5.0f, 60.0f));
    // One write for the press and one for the release; a key without the keyboard as listener
    // would write nothing.
    EXPECT_EQ(model.Writes(kFirstEightParam + 1).size(), 2u) << "the new key listens";
}

// The position adds up 1 for the key itself, 2 for the black left neighbour and 4 for the white
// one: C sharp alone gives D 2, D itself makes it 3, C makes it 7, and letting go of C sharp
// leaves 5.
TEST_F(EightPositionsKeyboardTest, AKeyShowsItsLeftNeighboursState)
{
    EightPositionsKeyboard& keyboard = BuildKeyboard();
    EightPositionsKeyboardKey& d = *keyboard.GetUpperKey(62);
    model.Set(kFirstEightParam + 1, 0.5f);
    EXPECT_EQ(d.GetPosition(), 2);
    model.Set(kFirstEightParam + 2, 0.5f);
    EXPECT_EQ(d.GetPosition(), 3);
    model.Set(kFirstEightParam, 0.5f);
    EXPECT_EQ(d.GetPosition(), 7);
    EXPECT_EQ(keyboard.GetUpperKey(61)->GetPosition(), 1) << "black keys take no neighbour";
    model.Set(kFirstEightParam + 1, 0.0f);
    EXPECT_EQ(d.GetPosition(), 5);
}

TEST_F(EightPositionsKeyboardTest, BlackKeyVelocitiesScaleToTheBlackPart)
{
    // The first pass measures the ratio from the picture, 60 opaque rows of 100; the second takes
    // it from the attribute, 60 of the height 100. Both must give 0.6.
    for (const char* attributes : {"", R"(black-key-height="60")"}) {
        SCOPED_TRACE(attributes);
        EightPositionsKeyboard& keyboard = BuildKeyboard(attributes);
        EightPositionsKeyboardKey& sharp = *keyboard.GetUpperKey(61);
        for (const float y : {30.0f, 60.0f}) {
            sharp.mouseDown(Testing::MouseAt(sharp, 5.0f, y));
            sharp.mouseUp(Testing::MouseAt(sharp, 5.0f, y));
        }
        // At y 30 the press is 0.3 / 0.6 = 0.5 of 127, cut to 63; at y 60 it is the full 127. Each
        // press is followed by the release's 0.
        EXPECT_THAT(model.Writes(kFirstEightParam + 1), ElementsAre(63.0f / 127.0f, 0.0f, 1.0f, 0.0f));
        EXPECT_FLOAT_EQ(keyboard.GetBlackKeyRatio(), 0.6f);
    }
}

TEST_F(EightPositionsKeyboardTest, AFolderWithoutInfoFails)
{
    std::filesystem::remove(folder.Path() / "info.txt");
    // The constructor's exception arrives here as a failed build, with its text kept as the
    // builder's last error.
    EXPECT_FALSE(BuildElements(
        R"(<eight-positions-keyboard title="K" x="0" y="0" w="80" h="100" param="40" img-path=")" +
        folder.Path().string() + R"(" midi-first="60" nb-keys="3"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("EightPositionsKeyboard picture folder has no info.txt"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
