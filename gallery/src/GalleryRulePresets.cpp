/*
 * Turns tables of preset descriptions into preset files. Four functions return the RulePreset
 * rows, with small helpers for the longer parameter sets; MakePreset copies a row into a
 * PresetData and Write saves it below its product's folder. The folder's name comes from the
 * instrument registry, which the constructor fills and the destructor clears of these products, so
 * writing relies on the registrations of the living object. MakePreset adds no default for a
 * parameter that a row leaves out: what is absent from a row matters as much as what it holds.
 */
#include "gallery/src/GalleryRulePresets.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace Velmara::Gallery {

namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::PresetData;
using JuceVelmaraLib::PresetDataId;
using Values = std::map<std::string, float>;
using Data = std::map<std::string, std::string>;

using Rules = GalleryRulePresets;

constexpr const char* kComment = "A gallery preset that shows one rule.";
constexpr int kHost = JuceVelmaraLib::kPresetHostProduct;
// The mode of a host preset that is a multi; rows that leave the mode out get 0, a single.
constexpr int kMulti = 1;

// A product id with the one name it is registered under. A product used in a preset row must stand
// in the table below or be kEffectProduct, as Write asks the registry for its folder.
struct RuleProduct {
    std::int32_t id;
    const char* name;
};

// The instruments of the rules and the host, named as their rules' messages name them.
constexpr RuleProduct kRuleProducts[] = {
    {3, "Corvo"},    {4, "Quell"},    {5, "Fm"},      {6, "Halden"},   {7, "Seven"},
    {8, "SEV"},      {12, "Strings"}, {13, "Pelion"}, {14, "Orgella"}, {22, "Lumora"},
    {25, "Ringmod"}, {26, "Oskel"},   {28, "Piano"},  {51, "Nova"},    {kHost, "Soundbay"},
};

constexpr const char* kEffectName = "Gallery Echo";

// One preset to write. Many rows are filled by position, so a new field belongs at the end: put in
// the middle, it would shift their later values. Rows that skip fields name them instead, and C++
// requires those names in the order declared here.
struct RulePreset {
    const char* pack;
    std::int32_t product;
    const char* name;
    Values parameters = {};
    Data data = {};
    int mode = 0;
    const char* type = "Pad";
    const char* version = "";
    const char* comment = kComment;
    // Used twice: as the flag in the preset's id and, in Write, to choose the file's path. False
    // makes a user preset.
    bool factory = true;
    // An index into the effect's VariationNames, counted from 0; -1 for a preset without a
    // variation.
    int variation = -1;
    // Slot names in order; MakePreset makes one part of each, and none when the list is empty.
    std::vector<const char*> parts = {};
};

// A macro mapping's value: the mapped parameter's index, -1 for none, as four little-endian bytes.
std::string Mapping(std::int32_t index)
{
    // Unsigned, so that the shifts below bring in zeros for a negative index too: 5 gives the
    // bytes 05 00 00 00, and -1 gives FF FF FF FF.
    const auto bits = static_cast<std::uint32_t>(index);
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
    // The text may hold zero bytes and is always four long, so it must be passed on as a
    // std::string; read as a C string, the mapping of 5 would end after its first byte.
    return bytes;
}

// Source k of a group of the 40-slot modulation (envelopes 10, LFOs 15), in single precision.
float PelionSource(int first, int k)
{
    // k counts from 1: envelope 1 is (10 + 1) / 27, about 0.407, and LFO 1 is (15 + 1) / 27, about
    // 0.593. Multiplying by the rounded reciprocal can differ in the last bit from a division, so
    // keep the form if exact values matter.
    return static_cast<float>(first + k) * (1.0f / 27.0f);
}

// Destination values as Route stores them in a slot's "_dest" parameter.
constexpr float kPelionCutoff = 0.14893617f;
constexpr float kPelionResonance = 0.17021276f;
constexpr float kPelionSecondAmplifier = 0.21276595f;

