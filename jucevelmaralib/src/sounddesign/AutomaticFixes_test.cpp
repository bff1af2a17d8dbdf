/*
 * Runs the automatic fixes on issues built in memory and compares the corrected preset fields and
 * paths. A table of cases drives one parameterised test, where each case damages a valid preset,
 * names the issue code and states the expected result, field and path. Two further tests cover
 * fixes applied in a row to one preset and the handing on of a fixed preset to pending issues.
 */
#include "jucevelmaralib/src/sounddesign/AutomaticFixes.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

// One row of the table: before spoils the preset, field picks the value to compare with expected,
// and fixed is the result the call must return. The path default suits rows whose fix leaves name
// and bank as they were.
struct FixCase {
    const char* what;
    int code;
    std::function<void(PresetDataId&)> before;
    bool fixed;
    std::function<std::string(const PresetDataId&)> field;
    std::string expected;
    std::string path = "root/Factory/Bank/Name";
};

// This and the three functions below serve as the field member of the table's rows.
std::string Name(const PresetDataId& id)
{
    return id.name;
}
std::string Bank(const PresetDataId& id)
{
    return id.bank;
}
std::string Comment(const PresetDataId& id)
{
    return id.comment;
}
std::string Type(const PresetDataId& id)
{
    return id.type;
}

class AutomaticFixTest : public ::testing::TestWithParam<FixCase> {};

TEST_P(AutomaticFixTest, CorrectsTheCopyOfItsCode)
{
    const FixCase& c = GetParam();
    ValidationIssue issue{.path = "root/Factory/Bank/Name", .sourcePath = "src", .code = c.code};
    // The starting type "Pad" is what the rows with an empty or unlisted subtype expect to find
    // unchanged.
    issue.preset.id = PresetDataId("Bank", "Name", "Pad", "Designer");
    c.before(issue.preset.id);
    // Built after the damage, so the path contains the spoiled name or bank that the fix has to
    // find and replace.
    issue.path = "root/Factory/" + issue.preset.id.bank + "/" + issue.preset.id.name;
    // This code needs a path under User, or there would be no folder to turn into Factory.
    if (c.code == IssueCode::kNotFactory)
        issue.path = "root/User/Bank/Name";
    EXPECT_EQ(ApplyAutomaticFix(issue), c.fixed) << c.what;
    EXPECT_EQ(c.field(issue.preset.id), c.expected) << c.what;
    EXPECT_EQ(issue.path, c.path) << c.what;
    // The source path must survive each fix, since FollowFixedIssue matches pending issues by it.
    EXPECT_EQ(issue.sourcePath, "src") << c.what;
}

