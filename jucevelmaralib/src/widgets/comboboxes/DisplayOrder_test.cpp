/*
 * Checks the parsing of display-order texts and the index mapping directly, without building a
 * combobox. Errors are compared by message, since the different failures share the type
 * CException. The mapping tests call Reset first and then look at both directions and the two
 * counts.
 */
#include "jucevelmaralib/src/widgets/comboboxes/DisplayOrder.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Turns a missing exception into the text "no error", so the comparison fails with a readable
// result. Exceptions of other types pass through to the test framework.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CException& e) {
        return e.what();
    }
    return "no error";
}

TEST(ParseDisplayOrder, ExpandsRangesInPlace)
{
    struct Case {
        const char* text;
        int count;
        std::vector<int> expected;
    };
    // "3_3" shows that repeated indices are accepted at this stage, and "1-1" that a range may
    // hold a single value.
    for (const Case& c : {Case{"7_0-2_5", 8, {7, 0, 1, 2, 5}}, Case{"0-3", 4, {0, 1, 2, 3}},
                          Case{"2_0", 4, {2, 0}}, Case{"3_3", 4, {3, 3}}, Case{"1-1", 2, {1}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(ParseDisplayOrder(c.text, c.count, "C", "here"), ElementsAreArray(c.expected));
    }
}

TEST(ParseDisplayOrder, RefusesMalformedTexts)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // With 4 values "0-4" is one entry too many. The huge range must fail in the same way without
    // being expanded in full. "01-3" and "3-1" get the shorter message because the range itself is
    // refused.
    for (const Case& c :
         {Case{"0-4", "display-order 0-4 attribute on component C not well formed (idxVstX_idxVstY_...)"},
          Case{"0-2000000000", "not well formed (idxVstX_idxVstY_...)"},
          Case{"0_1_2_3_0", "not well formed (idxVstX_idxVstY_...)"},
          Case{"01-3", "display-order 01-3 attribute on component C not well formed"},
          Case{"3-1", "display-order 3-1 attribute on component C not well formed"},
          Case{"x", "invalid stoi argument"}, Case{"99999999999", "stoi argument out of range"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(ErrorOf([&] { ParseDisplayOrder(c.text, 4, "C", "here"); }), HasSubstr(c.error));
    }
}

TEST(DisplayMapping, OrderHidesTheUnlistedValuesAndTheLaterPositionWins)
{
    DisplayMapping mapping;
    mapping.Reset(4);
    mapping.SetOrder({3, 3}, "C");
    // Parameter 3 sits at positions 0 and 1, and the way back gives 1.
    EXPECT_THAT(mapping.paramToDisplay, ElementsAre(-1, -1, -1, 1));
    EXPECT_THAT(mapping.displayToParam, ElementsAre(3, 3, -1, -1));
    EXPECT_EQ(mapping.menuItems, 2);
    // 4 equals the count and is thus the first index that is out of range.
    EXPECT_THAT(ErrorOf([&] { mapping.SetOrder({4}, "C"); }),
                HasSubstr("display-order attribute on component C out of order for indexParam 4"));
}

TEST(DisplayMapping, SubMenusTakeTheFreePositionsAndRefuseValuesTheParameterHasNot)
{
    DisplayMapping mapping;
    mapping.Reset(4);
    mapping.SetOrder({0, 1}, "C");
    // The order uses positions 0 and 1, so 3 and 2 go to positions 2 and 3, in the order they are
    // listed.
    EXPECT_THAT(mapping.AddSubMenu({3, 2}, "3_2", "C"), ElementsAre(2, 3));
    EXPECT_EQ(mapping.displayEntries, 4);
    EXPECT_EQ(mapping.menuItems, 2);
    EXPECT_THAT(mapping.displayToParam, ElementsAre(0, 1, 3, 2));

    // Leaves positions 1 to 3 free, so the error can only come from the index 7.
    mapping.SetOrder({0}, "C");
    EXPECT_THAT(ErrorOf([&] { mapping.AddSubMenu({7}, "7", "C"); }),
                HasSubstr("display-order 7 attribute on component C out of order for indexParam 7"));
    // The identity fills all four positions; the valid index 1 is refused for lack of room and the
    // message names position 4.
    mapping.Reset(4);
    EXPECT_THAT(ErrorOf([&] { mapping.AddSubMenu({1}, "1", "C"); }),
                HasSubstr("display-order 1 attribute on component C out of order for indexParam 4"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