// Fills one modulation slot, numbered from 1, with a fixed amount of 0.5. A slot never passed here
// has no entry in the map, which is how the presets below leave slots free.
void Route(Values& values, int slot, float source, float destination)
{
    const std::string prefix = "Voice1_ModSlot" + std::to_string(slot);
    values[prefix + "_src"] = source;
    values[prefix + "_dest"] = destination;
    values[prefix + "_amount"] = 0.5f;
}

// Every slot taken by the first LFO, the first one on the cutoff.
Values PelionCrowded()
{
    // No slot from 1 to 40 is left out, so this preset has no free one; slots 2 to 40 share the
    // destination 0.5.
    Values values;
    for (int slot = 1; slot <= 40; ++slot)
        Route(values, slot, PelionSource(15, 1), slot == 1 ? kPelionCutoff : 0.5f);
    return values;
}

// Slot 1 free, envelopes 1 and 2 feeding LFOs, envelope 4 on the second amplifier.
Values PelionUnrouted()
{
    // The two envelopes appear only as LFO inputs, not as the source of a slot; slot 1 is free
    // because nothing is written for it.
    Values values{{"Voice1_LFO1_Input", PelionSource(10, 1)}, {"Voice1_LFO2_Input", PelionSource(10, 2)}};
    Route(values, 2, PelionSource(10, 4), kPelionSecondAmplifier);
    Route(values, 3, PelionSource(15, 1), kPelionCutoff);
    return values;
}

// The counterpart of PelionUnrouted: envelope 1 goes to the resonance, envelope 2 to the second
// amplifier and LFO 1 to the cutoff, each through a slot. Slots 1 and 2 stay unwritten.
Values PelionRouted()
{
    Values values;
    Route(values, 3, PelionSource(10, 1), kPelionResonance);
    Route(values, 4, PelionSource(10, 2), kPelionSecondAmplifier);
    Route(values, 5, PelionSource(15, 1), kPelionCutoff);
    return values;
}

// Gives all eight modulation lines a source, where "Sev Unpatched" sets none.
Values SevFullMatrix()
{
    Values values;
    for (int line = 1; line <= 8; ++line)
        values["Modulation " + std::to_string(line) + " Source"] = 0.5f;
    return values;
}

// The equaliser's shelves on or off, every band active with a gain, band 2 as given.
Values PianoEqualizer(float shelves, float band2Gain, float band2Q)
{
    // Shelves are 0 for off or 1 for on. Bands 1 and 3 keep a gain of 0.7, so the three piano
    // presets differ only in the shelves and in band 2.
    Values values{{"Equalizer Low Shelf Active", shelves}, {"Equalizer High Shelf Active", shelves}};
    for (int band = 1; band <= 3; ++band) {
        const std::string prefix = "Equalizer Band " + std::to_string(band);
        values[prefix + " Gain"] = band == 2 ? band2Gain : 0.7f;
        values[prefix + " Active"] = 1.0f;
    }
    // Only band 2 gets a Q; the other bands have no such entry.
    values["Equalizer Band 2 Q"] = band2Q;
    return values;
}

// Ten voice slots, "Empty" at the given indexes.
std::vector<const char*> OskelSlots(std::set<int> empty)
{
    // Indexes count from 0: {9} empties the last slot and leaves nine voices in a row, while {1}
    // empties the second and leaves a gap with voices after it.
    std::vector<const char*> slots;
    for (int i = 0; i < 10; ++i)
        slots.push_back(empty.count(i) != 0 ? "Empty" : "Voice");
    return slots;
}

Values LumoraComplete()
{
    // The half step puts a source in the middle of its share of the range: 22.5 / 31 is about
    // 0.726, between 22 / 31 and 23 / 31, so rounding cannot move it to a neighbour.
    return {{"VCA_Source", 22.5f / 31.0f},         // the mod wheel among 31 sources
            {"Combinate1_Source", 16.5f / 31.0f},  // macro 1
            {"Modulations_B_Macro 2_Amount", 0.4f},
            {"Modulations_B_Macro 3_Amount", 0.4f},
            {"Modulations_B_Macro 4_Amount", 0.4f},
            {"FX1_ModuleType", 0.25f},
            {"FX2_ModuleType", 0.25f}};
}

