/*
 * Checks the pack description by searching the generated text for exact fragments, spaces and line
 * breaks included. Products are unknown to the registry unless a test registers them with
 * ScopedInstrument, which is how both the empty and the filled slug and version lines are covered.
 */
#include "jucevelmaralib/src/sounddesign/PackInfoYaml.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Type and instrument are set directly because the distributions and the host list are computed
// from these two fields.
PresetDataId Id(const std::string& name, const std::string& designer, const std::string& type, int instrument)
{
    PresetDataId id("Bank", name, type, designer);
    id.type = type;
    id.instrument = instrument;
    return id;
}

TEST(PackInfoYaml, ScalarsWithQuotesOrLineBreaksAreQuoted)
{
    EXPECT_EQ(YamlScalar("Plain name"), "Plain name");
    // The input holds a real line feed and one backslash; the raw string expects the two
    // characters \n and a doubled backslash.
    EXPECT_EQ(YamlScalar("Say \"hi\"\nnow\\"), R"("Say \"hi\"\nnow\\")");
}

TEST(PackInfoYaml, ADesignerContainedInAnEarlierOneIsNotListedAgain)
{
    const std::string yaml =
        FormatPackInfoYaml("P", {Id("A", "Annabel", "Lead", 1), Id("B", "Anna", "Lead", 1)}, false);
    // "Anna" is found inside "Annabel , ", so it is skipped; the separator after the last name
    // stays.
    EXPECT_THAT(yaml, HasSubstr("  sound_designer: Annabel , \n"));
}

TEST(PackInfoYaml, TypesDifferingInCaseAreCountedApartAndInstrumentsInOrder)
{
    const std::string yaml = FormatPackInfoYaml(
        "P", {Id("A", "D", "lead", 22), Id("B", "D", "Lead", 22), Id("C", "D", "Lead", 22)}, false);
    // The capital sorts first, so the two "Lead" presets come before the single "lead", although
    // that one opens the pack. Both rows print in lower case.
    EXPECT_THAT(yaml, HasSubstr("  sounds_distribution: \n"
                                "    - type: lead\n      nb: 2\n"
                                "    - type: lead\n      nb: 1\n"));
    // Product 22 is not registered in this test, hence the empty slug and version 0.
    EXPECT_THAT(yaml, HasSubstr("  plugins_distribution: \n    - slug: \n      version: 0\n      nb: 3\n"));
    EXPECT_THAT(yaml, HasSubstr("  all_presets: \n    - A\n    - B\n    - C\n"));
}

TEST(PackInfoYaml, APackOfOneInstrumentListsItsHostAndTheKeyboardOnlyWithoutExemptInstruments)
{
    // Registered without a version, yet listed as version 1, since 0 is kept for unknown products.
    // The two "soundbay-" entries repeat that number, while product 22 shows its own major
    // version, 3.
    JuceVelmaraLib::Testing::ScopedInstrument host(60, InstrumentInfo{.Slug = "soundbay"});
    JuceVelmaraLib::Testing::ScopedInstrument synth(22,
                                                    InstrumentInfo{.Version = {3, 0, 0}, .Slug = "synth-22"});
    const std::string yaml = FormatPackInfoYaml("P", {Id("A", "D", "Lead", 22)}, false);
    EXPECT_THAT(yaml, HasSubstr("  hosts: \n    - slug: soundbay\n      version: 1\n"
                                "    - slug: synth-22\n      version: 3\n"
                                "    - slug: soundbay-intro\n      version: 1\n"
                                "    - slug: soundbay-play\n      version: 1\n"
                                "    - slug: kerrow-61\n"));
    // Product 16 is one of the exempt instruments, so one such preset removes the keyboard entry.
    EXPECT_THAT(FormatPackInfoYaml("P", {Id("A", "D", "Lead", 16)}, false), Not(HasSubstr("kerrow-61")));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
