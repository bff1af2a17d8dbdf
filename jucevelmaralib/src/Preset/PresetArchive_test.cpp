/*
 * Pins the archive text and its reading with literal token strings and with round trips through
 * memory streams. Written, ReadText and RoundTrip wrap the two directions. Texts made by hand
 * cover damaged input and the layouts of versions 0 and 6, which the writer does not emit. Write
 * changes the preset it is given, and several tests depend on that.
 */
#include "jucevelmaralib/src/Preset/PresetArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

std::string Written(PresetData& preset)
{
    std::ostringstream out;
    PresetArchive::Write(out, preset);
    return out.str();
}

PresetData ReadText(const std::string& text)
{
    std::istringstream in(text);
    return PresetArchive::Read(in);
}

// Takes the preset by value, so the changes that writing makes stay out of the caller's object.
PresetData RoundTrip(PresetData preset)
{
    return ReadText(Written(preset));
}

TEST(PresetArchive, WritesTheArchiveTokenForToken)
{
    PresetData preset;
    preset.id = PresetDataId("B", "N", "", "D");
    preset.parameters = {{"a", 0.5f}, {"b", std::numeric_limits<float>::quiet_NaN()}};

    // After the signature, 10 is the library version, "0 7" twice introduces the preset and its
    // identity, and "1 N" is a string with its length. The lone 7 further on is the item version
    // of the empty parts list. Pair b and the last map come without class information, since their
    // types were already seen.
    EXPECT_EQ(
        Written(preset),
        "22 serialization::archive 10 0 7 0 7 1 N 1 B 0 1 D 7 Unknown 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 0 0 0 "
        "0 0 0 0 0 0 0 7 0 0 0 0 0 0 2 0 0 0 1 a 0.5 1 b 0 0 0 \n");
    EXPECT_EQ(preset.parameters.at("b"), 0.0f);
}

TEST(PresetArchive, WritesFloatsWithEightSignificantDigits)
{
    // The blanks on both sides make each search match a whole token. One third uses all eight
    // digits, and 0.00001f shows its nearest float, 9.9999997e-06.
    const std::pair<float, const char*> cases[] = {
        {0.5f, " 1 v 0.5 "},
        {1.0f / 3.0f, " 1 v 0.33333334 "},
        {0.00001f, " 1 v 9.9999997e-06 "},
        {std::numeric_limits<float>::infinity(), " 1 v 0 "},
        {-std::numeric_limits<float>::infinity(), " 1 v 0 "},
    };
    for (const auto& [value, token] : cases) {
        PresetData preset;
        preset.parameters["v"] = value;
        EXPECT_NE(Written(preset).find(token), std::string::npos) << token;
    }
}

TEST(PresetArchive, ReadsBackFieldForField)
{
    PresetData preset;
    PresetDataId& id = preset.id;
    id = PresetDataId("Bank one", "Name with spaces\nand a line", "Bass", "Designer");
    id.instrument = 12;
    id.legacyCharacteristics = {"Dark", "Warm"};
    id.isFactory = true;
    id.comment = "a comment";
    id.timestamp = 1700000000;
    id.instrumentVersion = "1.2.3";
    id.flagA = 1;
    id.flagB = 2;
    id.flagC = 255;
    id.mode = 1;
    id.variationIndex = 3;
    id.storeProductIds = {5, -6};
    id.auxText = "aux";
    // No member uses this key; it must pass through Store and Load untouched.
    id.keyValues = {{"Unused", "kept"}};
    id.playlistPreset = 4;
    id.hardwareVersion = 2;
    id.isInitPreset = 0;
    id.originalPackName = "Pack";
    id.originalPresetName = "Original";
    id.originalFactory = true;
    id.instrumentPart1 = 7;
    id.instrumentPart2 = 8;
    id.instrumentPart1VariationIdx = 1;
    id.instrumentPart2VariationIdx = 2;
    id.sbVersionFirst = "4.89.9";
    id.sbVersionLast = "4.90.0";
    id.instVersionPart1 = "1.0";
    id.instVersionPart2 = "";
    id.artist = "Artist";
    id.subtype = "Sub Bass";
    preset.parts = {PresetDataId("P", "Part", "Lead", "X"), PresetDataId("Q", "Part 2", "", "")};
    preset.partParts = {{PresetDataId("R", "Inner", "", "")}, {}};
    preset.parameters = {{"x", 0.1f}, {"y", -3.0f}};
    preset.stringValues = {{"text", "some words"}, {"empty", ""}};

    PresetData expected = preset;
    // RoundTrip works on a copy, so without this call expected would lack the entries that come
    // back from the archive.
    Written(expected);  // brings keyValues up to date
    const PresetData read = RoundTrip(preset);
    EXPECT_EQ(read, expected);
    EXPECT_NEAR(read.parameters.at("x"), 0.1f, 1e-5f);
    EXPECT_EQ(read.id.keyValues.at("Unused"), "kept");
}