// Uses the "Modulations_A" amounts, with the mod wheel and all four macros, where LumoraComplete
// uses group B for macros 2 to 4. Its row gives no version, so the preset's instrument version
// stays empty.
Values LumoraUnversioned()
{
    return {{"VCA_Source", 0.2f},
            {"Modulations_A_MW_Amount", 0.5f},
            {"Modulations_A_Macro 1_Amount", 0.4f},
            {"Modulations_A_Macro 2_Amount", 0.4f},
            {"Modulations_A_Macro 3_Amount", 0.4f},
            {"Modulations_A_Macro 4_Amount", 0.4f},
            {"FX1_ModuleType", 0.5f},
            {"FX2_ModuleType", 0.5f}};
}

// Keys count from 1, so 2 gives "Highlight_1" and "Highlight_2"; each holds the same text, as only
// their number varies between the presets.
Data Highlights(int count)
{
    Data data;
    for (int i = 1; i <= count; ++i)
        data["Highlight_" + std::to_string(i)] = "Cutoff";
    return data;
}

// Presets of one product are often the same but for the value under test: "Quell No Pedal" and
// "Quell Sustained" differ only in the pedal, and "Strings Balanced" adds to "Strings Without
// Bass" a bass volume of 0.0001, tiny but not zero. Keep such pairs alike when changing one.
std::vector<RulePreset> EffectRulePresets()
{
    const char* pack = Rules::kEffectRulesPack;
    return {
        {pack,
         14,
         "Organ Reordered",
         {{"FX 1", 0.5f},
          {"Chorus On/Off", 1},
          {"FX 2", 0},
          {"FX 3", 0.25f},
          {"FX 4", 1},
          {"FX 5", 0.75f},
          {"Delay On/Off", 1}}},
        {pack,
         14,
         "Organ Doubled",
         {{"FX 1", 0.75f},
          {"FX 2", 0},
          {"FX 3", 0.25f},
          {"FX 4", 0.5f},
          {"FX 5", 0.75f},
          {"Delay On/Off", 1}}},
        {pack,
         14,
         "Organ Unknown",
         {{"FX 1", 0.5f},
          {"Chorus On/Off", 1},
          {"FX 2", 0.75f},
          {"Delay On/Off", 1},
          {"FX 3", 0.3f},
          {"FX 4", 0},
          {"FX 5", 1}}},
        {pack,
         14,
         "Organ Tidy",
         {{"FX 1", 0.5f}, {"Chorus On/Off", 1}, {"FX 2", 0}, {"FX 3", 0.25f}, {"FX 4", 0.75f}, {"FX 5", 1}}},
        {pack, 12, "Strings Without Bass", {{"Cello", 0.2f}}},
        {pack, 12, "Strings Without Upper", {{"Violin", 0.5f}, {"Bass Volume", 0.5f}}},
        {pack, 12, "Strings Balanced", {{"Cello", 0.2f}, {"Bass Volume", 0.0001f}}},
        {.pack = pack,
         .product = 3,
         .name = "Corvo Free Line",
         .parameters = {{"MODULATION02_INPUT", 0.80000007f},
                        {"MODULATION06_INPUT", 0.80000007f},
                        {"TRAPPE_MODUL", 1}},
         .factory = false},
        {pack,
         3,
         "Corvo Matrix Off",
         {{"MODULATION01_INPUT", 0.53333336f},
          {"MODULATION01_OUTPUT", 0.31428573f},
          {"VST3_CtrlModWheel", 0.5f}}},
        {.pack = pack, .product = 3, .name = "Corvo Template", .type = "Template"},
        {pack, 7, "Seven Mod Wheel", {{"VST3_CtrlModWheel", 1}}},
        {pack, 7, "Seven Still"},
        {.pack = pack, .product = 8, .name = "Sev Unpatched", .factory = false},
        {pack, 8, "Sev Full Matrix", SevFullMatrix()},
        {pack, 8, "Sev Patched", {{"VCF Modulation Source", 0.3f}}},
        {pack, 6, "Halden Unrouted", {{"SYNTH_MODE", 1}}},
        {pack, 6, "Halden Routed", {{"SYNTH_MODE", 1}, {"MATRIX_LINE_1", 64}}},
        {pack, 4, "Quell Dry"},
        {pack, 4, "Quell No Pedal", {{"SUSTAIN_TIME", 0.5f}, {"DEPTH_CHORUS", 0.3f}}},
        {pack,
         4,
         "Quell Sustained",
         {{"SUSTAIN_TIME", 0.5f}, {"PEDALE_SUSTAIN_ON", 1}, {"DEPTH_CHORUS", 0.3f}}},
        {pack, 5, "Fm Flat"},
        {pack, 5, "Fm Moving", {{"AMOUNT_FM2_FILTER", 0.4f}}},
        {.pack = pack,
         .product = 28,
         .name = "Piano Shelves Off",
         .parameters = PianoEqualizer(0, 0.7f, 0.8f),
         .factory = false},
        {pack, 28, "Piano Band Q", PianoEqualizer(1, 0.5f, 0.3f)},
        {pack, 28, "Piano Voiced", PianoEqualizer(1, 0.7f, 0.8f)},
    };
}

