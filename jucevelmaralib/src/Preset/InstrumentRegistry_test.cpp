#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::ScopedInstrument;
using Registry = InstrumentRegistry;

const char* const kNotFound = "Instrument Id not found: ";

TEST(InstrumentRegistry, IdZeroAnswersDefaultsWithoutLogging)
{
    Velmara::Testing::LogCapture log{"internal"};
    EXPECT_FALSE(Registry::IsEffect(0));
    EXPECT_EQ(Registry::GetMajorVersion(0), 0);
    EXPECT_EQ(Registry::GetInstrumentVersion(0), std::nullopt);
    EXPECT_EQ(Registry::GetInstrumentNameOrEmpty(0), "");
    EXPECT_EQ(Registry::GetPresetMode(0), 2);
    EXPECT_EQ(Registry::GetPresetMode(std::nullopt), 2);
    EXPECT_FALSE(Registry::IsMultiPartInstrument(0));
    EXPECT_EQ(Registry::GetSubCategory(0), 0);
    EXPECT_EQ(Registry::GetFactoryBankName(0), std::nullopt);
    EXPECT_EQ(Registry::GetSlotNaming(1, 0), (std::pair<std::string, std::string>{}));
    EXPECT_TRUE(log.LinesWith(kNotFound).empty());
}

TEST(InstrumentRegistry, EachLookupOfAnUnknownIdLogsOnce)
{
    Velmara::Testing::LogCapture log{"internal"};
    EXPECT_FALSE(Registry::IsEffect(42));
    EXPECT_EQ(Registry::GetMajorVersion(42), 0);
    EXPECT_EQ(Registry::GetVariations(42), std::nullopt);
    EXPECT_EQ(Registry::GetPartCount(42), 0);
    EXPECT_EQ(Registry::GetSubCategory(42), 0);
    EXPECT_EQ(Registry::GetDatabaseDisplayName(42), std::nullopt);
    EXPECT_EQ(Registry::GetFactoryBankName(42), std::nullopt);
    EXPECT_EQ(log.LinesWith("Instrument Id not found: 42").size(), 7u);
    EXPECT_FALSE(Registry::Contains(42));
    EXPECT_EQ(Registry::FindInstrument("Anything"), 0);
    EXPECT_EQ(Registry::GetVariationNameOrEmpty(42, -1), "");
    EXPECT_EQ(log.LinesWith(kNotFound).size(), 7u);
}

TEST(InstrumentRegistry, RegisteredProductAnswersFromItsRecord)
{
    InstrumentInfo info;
    info.ProductName = "Synth V";
    info.InstrumentName = "Synth";
    info.PresetFolderName = "SynthPresets";
    info.Version = {0, 4, 2};
    info.BuildNumber = 65535;
    info.Category = kEffectCategory;
    info.SubCategory = 3;
    info.VariationNames = {"A", "B"};
    info.VariationParameter = "Variation";
    const ScopedInstrument product(7, info);

    EXPECT_TRUE(Registry::IsEffect(7));
    EXPECT_EQ(Registry::GetMajorVersion(7), 1);
    EXPECT_EQ(Registry::GetInstrumentVersion(7), "0.4.2.65535");
    EXPECT_EQ(Registry::GetBuildNumber(7), 65535u);
    EXPECT_EQ(Registry::GetBuildNumber(0), std::nullopt);
    EXPECT_EQ(Registry::GetDisplayName(7), "Synth");
    EXPECT_EQ(Registry::GetDatabaseDisplayName(7), "Synth");
    EXPECT_EQ(Registry::GetPresetFolderName(7), "SynthPresets");
    EXPECT_EQ(Registry::GetFactoryBankName(7), "SynthPresets");
    EXPECT_EQ(Registry::GetSubCategory(7), 3);
    EXPECT_EQ(Registry::FindInstrument("SynthPresets"), 7);
    EXPECT_EQ(Registry::FindInstrument("Synth V"), 0);
    EXPECT_EQ(Registry::GetVariationName(7, 1), "B");
    EXPECT_EQ(Registry::GetVariationName(7, 2), "");
    EXPECT_EQ(Registry::GetVariations(7)->parameter, "Variation");
}

