#include "jucevelmaralib/src/PresetWidgets/EditableButtonModel.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(ShortenLabel, KeepsTheHeadAndTheLastFourCharactersAroundAnEllipsis)
{
    struct Case {
        const char* what;
        const char* text;
        int limit;
        const char* shown;
    };
    const Case cases[] = {
        {"sixteen characters, limit 10", "ABCDEFGHIJKLMNOP", 10, "ABCDEF...MNOP"},
        {"no limit", "ABCDEFGHIJKLMNOP", 0, "ABCDEFGHIJKLMNOP"},
        {"exactly at the limit", "ABCDEFGHIJ", 10, "ABCDEFGHIJ"},
        {"one over the limit", "ABCDEFGHIJK", 10, "ABCDEF...HIJK"},
        {"characters, not bytes",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "abcdef",
         8, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9...cdef"},
        {"a limit without room for a head", "ABCDEFGH", 3, "ABC"},
        {"empty", "", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenLabel(c.text, c.limit), c.shown) << c.what;
}

TEST(LayOutEditableButton, PlacesTheIconsInTheMarginOfTheAutomaticIconSize)
{
    const EditableButtonLayout layout = LayOutEditableButton({.width = 100, .height = 20});
    EXPECT_EQ(layout.iconSize, 15);
    EXPECT_EQ(layout.margin, 2);
    EXPECT_EQ(layout.deleteButton, (ButtonBox{80, 3, 15, 15}));
    EXPECT_EQ(layout.secondTrailingIcon, (ButtonBox{63, 2, 15, 15}));
    EXPECT_EQ(layout.wideElement, (ButtonBox{32, 2, 30, 15}));
    EXPECT_FALSE(layout.textLeft);
}

TEST(LayOutEditableButton, AnAutomaticLeadingIconMovesTheLabelAndAPlacedOneDoesNot)
{
    const EditableButtonLayout automatic =
        LayOutEditableButton({.width = 100, .height = 20, .hasLeadingIcon = true});
    EXPECT_EQ(automatic.leadingIcon, (ButtonBox{1, 2, 15, 15}));
    EXPECT_EQ(automatic.textLeft, 17);
    const EditableButtonLayout placed =
        LayOutEditableButton({.width = 100, .height = 20, .leadingIconX = 6, .hasLeadingIcon = true});
    EXPECT_EQ(placed.leadingIcon.x, 6);
    EXPECT_FALSE(placed.textLeft);
}

TEST(LayOutEditableButton, AnIconTallerThanTheButtonLeavesNoNegativeMargin)
{
    const EditableButtonLayout layout = LayOutEditableButton({.width = 100, .height = 20, .iconSize = 30});
    EXPECT_EQ(layout.margin, 0);
    EXPECT_EQ(layout.deleteButton, (ButtonBox{64, 1, 30, 30}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