TEST(PresetArchive, EmptyCharacteristicsAndUnsetMembersWriteNoKeys)
{
    PresetData preset;
    // The map starts with entries that no set member backs. Writing has to remove them: "3" under
    // PlaylistPreset disappears because playlistPreset is 0.
    preset.id.keyValues = {{"Tags", "old"}, {"PlaylistPreset", "3"}, {"InstVersionPart1", "9"}};
    preset.id.playlistPreset = 0;
    const PresetData read = RoundTrip(preset);
    EXPECT_TRUE(read.id.keyValues.empty());
    EXPECT_TRUE(read.id.characteristics.empty());
}

// An archive whose keyValues hold one raw entry, as an older writer may have left it.
std::string WithKeyValue(const std::string& key, const std::string& value)
{
    PresetData preset;
    preset.id.artist = "A";
    std::string text = Written(preset);
    const std::string artistPair = "6 Artist 1 A ";
    // One pair replaces another, so the map's count of 1 stays right, while both lengths are
    // computed anew: PlaylistPreset with 12xyz becomes "14 PlaylistPreset 5 12xyz ".
    text.replace(
        text.find(artistPair), artistPair.size(),
        std::to_string(key.size()) + " " + key + " " + std::to_string(value.size()) + " " + value + " ");
    return text;
}

TEST(PresetArchive, CharacteristicsReadAndWriteInKeyOrder)
{
    // The text splits at ";" into groups, at "," into key and values, and at "|" into single
    // values. The empty group is skipped, and "Genre," and "Style" both give an empty list.
    // Written back, the keys are sorted and each group has its comma and semicolon.
    PresetData read = ReadText(WithKeyValue("Characteristics", "Mood,Dark|Warm;;Genre,;Style"));
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Genre", {}}, {"Mood", {"Dark", "Warm"}}, {"Style", {}}};
    EXPECT_EQ(read.id.characteristics, expected);
    EXPECT_EQ(RoundTrip(read).id.keyValues.at("Characteristics"), "Genre,;Mood,Dark|Warm;Style,;");
}

TEST(PresetArchive, IntegerKeyValuesConvertLikeStoi)
{
    EXPECT_EQ(ReadText(WithKeyValue("PlaylistPreset", "12xyz")).id.playlistPreset, 12);
    EXPECT_EQ(ReadText(WithKeyValue("HardwareVersion", " -3")).id.hardwareVersion, -3);
    // Without leading digits stoi gives invalid_argument, and beyond the range of int
    // out_of_range. Both are logic errors, so a caller of Read that catches only runtime_error
    // misses them.
    EXPECT_THROW(ReadText(WithKeyValue("PlaylistPreset", "xyz12")), std::invalid_argument);
    EXPECT_THROW(ReadText(WithKeyValue("IsInitPreset", "99999999999")), std::out_of_range);
}