TEST(InstrumentRegistry, NameSuffixMarksASpacedV)
{
    const struct {
        const char* product;
        const char* expected;
    } cases[] = {{"Synth V2", "Synth V"},
                 {"Synth V", "Synth V"},
                 {"SynthV2", "Synth"},
                 {"V2", "Synth"},
                 {"Synth", "Synth"}};
    for (const auto& entry : cases) {
        InstrumentInfo info;
        info.ProductName = entry.product;
        info.InstrumentName = "Synth";
        const ScopedInstrument product(8, info);
        EXPECT_EQ(Registry::GetInstrumentNameWithSuffix(8), entry.expected) << entry.product;
    }
}

TEST(InstrumentRegistry, SlotNamingOfTheHostAndOfTemplates)
{
    Velmara::Testing::LogCapture log{"internal"};
    EXPECT_EQ(Registry::GetSlotNaming(0, kPresetHostProduct), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(Registry::GetSlotNaming(12, kPresetHostProduct),
              (std::pair<std::string, std::string>{"_Slot12_", "Part 12"}));
    EXPECT_TRUE(log.Lines().empty());

    InstrumentInfo info;
    info.SlotPrefixNames = {{-1, "P${N+1}_"}, {3, "Exact${N}"}};
    const ScopedInstrument product(9, info);
    EXPECT_EQ(Registry::GetSlotNaming(0, 9).first, "P1_");
    EXPECT_EQ(Registry::GetSlotNaming(3, 9).first, "Exact${N}");
    EXPECT_EQ(Registry::GetSlotNaming(3, 9).second, "");
}

TEST(InstrumentRegistry, CompanionTablesAreEmpty)
{
    EXPECT_FALSE(Registry::IsCheckExempt(0));
    EXPECT_EQ(Registry::GetDefaultFxSelectors(51), (std::pair<std::int32_t, std::int32_t>{5, 7}));
}

TEST(PresetTaxonomy, InstrumentTypesInByteOrderWithStoredSubtypeOrder)
{
    std::vector<std::string> types;
    for (const auto& entry : PresetTaxonomy::GetInstrumentTypeTable())
        types.push_back(entry.first);
    EXPECT_EQ(types, (std::vector<std::string>{"Bass", "Brass & Winds", "Custom", "Drums", "Electric Piano",
                                               "Keys", "Lead", "Organ", "Pad", "Piano", "Sequence",
                                               "Sound Effects", "Strings", "Template", "Vocal"}));
    EXPECT_TRUE(PresetTaxonomy::GetInstrumentTypeTable().at("Template").empty());
    EXPECT_EQ(PresetTaxonomy::GetInstrumentCharacteristicTable().at("Characteristics")[2], " Ad Libs");
    EXPECT_EQ(PresetTaxonomy::GetEffectTypeTable().size(), 18u);
}

TEST(PresetTaxonomy, VariantsFollowTheProductKind)
{
    EXPECT_EQ(&PresetTaxonomy::GetTypeTable(std::nullopt), &PresetTaxonomy::GetInstrumentTypeTable());
    EXPECT_EQ(PresetTaxonomy::GetTypeRenameTable().at("Guitar"), "Keys");
    EXPECT_EQ(PresetTaxonomy::GetSubtypeMigrationTable().at("Brass & Winds").at("Woodwind").second,
              "Acoustic Winds");
    EXPECT_EQ(PresetTaxonomy::GetSubtypeMigrationTable().count("Other"), 0u);

    InstrumentInfo effect;
    effect.Category = kEffectCategory;
    const ScopedInstrument product(11, effect);
    const Testing::ScopedCurrentProduct running(11);
    EXPECT_EQ(&PresetTaxonomy::GetTypeTable(11), &PresetTaxonomy::GetEffectTypeTable());
    EXPECT_EQ(PresetTaxonomy::GetTypeRenameTable().count("Guitar"), 0u);
    EXPECT_EQ(PresetTaxonomy::GetSubtypeMigrationTable().at("Other").at("Tape"),
              (std::pair<std::string, std::string>{"Distortion", "Tape"}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
