#include "jucevelmaralib/src/Preset/PresetClassification.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// A few rows of the taxonomy, enough for the rules.
class SmallTaxonomy : public IClassificationTaxonomy {
public:
    const NameTable& GetTypeTable(bool effect) const override { return effect ? mEffectTypes : mTypes; }
    const NameTable& GetCharacteristicTable(bool) const override { return mCharacteristics; }
    std::optional<std::string> RenameType(const std::string& type) const override
    {
        return Find(mTypeRenames, type);
    }
    std::optional<std::pair<std::string, std::string>> RenameTypeAndSubtype(
        const std::string& type, const std::string& subtype) const override
    {
        if (type == "Piano" && subtype == "Grand Piano")
            return std::pair<std::string, std::string>{"Piano", "Acoustic Grand"};
        return std::nullopt;
    }
    std::optional<std::string> RenameCharacteristic(const std::string& word) const override
    {
        return Find(mCharacteristicRenames, word);
    }

private:
    static std::optional<std::string> Find(const std::map<std::string, std::string>& table,
                                           const std::string& key)
    {
        const auto found = table.find(key);
        return found == table.end() ? std::nullopt : std::optional(found->second);
    }

    NameTable mTypes = {{"Bass", {"Sub Bass", "Hard Bass"}},
                        {"Custom", {}},
                        {"Keys", {"Bells", "Mallets"}},
                        {"Pad", {"Classic Synth Pad", "Atmosphere"}},
                        {"Percussion Kit", {"Mallets"}},
                        {"Piano", {"Acoustic Grand", "Acoustic Upright"}},
                        {"Sequence", {"Arpeggio", "Noise Sequence"}},
                        {"Sound Effects", {"Noise"}}};
    NameTable mEffectTypes = {{"Reverb", {"Room", "Plate"}}};
    NameTable mCharacteristics = {{"Characteristics", {"Dark", "Warm", "Long Release"}}, {"Genres", {"Pop"}}};
    std::map<std::string, std::string> mTypeRenames = {{"Percussion", "Drums"}, {"SFX", "Sound Effects"}};
    std::map<std::string, std::string> mCharacteristicRenames = {
        {"Pop/Rock", "Pop"}, {"Long", ""}, {"Quiet", ""}};
};

struct Case {
    const char* what;
    std::string name, type, legacyType, subtype;
    std::vector<std::string> legacy;
    int instrument = 0;
    int variation = -1;
    bool factory = false;
    std::string expectedType, expectedSubtype;
    std::vector<std::string> expectedLegacy;
};

TEST(PresetClassification, NormalizesTypeSubtypeAndLegacyWords)
{
    Testing::ScopedInstruments instruments;
    const SmallTaxonomy taxonomy;
    const std::vector<Case> cases = {
        {"Default keeps an empty subtype",
         "Default",
         "",
         "Bass",
         "",
         {"Dark"},
         0,
         -1,
         false,
         "Bass",
         "",
         {"Dark"}},
        {"upright by variation", "P", "", "Unknown", "", {}, 16, 0, false, "Piano", "Acoustic Upright", {}},
        {"grand otherwise", "P", "", "Unknown", "", {}, 16, -1, false, "Piano", "Acoustic Grand", {}},
        {"first word of the table",
         "P",
         "",
         "Bass",
         "",
         {"Warm", "Dark"},
         0,
         -1,
         false,
         "Bass",
         "Sub Bass",
         {"Warm", "Dark"}},
        {"unknown type demoted",
         "P",
         "Weird",
         "Bass",
         "",
         {"Warm"},
         0,
         -1,
         false,
         "Custom",
         "Weird",
         {"Warm"}},
        {"effect default", "P", "", "Unknown", "", {}, 43, -1, false, "Reverb", "Room", {}},
        {"type renamed", "P", "Percussion", "Unknown", "Kit", {}, 0, -1, false, "Drums", "Kit", {}},
        {"type and subtype renamed",
         "P",
         "Piano",
         "Unknown",
         "Grand Piano",
         {},
         0,
         -1,
         false,
         "Piano",
         "Acoustic Grand",
         {}},
        {"legacy SFX", "P", "", "SFX", "", {"Noise"}, 0, -1, false, "Sound Effects", "Noise", {"Noise"}},
        {"arp sequence",
         "Big ARP line",
         "",
         "Sequence",
         "",
         {"Noise"},
         0,
         -1,
         false,
         "Sequence",
         "Arpeggio",
         {"Noise"}},
        {"factory words renamed, merged, sorted",
         "P",
         "Pad",
         "Pad",
         "Pad Thing",
         {"Long", "Pop/Rock", "Pop"},
         0,
         -1,
         true,
         "Pad",
         "Pad Thing",
         {"Pop"}},
    };
    for (const Case& c : cases) {
        PresetDataId id("Bank", c.name, c.type, "Ann");
        id.legacyType = c.legacyType;
        id.subtype = c.subtype;
        id.legacyCharacteristics = c.legacy;
        id.instrument = c.instrument;
        id.variationIndex = c.variation;
        id.isFactory = c.factory;
        EXPECT_TRUE(NormalizeClassification(id, taxonomy));
        EXPECT_EQ(id.type, c.expectedType) << c.what;
        EXPECT_EQ(id.subtype, c.expectedSubtype) << c.what;
        EXPECT_EQ(id.legacyCharacteristics, c.expectedLegacy) << c.what;
    }
}

