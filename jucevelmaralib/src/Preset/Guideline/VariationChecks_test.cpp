/*
 * Checks index ranges and the agreement of stored indices with selectors, against instruments
 * registered for the length of a test. Instrument 5 has four variations, 7 has an empty list and
 * 26 has two. The slot cases run twice, once as the preset itself and once as part 2, so both ways
 * of finding the selector must give the same answer. The last test adds a multi host to bring the
 * part records into play.
 */
#include "jucevelmaralib/src/Preset/Guideline/VariationChecks.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

InstrumentInfo WithVariations(std::vector<std::string> names)
{
    InstrumentInfo info;
    info.VariationNames = std::move(names);
    info.VariationParameter = "Variation";
    return info;
}

class VariationCheck : public ::testing::Test {
protected:
    Testing::ScopedInstrument mFour{5, WithVariations({"A", "B", "C", "D"})};
    Testing::ScopedInstrument mNone{7, WithVariations({})};
    Testing::ScopedInstrument mVoices{26, WithVariations({"A", "B"})};
};

TEST_F(VariationCheck, AnIndexFitsTheProductsVariations)
{
    // Product 0 accepts even 12. Product 7 has an empty list, so only -1 fits, and the four names
    // of product 5 allow 0 to 3.
    EXPECT_TRUE(IsVariationIndexValid(0, 12));
    EXPECT_TRUE(IsVariationIndexValid(7, -1));
    EXPECT_FALSE(IsVariationIndexValid(7, 0));
    EXPECT_TRUE(IsVariationIndexValid(5, 3));
    EXPECT_FALSE(IsVariationIndexValid(5, 4));
    EXPECT_FALSE(IsVariationIndexValid(5, -1));
}

struct SlotCase {
    const char* what;
    int instrument;
    std::map<std::string, float> parameters;
    int storedIndex;
    bool consistent;
};

// Derives from the fixture so that its instruments are registered while each case runs.
class VariationSlot : public VariationCheck, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(VariationSlot, AgreesWithItsSelector)
{
    const SlotCase& c = GetParam();
    PresetData own;
    own.id.instrument = c.instrument;
    own.id.variationIndex = c.storedIndex;
    own.parameters = c.parameters;
    EXPECT_EQ(IsVariationSlotConsistent(own, 0), c.consistent) << c.what;

    PresetData part;  // the same, as part 2 of a multi
    part.id.instrumentPart2 = c.instrument;
    part.id.instrumentPart2VariationIdx = c.storedIndex;
    for (const auto& [name, value] : c.parameters)
        part.parameters["_Slot2_" + name] = value;
    EXPECT_EQ(IsVariationSlotConsistent(part, 2), c.consistent) << c.what << " as part 2";
    // Slots 0 and 1 keep their default instruments and agree, so the result for all slots depends
    // on slot 2 alone.
    EXPECT_EQ(AreVariationsConsistent(part), c.consistent) << c.what << " as part 2";
}

// With four names, a selector of 0.5 gives index 2, which is C, and 1.0 gives 4, clamped to 3.
// Instrument 3 is not registered by the fixture, so its stored index 9 is not judged.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariationSlot,
    ::testing::Values(SlotCase{"C of A-D", 5, {{"Variation", 0.5f}}, 2, true},
                      SlotCase{"stored B for C", 5, {{"Variation", 0.5f}}, 1, false},
                      SlotCase{"a full selector is the last", 5, {{"Variation", 1.0f}}, 3, true},
                      SlotCase{"no selector", 5, {}, 0, false},
                      SlotCase{"no selector on product 26", 26, {}, 0, true},
                      SlotCase{"no variations", 3, {}, 9, true}));

TEST_F(VariationCheck, ACompleteMultiAlsoAsksItsPartRecord)
{
    InstrumentInfo multi;
    multi.MultiPart = true;
    Testing::ScopedInstrument host{60, multi};
    PresetData preset;
    preset.id.instrument = 60;
    preset.id.mode = 1;
    preset.id.instrumentPart1 = 5;
    preset.id.instrumentPart2 = 3;
    preset.id.instrumentPart1VariationIdx = 2;
    preset.parameters["_Slot1_Variation"] = 0.5f;
    preset.parts.resize(2);
    // The selector gives 0.5 * 4 = 2, equal to the stored index, so only the 1 in the part record
    // makes the first check fail. Part 2 uses instrument 3, which has no variations here and
    // agrees.
    preset.parts[0].variationIndex = 1;
    EXPECT_FALSE(AreVariationsConsistent(preset));
    preset.parts[0].variationIndex = 2;
    EXPECT_TRUE(AreVariationsConsistent(preset));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