// The two ringmod presets differ only in the text of macro 3's name. "Host Named Macro" names a
// macro without mapping it, and "Host Mapped" does both. Two Lumora rows spell out mode 0 and
// "Pad" merely to reach the version field that follows them.
std::vector<RulePreset> RoutingRulePresets()
{
    const char* pack = Rules::kRoutingRulesPack;
    return {
        {pack, 13, "Pelion Routed", PelionRouted()},
        {pack, 13, "Pelion Unrouted", PelionUnrouted()},
        {pack, 13, "Pelion Crowded", PelionCrowded()},
        {.pack = pack, .product = 26, .name = "Oskel Nine Voices", .parts = OskelSlots({9})},
        {.pack = pack, .product = 26, .name = "Oskel Gap", .parts = OskelSlots({1})},
        {pack, 25, "Ringmod Default", {}, {{"Macro 3 Name", "Carr Env RM"}}},
        {pack, 25, "Ringmod Named", {}, {{"Macro 3 Name", "Ring Depth"}}},
        {pack,
         kHost,
         "Host Named Macro",
         {{"FX1_OnOff", 1}, {"MasterReverb_OnOff", 0}},
         {{"__Macro2_Name", "Bass"}},
         kMulti},
        {pack,
         kHost,
         "Host Mapped",
         {{"FX1_OnOff", 1}, {"MasterReverb_OnOff", 1}},
         {{"__Macro1_Name", "Cutoff"}, {"_Slot1_Macro1_Mapped1", Mapping(5)}},
         kMulti},
        {pack, 22, "Lumora Complete", LumoraComplete(), Highlights(2), 0, "Pad", "3.1.2"},
        {pack,
         22,
         "Lumora Sparse",
         {{"Modulations_A_Macro 1_Amount", 0.4f},
          {"Modulations_A_Macro 2_Amount", 0.4f},
          {"Modulations_A_Macro 3_Amount", 0.4f},
          {"FX1_ModuleType", 0.5f}},
         Highlights(1),
         0,
         "Pad",
         "3.5"},
        {pack, 22, "Lumora Unversioned", LumoraUnversioned(), Highlights(3)},
        {pack,
         51,
         "Nova Unassigned",
         {{"FX1_ModuleType", 0.3f},
          {"FX1_Bypass", 1},
          {"FX2_Bypass", 1},
          {"Polyphony", 0.35f},
          {"UnisonNb", 0.4f}}},
        {pack,
         51,
         "Nova Wide",
         {{"ModMatrixAmount_Src8_Dest5", 0.7f},
          {"ModMatrixDest5", 0.2f},
          {"FX1_ModuleType", 0.3f},
          {"FX1_Bypass", 1},
          {"FX2_ModuleType", 0.3f},
          {"FX2_Bypass", 1},
          {"Polyphony", 0.35f},
          {"UnisonNb", 0.6f}}},
        {pack,
         51,
         "Nova Full",
         {{"ModMatrixAmount_Src8_Dest5", 0.7f},
          {"ModMatrixDest5", 0.2f},
          {"FX1_ModuleType", 0.3f},
          {"FX1_Bypass", 1},
          {"FX2_ModuleType", 0.3f},
          {"FX2_Bypass", 1},
          {"Polyphony", 0.9f}}},
    };
}

