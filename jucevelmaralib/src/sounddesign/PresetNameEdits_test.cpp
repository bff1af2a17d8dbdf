/*
 * Pins the rules for name affixes, capitals, conversion counts, variation values and parameter
 * comparisons. Three of the five tests run a table of cases through one loop, so a new case is a
 * new row, and the text streamed after the check names the row that failed.
 */
#include "jucevelmaralib/src/sounddesign/PresetNameEdits.h"

#include <gtest/gtest.h>

#include <limits>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

TEST(PresetNameEdits, AffixesAreAddedAtEitherEndAndRemovedOnceFromTheStart)
{
    struct Case {
        const char* name;
        bool atStart;
        bool add;
        const char* text;
        const char* expected;
    };
    // The two Pad_old_old rows differ only in atStart and expect the same result, because removal
    // ignores it. The last row shows that removing an empty text changes nothing.
    const Case cases[] = {
        {"Pad", true, true, "New ", "New Pad"},
        {"Pad", false, true, "_v2", "Pad_v2"},
        {"Pad_old_old", false, false, "_old", "Pad_old"},
        {"Pad_old_old", true, false, "_old", "Pad_old"},
        {"Pad", false, false, "_old", "Pad"},
        {"Pad", false, false, "", "Pad"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeNameAffix(c.name, c.atStart, c.add, c.text), c.expected) << c.name << " / " << c.text;
}

TEST(PresetNameEdits, EachWordKeepsOnlyItsFirstCapital)
{
    // Digits neither start nor end a word: the D of 3D is still a first capital, while the X of
    // DX7 is lowered. The two UTF-8 bytes before TAT are not A-Z either, so the T after them stays
    // a capital.
    const std::pair<const char*, const char*> cases[] = {
        {"MY_PAD", "My_Pad"},
        {"ACID BASS_ONE", "Acid Bass_One"},
        {"DX7 BRASS", "Dx7 Brass"},
        {"aBCD", "aBcd"},
        {"3D FX", "3D Fx"},
        {"", ""},
        {"\xC3\x89TAT BRUT", "\xC3\x89Tat Brut"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(FormatNameCase(name), expected) << name;
}

TEST(PresetNameEdits, TheConversionCountsSayWhatIsLeft)
{
    // Left is 3 - 2 - 1 = 0 here and 5 - 1 - 0 = 4 below.
    EXPECT_EQ(FormatConversionCounts({.created = 2, .replaced = 1, .listed = 3}),
              "(Presets :2 created, 1 replaced, 0 left)");
    EXPECT_EQ(FormatConversionCounts({.created = 1, .replaced = 0, .listed = 5}),
              "(Presets :1 created, 0 replaced, 4 left)");
}

TEST(PresetNameEdits, AVariationsValueIsItsPlaceAmongTheVariations)
{
    EXPECT_FLOAT_EQ(VariationValue(2, 4), 2.0f / 3.0f);  // "C" of A-D
    EXPECT_FLOAT_EQ(VariationValue(0, 4), 0.0f);
    EXPECT_FLOAT_EQ(VariationValue(3, 4), 1.0f);
    EXPECT_FLOAT_EQ(VariationValue(0, 1), 0.0f);
}

TEST(PresetNameEdits, EachComparisonCodeMatchesItsValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        // An int rather than the enum, so that the table can hold 6 and -1, which name no
        // comparison and must match nothing.
        int code;
        float value;
        bool matches;
    };
    // Reference 0.5 throughout.
    const Case cases[] = {
        {0, 0.5f, true},  {0, 0.2f, false}, {0, nan, false}, {1, 0.2f, true},  {1, 0.5f, true},
        {1, 0.7f, false}, {1, nan, false},  {2, 0.7f, true}, {2, 0.5f, true},  {2, 0.2f, false},
        {3, 0.2f, true},  {3, 0.5f, false}, {4, 0.7f, true}, {4, 0.5f, false}, {4, nan, false},
        {5, 0.2f, true},  {5, 0.5f, false}, {5, nan, true},  {6, 0.5f, false}, {-1, 0.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesComparison(static_cast<ParameterComparison>(c.code), c.value, 0.5f), c.matches)
            << "code " << c.code << " value " << c.value;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
