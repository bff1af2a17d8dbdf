/*
 * Checks Extract and Replace separately, without a dictionary, using tables of inputs and expected
 * results. Both tables include plain text, stray closing braces and malformed pairs.
 */
#include "localization/src/DynamicFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Velmara;

TEST(DynamicFieldsTest, ExtractNumbersTheFields)
{
    struct Case {
        const char* text;
        const char* numberedKey;
        std::vector<std::string> fields;
    } cases[] = {
        {"Hello {Anna}, {3} new", "Hello {1}, {2} new", {"Anna", "3"}},
        {"no fields", "no fields", {}},
        {"{}", "{1}", {""}},
        {"a } b {x}", "a } b {1}", {"x"}},
        {"{a}} and {b}", "{1}} and {2}", {"a", "b"}},
        // Malformed keys come back unchanged; fields read before the fault stay.
        {"open {only", "open {only", {}},
        {"{a {b} c}", "{a {b} c}", {}},
        {"{a} then {b", "{a} then {b", {"a"}},
    };
    for (const Case& c : cases) {
        // Extract appends to the list, so each case starts with an empty one.
        std::vector<std::string_view> fields;
        EXPECT_EQ(DynamicFields::Extract(c.text, fields), c.numberedKey) << c.text;
        // The views are copied into strings to compare them with the expected list; they point
        // into the case's literal, which is still alive here.
        EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), c.fields) << c.text;
    }
}

TEST(DynamicFieldsTest, ReplacePutsTheFieldsIntoTheTranslation)
{
    // Two fields make 3 the first number without a value. "{2x}" still finds the second field,
    // since only the leading digits count.
    const std::vector<std::string_view> fields = {"Anna", "3"};
    struct Case {
        const char* translation;
        const char* result;
    } cases[] = {
        {"Bonjour {1}", "Bonjour Anna"},
        {"{2} {1}{1}!", "3 AnnaAnna!"},
        {"plain", "plain"},
        {"a}b{1}c", "a}bAnnac"},
        {"{2x}", "3"},
        // Placeholders without a field stay, under their number.
        {"{3}", "{3}"},
        {"{0}", "{0}"},
        {"{x}", "{4294967295}"},
        {"{}", "{4294967295}"},
        {"{99999999999}", "{4294967295}"},
        {"{-1}", "{4294967295}"},
        // Malformed translations come back unchanged.
        {"{1", "{1"},
        {"{1 {2}}", "{1 {2}}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DynamicFields::Replace(fields, c.translation), c.result) << c.translation;
}

}  // namespace