// "Wide Range" oversteps both ends of 0 to 1, with a maximum of 1.01 and a minimum of -0.000005.
// "Host Clean" has both parts at 1 and a mapping of -1, which maps nothing.
std::vector<RulePreset> HostCheckPresets()
{
    const char* pack = Rules::kHostChecksPack;
    // The same text goes to a host preset and to one of product 26, so the two can be compared by
    // product; its first characters are what counts.
    constexpr const char* kIntro = ".IN the gallery, a preset of voice slots.";
    return {
        {pack, kHost, "Single Host"},
        {pack, kHost, "Part Two Off", {{"Part1_OnOff", 1}, {"Part2_OnOff", 0.5f}}, {}, kMulti},
        // Single: the loading drops the slot-0 mappings of a host multi that is not complete.
        {pack, kHost, "Mapped Macro", {}, {{"Macro1_Mapped3", Mapping(7)}}},
        {pack,
         kHost,
         "Wide Range",
         {{"_Slot2_Macro2_MaxValue1", 1.01f}, {"_Slot2_Macro2_MinValue1", -0.000005f}},
         {{"_Slot2_Macro2_Mapped1", Mapping(-1)}},
         kMulti},
        {.pack = pack, .product = kHost, .name = "Host Intro", .mode = kMulti, .comment = kIntro},
        {.pack = pack, .product = 26, .name = "Oskel Intro", .comment = kIntro},
        {pack,
         kHost,
         "Host Clean",
         {{"Part1_OnOff", 1}, {"Part2_OnOff", 1}},
         {{"Macro1_Mapped1", Mapping(-1)}},
         kMulti},
    };
}

// The presets the duplication and the conversion change.
std::vector<RulePreset> EditedPresets()
{
    // "FXBu" is one letter short of the "FXBus" prefix and, like "Part1_Volume", differs between
    // "Bus Base" and "Bus Copy", so a copy that takes too much shows. "Bus Copy" lacks
    // "FXBus2_Return", and "Bus Empty" has no "FXBus" parameter at all.
    const char* bus = Rules::kHostEffectsPack;
    const char* echo = Rules::kEchoPack;
    // kEchoReplaced is in two banks with a feedback of 0.4 and 0.9, which tells the two files
    // apart. The copy in the variation's bank has index 2 of four, hence the parameter value 2 /
    // 3; the others have index 0 and value 0.
    const std::int32_t fx = Rules::kEffectProduct;
    const auto edited = [](const char* pack, std::int32_t product, const char* name, Values values,
                           int mode = 0, int variation = -1) {
        return RulePreset{.pack = pack,
                          .product = product,
                          .name = name,
                          .parameters = std::move(values),
                          .mode = mode,
                          .variation = variation};
    };
    return {
        edited(bus, kHost, Rules::kHostEffectsBase,
               {{"FXBus1_Send", 0.7f}, {"FXBus2_Return", 0.25f}, {"FXBu", 0.9f}, {"Part1_Volume", 0.8f}},
               kMulti),
        edited(bus, kHost, "Bus Copy", {{"FXBus1_Send", 0.1f}, {"FXBu", 0.2f}, {"Part1_Volume", 0.3f}},
               kMulti),
        edited(bus, kHost, "Bus Empty", {{"Part1_Volume", 0.6f}}, kMulti),
        edited(bus, fx, "Echo Guest", {{Rules::kEchoParameter, 0}, {"Feedback", 0.5f}}, 0, 0),
        edited(echo, fx, Rules::kEchoReplaced, {{Rules::kEchoParameter, 0}, {"Feedback", 0.4f}}, 0, 0),
        edited(echo, fx, "Short Slap", {{Rules::kEchoParameter, 0}, {"Feedback", 0.2f}}, 0, 0),
        edited(echo, fx, "Dub Throw", {{Rules::kEchoParameter, 0}, {"Feedback", 0.8f}}, 0, 0),
        edited(Rules::kEchoVariation, fx, Rules::kEchoReplaced,
               {{Rules::kEchoParameter, 2.0f / 3.0f}, {"Feedback", 0.9f}}, 0, 2),
    };
}