// The second value of a row is the issue code. Rows with false differ in what they leave behind:
// the bracketed name is corrected although it fails, whereas the comment "(dark)", the macro range
// and the unlisted subtype stay as they were. In "warm  pad 2nd" the double space shrinks to one
// and "2nd" keeps its form because it starts with a digit.
INSTANTIATE_TEST_SUITE_P(
    Codes, AutomaticFixTest,
    ::testing::Values(FixCase{"comment start", 0, [](PresetDataId& id) { id.comment = "bright."; }, true,
                              Comment, "Bright."},
                      FixCase{"comment starting with a bracket", 0,
                              [](PresetDataId& id) { id.comment = "(dark)"; }, false, Comment, "(dark)"},
                      FixCase{"comment end", 1, [](PresetDataId& id) { id.comment = "Warm  "; }, true,
                              Comment, "Warm."},
                      FixCase{"opening bracket space", 2, [](PresetDataId& id) { id.name = "Pad ( Live)"; },
                              true, Name, "Pad (Live)", "root/Factory/Bank/Pad (Live)"},
                      FixCase{"closing bracket space", 3, [](PresetDataId& id) { id.name = "Pad (Live )"; },
                              true, Name, "Pad (Live)", "root/Factory/Bank/Pad (Live)"},
                      FixCase{"name underscores", 4, [](PresetDataId& id) { id.name = "MY_PAD"; }, true, Name,
                              "MY PAD", "root/Factory/Bank/MY PAD"},
                      FixCase{"lower-case words", 5, [](PresetDataId& id) { id.name = "warm  pad 2nd"; },
                              true, Name, "Warm Pad 2nd", "root/Factory/Bank/Warm Pad 2nd"},
                      FixCase{"a bracketed word is corrected but still fails", 5,
                              [](PresetDataId& id) { id.name = "pad (live)"; }, false, Name, "Pad (Live)",
                              "root/Factory/Bank/Pad (Live)"},
                      FixCase{"bank underscores", 6, [](PresetDataId& id) { id.bank = "My_Bank_"; }, true,
                              Bank, "My Bank", "root/Factory/My Bank/Name"},
                      FixCase{"bank words", 18, [](PresetDataId& id) { id.bank = "my bank"; }, true, Bank,
                              "My Bank", "root/Factory/My Bank/Name"},
                      FixCase{"user preset made factory", 8, [](PresetDataId&) {}, true, Name, "Name",
                              "root/Factory/Bank/Name"},
                      FixCase{"macro ranges are never fixed", 12, [](PresetDataId&) {}, false, Name, "Name"},
                      FixCase{"a listed subtype takes its type", 11,
                              [](PresetDataId& id) {
                                  // A type that does not fit the subtype, so that "Bass" can only
                                  // come from looking up "Sub Bass".
                                  id.type = "Keys";
                                  id.subtype = "Sub Bass";
                              },
                              true, Type, "Bass"},
                      FixCase{"an empty subtype gives no type", 11, [](PresetDataId& id) { id.subtype = ""; },
                              false, Type, "Pad"},
                      FixCase{"an unlisted subtype gives no type", 11,
                              [](PresetDataId& id) { id.subtype = "Nothing Like It"; }, false, Type, "Pad"},
                      FixCase{"an empty name fails at once", 4, [](PresetDataId& id) { id.name = ""; }, false,
                              Name, "", "root/Factory/Bank/"},
                      FixCase{"a code without a fix passes", 44, [](PresetDataId&) {}, true, Name, "Name"}));

// One issue passes through three codes in turn, so each fix works on what the previous one left.
TEST(AutomaticFixes, FavouritesReservedStateAndHardwareMappingsAreCleared)
{
    ValidationIssue issue;
    issue.preset.id = PresetDataId("Bank", "Name", "Pad", "Designer");
    issue.preset.id.isFavorite = true;
    // The reserved marker stands in the middle of the key, so the removal cannot depend on the key
    // starting with it.
    issue.preset.stringValues["A__STATE__RESERVED__B"] = "x";
    issue.preset.parameters["_Slot1_HardwareMappingChanged"] = 1.0f;
    for (const int code :
         {IssueCode::kFavorite, IssueCode::kReservedStateParameter, IssueCode::kHardwareMappingChanged}) {
        issue.code = code;
        EXPECT_TRUE(ApplyAutomaticFix(issue)) << code;
    }
    EXPECT_FALSE(issue.preset.id.isFavorite);
    // The maps held one entry each, so being empty shows that this entry was removed.
    EXPECT_TRUE(issue.preset.stringValues.empty());
    EXPECT_TRUE(issue.preset.parameters.empty());
}

TEST(AutomaticFixes, TheIssuesStillToFixFollowTheFixedPreset)
{
    // Path and source path differ, as they do after a fix that renames; only the source path links
    // this issue to the pending ones.
    ValidationIssue fixed{.path = "new", .sourcePath = "old"};
    fixed.preset.id.name = "Fixed";
    std::vector<ValidationIssue> pending{{.path = "old", .sourcePath = "old"},
                                         {.path = "other", .sourcePath = "other"}};
    FollowFixedIssue(fixed, pending);
    // Path, source path and name are joined into one string: both paths must now be "new",
    // followed by the fixed name.
    EXPECT_EQ(pending[0].path + pending[0].sourcePath + pending[0].preset.id.name, "newnewFixed");
    // An issue from another source file keeps both of its paths.
    EXPECT_EQ(pending[1].path + pending[1].sourcePath, "otherother");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
