/*
 * Checks macro removal, naming and mapping cleanup on small presets whose maps are filled by hand.
 * WithMacros supplies the shared starting point, and results are compared by key or as whole maps,
 * so a stray extra deletion shows as well. The slot prefix case sets up its instruments through
 * ScopedInstruments before the preset is converted.
 */
#include "jucevelmaralib/src/Preset/PresetMacros.h"

#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

PresetData WithMacros()
{
    PresetData data;
    for (int macro = 1; macro <= 4; ++macro) {
        const std::string m = std::to_string(macro);
        data.parameters["__Macro" + m] = 0.5f;
        // Destination 36 and envelope point 32 are the last ones, so a removal loop that stops one
        // short leaves these keys behind.
        data.parameters["Macro" + m + "_Amount36"] = 0.1f;
        data.parameters["Macro" + m + "_Env1_PointY32"] = 0.2f;
        data.stringValues["__Macro" + m + "_Name"] = "name";
        data.stringValues["Macro" + m + "_Mapped1"] = "cutoff";
    }
    data.stringValues["__HW_Mapped__19"] = "    ";
    data.stringValues["__Mapped__0"] = "x";
    data.parameters["cutoff"] = 0.3f;
    return data;
}

TEST(PresetMacros, RemovingOneMacroKeepsTheOthersAndTheAssignments)
{
    PresetData data = WithMacros();
    // Index 2 means macro 3, because the index counts from 0 and the keys from 1.
    ASSERT_TRUE(RemoveMacrosParameters(data, 0, 2, true));
    for (const char* gone : {"__Macro3", "Macro3_Amount36", "Macro3_Env1_PointY32"})
        EXPECT_EQ(data.parameters.count(gone), 0u) << gone;
    EXPECT_EQ(data.stringValues.count("__Macro3_Name"), 0u);
    EXPECT_EQ(data.parameters.count("__Macro2"), 1u);
    EXPECT_EQ(data.stringValues.count("__HW_Mapped__19"), 1u);

    // With oneMacro false the index is ignored; only the parameter outside the macro scheme may
    // survive.
    ASSERT_TRUE(RemoveMacrosParameters(data, 0, 0, false));
    EXPECT_EQ(data.parameters, (std::map<std::string, float>{{"cutoff", 0.3f}}));
    EXPECT_TRUE(data.stringValues.empty());
}

TEST(PresetMacros, BadIndexLogsAndRemovesNothing)
{
    Velmara::Testing::LogCapture log{"preset"};
    PresetData data = WithMacros();
    // 4 is the first index past the range 0..3.
    EXPECT_FALSE(RemoveMacrosParameters(data, 0, 4, true));
    EXPECT_EQ(data, WithMacros());
    EXPECT_EQ(log.LinesWith("Cannot remove macro at index 4").size(), 1u);
}

TEST(PresetMacros, NormalizeNames)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"FX", "FX"},    {"fx", "FX"}, {"Fx", "FX"}, {"", ""}, {"FILTER sweep", "Filter sweep"},
        {"time", "Time"}};
    for (const auto& [name, expected] : cases) {
        PresetData data;
        data.stringValues["__Macro2_Name"] = name;
        NormalizeMacroNames(data);
        EXPECT_EQ(data.stringValues.at("__Macro2_Name"), expected) << name;
    }
}

TEST(PresetMacros, ResetNamesOfAHostSlot2PresetUsesTheSlotPrefix)
{
    Testing::ScopedInstruments instruments;
    PresetData data;
    data.id.instrument = 17;
    ASSERT_TRUE(PresetSlots::ConvertPresetToMultiSlot(data, 2, 1, kPresetHostProduct));
    ResetMacroNames(data, 0, false);
    // The three underscores are the end of the prefix "_Slot2_" followed by the two that open
    // "__Macro1_Name".
    EXPECT_EQ(data.stringValues.at("_Slot2___Macro1_Name"), "Brightness");
    EXPECT_EQ(data.stringValues.at("_Slot2___Macro4_Name"), "Movement");
    // A bad index must not add a fifth name.
    ResetMacroNames(data, 4, true);
    EXPECT_EQ(data.stringValues.size(), 4u);
}

TEST(PresetMacros, ReservedStateAndMappings)
{
    PresetData data = WithMacros();
    data.stringValues["a__STATE__RESERVED__b"] = "x";
    EXPECT_TRUE(RemoveReservedStateParameters(data));
    // The first call already erased the one matching entry, so the second has nothing to report.
    EXPECT_FALSE(RemoveReservedStateParameters(data));
    EXPECT_TRUE(RemoveMacroMappings(data));
    EXPECT_EQ(data.stringValues.count("Macro1_Mapped1"), 0u);
    EXPECT_EQ(data.stringValues.count("__Macro1_Name"), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