PresetDataId FactoryPreset(const std::string& type, const std::string& subtype,
                           std::vector<std::string> words)
{
    PresetDataId id("Bank", "P", type, "Ann");
    id.subtype = subtype;
    id.isFactory = true;
    id.legacyCharacteristics = std::move(words);
    return id;
}

TEST(PresetClassification, LegacyWordsAreFiledAndFactoryOnesTidied)
{
    Testing::ScopedInstruments instruments;
    const SmallTaxonomy taxonomy;
    PresetDataId id =
        FactoryPreset("Pad", "Ambient Pad", {"Warm", "Pop", "Vintage Factory", "Long Release", "Soundtrack"});
    NormalizeClassification(id, taxonomy);
    EXPECT_EQ(id.subtype, "Atmosphere");
    EXPECT_EQ(id.characteristics,
              (std::map<std::string, std::vector<std::string>>{
                  {"Characteristics", {"Long", "Soundtrack", "Warm"}}, {"Genres", {"Pop"}}}));
}

TEST(PresetClassification, TheTaxonomysTablesDrive)
{
    Testing::ScopedInstruments instruments;
    const PresetTaxonomyClassification taxonomy;
    PresetDataId id = FactoryPreset("Percussion", "Kit", {"Long", "Pop/Rock", "Pop"});
    NormalizeClassification(id, taxonomy);
    EXPECT_EQ(id.type, "Drums");
    EXPECT_EQ(id.legacyCharacteristics, std::vector<std::string>{"Pop"});
    EXPECT_EQ(id.characteristics.at("Genres"), std::vector<std::string>{"Pop"});

    PresetDataId unknown("Bank", "P", "Weird", "Ann");
    unknown.legacyType = "Bass";
    NormalizeClassification(unknown, taxonomy);
    EXPECT_EQ(unknown.type, "Custom");
    EXPECT_EQ(unknown.subtype, "Weird");
}

TEST(PresetClassification, FilterAndFixType)
{
    Testing::ScopedInstruments instruments;
    const SmallTaxonomy taxonomy;
    PresetDataId id("Bank", "P", "Custom", "Ann");
    id.characteristics = {{"Characteristics", {"Dark", "Shiny", "Warm"}}, {"Moods", {"Calm"}}};
    FilterCharacteristics(id, taxonomy);
    EXPECT_EQ(id.characteristics, (std::map<std::string, std::vector<std::string>>{
                                      {"Characteristics", {"Dark", "Warm"}}, {"Moods", {"Calm"}}}));

    id.subtype = "Mallets";
    EXPECT_TRUE(FixTypeFromSubtype(id, taxonomy));
    EXPECT_EQ(id.type, "Keys") << "the first of two types in table order";
    id.subtype = "Bells";
    EXPECT_FALSE(FixTypeFromSubtype(id, taxonomy)) << "already the only matching type";
    id.subtype = "Nothing";
    EXPECT_FALSE(FixTypeFromSubtype(id, taxonomy));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