TEST(PresetArchive, RefusesVersionsAboveNine)
{
    // The first text fails at the preset's own version; the second passes that with 7 and fails at
    // the identity.
    const std::pair<std::string, std::string> cases[] = {
        {"22 serialization::archive 10 0 10 0 7 ", "PresetData version 10 is too high. Can't read preset."},
        {"22 serialization::archive 10 0 7 0 10 ", "PresetDataId version 10 is too high. Can't read preset."},
    };
    for (const auto& [text, message] : cases) {
        try {
            ReadText(text);
            ADD_FAILURE() << message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(PresetArchive, RefusesMalformedArchives)
{
    const std::string good = [] {
        PresetData preset;
        preset.id.name = "N";
        return Written(preset);
    }();
    // In order: no input, a signature one letter short, library version 11, an archive cut in
    // half, and a string that claims 99 bytes where one is left.
    const std::string cases[] = {
        "",
        "22 serialization::archiv 10 0 7 ",
        "22 serialization::archive 11 0 7 0 7 1 N ",
        good.substr(0, good.size() / 2),
        "22 serialization::archive 10 0 7 0 7 99 N",
    };
    for (const std::string& text : cases)
        EXPECT_THROW(ReadText(text), std::runtime_error) << text;
    // Shows that the refusals come from the damage and not from the base text.
    EXPECT_NO_THROW(ReadText(good));
}

TEST(PresetArchive, ReadsVersionZero)
{
    // The prefix 1 2 3 5 1 holds flagB, flagA, flagC, a mode that is cut to 1, and a flag that is
    // skipped. Of the two string values, "0.25" moves to the parameters and "word" stays.
    const PresetData read = ReadText("22 serialization::archive 10 0 0 1 2 3 5 1 0 0 4 Name 2 SD 4 Lead 1 "
                                     "0 0 0 0 0 0 0 0 0 0 2 0 0 0 1 x 4 0.25 1 y 4 word \n");
    EXPECT_EQ(read.id.name, "Name");
    EXPECT_EQ(read.id.soundDesigner, "SD");
    EXPECT_EQ(read.id.legacyType, "Lead");
    EXPECT_EQ(read.id.bank, "Factory");
    EXPECT_EQ(read.id.mode, 1);
    EXPECT_EQ(read.id.flagB, 1);
    EXPECT_EQ(read.id.flagA, 2);
    EXPECT_EQ(read.id.flagC, 3);
    EXPECT_EQ(read.parameters, (std::map<std::string, float>{{"x", 0.25f}}));
    EXPECT_EQ(read.stringValues, (std::map<std::string, std::string>{{"y", "word"}}));

    const PresetData user = ReadText("22 serialization::archive 10 0 0 0 0 0 1 0 0 0 1 N 0 0 0 "
                                     "0 0 0 0 0 0 0 0 0 0 0 0 \n");
    EXPECT_EQ(user.id.bank, "User");
    EXPECT_EQ(user.id.mode, 1);
}

std::string VersionSix(const std::string& sampleDuration)
{
    // The string map at the end has its own class information here, because a version 6 identity
    // holds no map that would have introduced the type before.
    return "22 serialization::archive 10 0 6 0 6 4 Name 4 Bank 3 2 SD 4 Lead 0 0 1 0 2 Dk 0 1 0 1700000000 "
           "5 1.2.3 4 5 6 1 2 1 0 42 3 aux " +
           sampleDuration + " 0 0 0 6 0 0 0 0 0 0 1 0 0 0 1 p 0.1 0 0 0 0 \n";
}

TEST(PresetArchive, ReadsVersionSix)
{
    const PresetData read = ReadText(VersionSix("441000"));
    EXPECT_EQ(read.id.bank, "Bank");
    EXPECT_EQ(read.id.instrument, 3);
    EXPECT_EQ(read.id.legacyCharacteristics, std::vector<std::string>{"Dk"});
    EXPECT_TRUE(read.id.isFavorite);
    EXPECT_EQ(read.id.timestamp, 1700000000u);
    EXPECT_EQ(read.id.instrumentVersion, "1.2.3");
    EXPECT_EQ(read.id.flagC, 6);
    EXPECT_EQ(read.id.mode, 1);
    EXPECT_EQ(read.id.variationIndex, 2);
    EXPECT_EQ(read.id.storeProductIds, std::vector<int>{42});
    EXPECT_EQ(read.id.auxText, "aux");
    EXPECT_EQ(read.id.keyValues, (std::map<std::string, std::string>{{"SampleDuration", "441000"}}));
    EXPECT_NEAR(read.parameters.at("p"), 0.1f, 1e-5f);

    EXPECT_TRUE(ReadText(VersionSix("0")).id.keyValues.empty());
}

TEST(PresetArchive, ReadsTheIdentityAlone)
{
    PresetData preset;
    preset.id = PresetDataId("Bank", "Name", "Lead", "SD");
    // Writing also updates preset.id, which the comparison below then uses.
    std::istringstream in(Written(preset));
    EXPECT_EQ(PresetArchive::ReadId(in), preset.id);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