// The row's pack becomes the bank and its product the instrument. The registry is not needed here,
// only for the folder in Write.
PresetData MakePreset(const RulePreset& rule)
{
    PresetData preset;
    preset.id.name = rule.name;
    preset.id.bank = rule.pack;
    preset.id.instrument = rule.product;
    preset.id.type = rule.type;
    preset.id.soundDesigner = "Gallery Rules";
    preset.id.comment = rule.comment;
    preset.id.isFactory = rule.factory;
    preset.id.mode = rule.mode;
    preset.id.variationIndex = rule.variation;
    preset.id.instrumentVersion = rule.version;
    preset.parameters = rule.parameters;
    preset.stringValues = rule.data;
    for (const char* part : rule.parts) {
        // Only the name is set; the slot's other fields keep their defaults.
        PresetDataId slot;
        slot.name = part;
        preset.parts.push_back(std::move(slot));
    }
    return preset;
}

// One name serves as product, instrument and folder name, so a product's presets land in a folder
// called as in kRuleProducts.
JuceVelmaraLib::InstrumentInfo ProductInfo(const char* name)
{
    JuceVelmaraLib::InstrumentInfo info;
    info.ProductName = info.InstrumentName = info.PresetFolderName = name;
    return info;
}

JuceVelmaraLib::InstrumentInfo EffectInfo()
{
    JuceVelmaraLib::InstrumentInfo info = ProductInfo(kEffectName);
    info.Category = JuceVelmaraLib::kEffectCategory;
    // The order matters: kEchoVariation must stay third, since its preset in EditedPresets carries
    // index 2 and the value 2 / 3.
    info.VariationNames = {"Tape", "Digital", Rules::kEchoVariation, "Plate"};
    info.VariationParameter = Rules::kEchoParameter;
    return info;
}

}  // namespace

// Must come before any Write, which finds each product's folder through these entries.
GalleryRulePresets::GalleryRulePresets()
{
    for (const RuleProduct& product : kRuleProducts)
        JuceVelmaraLib::InstrumentRegistry::Register(product.id, ProductInfo(product.name));
    JuceVelmaraLib::InstrumentRegistry::Register(kEffectProduct, EffectInfo());
}

// Removes the same ids that the constructor registered; a product added there must be removed here
// too, or its entry would outlive the object.
GalleryRulePresets::~GalleryRulePresets()
{
    JuceVelmaraLib::InstrumentRegistry::Unregister(kEffectProduct);
    for (const RuleProduct& product : kRuleProducts)
        JuceVelmaraLib::InstrumentRegistry::Unregister(product.id);
}

std::vector<fs::path> GalleryRulePresets::Write(const fs::path& presetsRoot) const
{
    // A set, since many presets share a product's folder: each folder is answered once, in path
    // order.
    std::set<fs::path> folders;
    for (const auto& group : {EffectRulePresets(), RoutingRulePresets(), HostCheckPresets(), EditedPresets()})
        for (const RulePreset& rule : group) {
            const fs::path folder =
                presetsRoot / JuceVelmaraLib::InstrumentRegistry::GetPresetFolderNameOrEmpty(rule.product);
            const PresetData preset = MakePreset(rule);
            const fs::path path =
                JuceVelmaraLib::PresetSlots::GetPresetFilePath(preset.id, folder, rule.factory);
            // Made from the file's own path, so that folders between the product's and the file
            // exist as well. Existing folders are no error; a failure throws
            // std::filesystem::filesystem_error, which is a std::runtime_error too. Files written
            // before a failure stay on disk.
            fs::create_directories(path.parent_path());
            if (!PresetData::WritePresetFile(path, preset))
                throw std::runtime_error("cannot write the gallery's preset " + path.string());
            folders.insert(folder);
        }
    return {folders.begin(), folders.end()};
}

}  // namespace Velmara::Gallery
