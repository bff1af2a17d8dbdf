// The step roll of the keyboards and piano rolls page under the X server's pointer and keyboard: a
// click on a note makes it the edited one, and Delete typed on the keyboard erases it.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryStepRollKeysTest : public GalleryPointerTest {
protected:
    GalleryStepRollKeysTest() : GalleryPointerTest("Keyboards and piano rolls") {}
    // The length stored in a cell of the 4 x 32 roll's state block.
    float StoredLength(int row, int step)
    {
        const std::vector<std::uint8_t>& block = Host().GetData(Host().FindId("Step Roll State").value());
        const std::size_t at = static_cast<std::size_t>(row * 32 + step) * 4;
        float value = -1.0f;
        if (block.size() >= at + 4)
            std::memcpy(&value, block.data() + at, 4);
        return value;
    }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

TEST_F(GalleryStepRollKeysTest, DeleteErasesTheClickedNote)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    juce::Component& roll = PageComponent("Step Roll");
    ASSERT_EQ(StoredLength(1, 8), 2.0f) << "the page's note of two steps in row 1";
    // Steps of 20 pixels, rows of 40: the note's body, below the row's top quarter.
    PointerTo(roll, {8 * 20 + 10, 40 + 25});
    ClickPointer();
    ASSERT_TRUE(RunUntil([&] { return mView->getPeer()->isFocused() && roll.hasKeyboardFocus(false); }))
        << "the click gives the roll the keyboard focus";
    EXPECT_EQ(StoredLength(1, 8), 2.0f) << "a click on a note keeps it";

    mKeyboard.TypeChord({"Delete"});
    EXPECT_TRUE(RunUntil([&] { return StoredLength(1, 8) == 0.0f; })) << StoredLength(1, 8);
    EXPECT_EQ(StoredLength(0, 0), 4.0f) << "the other notes stay";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
