#include "jucevelmaralib/src/Preset/PresetClassification.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"
#include "jucevelmaralib/src/Preset/SubtypeMaps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

using TypeAndSubtype = std::pair<const char*, const char*>;

// Products (-1 pads a row) and the classification their presets take when they have no subtype.
struct ProductDefault {
    std::array<int, 3> products;
    const char* type;
    const char* subtype;
};

constexpr std::array kInstrumentDefaults = {
    ProductDefault{{16, 28, -1}, "Piano", "Acoustic Grand"},  // "Acoustic Upright" for variation 0
    ProductDefault{{9, 17, -1}, "Electric Piano", "Classic EP"},
    ProductDefault{{23, -1, -1}, "Electric Piano", "Clavinet"},
    ProductDefault{{18, 38, -1}, "Organ", "Tonewheel Organ"},
    ProductDefault{{11, 14, -1}, "Organ", "Combo Organ"},
};

constexpr std::array kEffectDefaults = {
    ProductDefault{{29, 30, 33}, "EQ", "Classic EQ"},
    ProductDefault{{24, 31, 32}, "Filter", "Sequenced Filter"},
    ProductDefault{{40, 41, 42}, "Dynamics", "Compressor"},
    ProductDefault{{46, -1, -1}, "Delay", "Analog Delay"},
    ProductDefault{{45, -1, -1}, "Delay", "Digital Delay"},
    ProductDefault{{44, -1, -1}, "Delay", "Tape Delay"},
    ProductDefault{{43, -1, -1}, "Reverb", "Room"},
    ProductDefault{{49, -1, -1}, "Reverb", "Plate"},
    ProductDefault{{47, -1, -1}, "Reverb", "Spring"},
    ProductDefault{{54, 61, -1}, "Modulation", "Chorus"},
    ProductDefault{{55, -1, -1}, "Modulation", "Flanger"},
    ProductDefault{{56, -1, -1}, "Modulation", "Phaser"},
};

template <std::size_t N>
std::optional<TypeAndSubtype> FindDefault(const std::array<ProductDefault, N>& table, int product)
{
    for (const ProductDefault& row : table)
        if (std::find(row.products.begin(), row.products.end(), product) != row.products.end())
            return TypeAndSubtype{row.type, row.subtype};
    return std::nullopt;
}

std::optional<TypeAndSubtype> InstrumentDefault(const PresetDataId& id)
{
    auto found = FindDefault(kInstrumentDefaults, id.instrument);
    if (found && std::string_view(found->first) == "Piano" && id.variationIndex == 0)
        found->second = "Acoustic Upright";
    return found;
}

std::optional<TypeAndSubtype> EffectDefault(int instrument)
{
    return FindDefault(kEffectDefaults, instrument);
}

bool Holds(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The subtype the first legacy word found in the table gives; the subtype unchanged otherwise.
void SubtypeFromWords(PresetDataId& id, std::string_view table)
{
    for (const std::string& word : id.legacyCharacteristics) {
        if (const auto subtype = SubtypeMaps::Find(table, word)) {
            id.subtype = std::string(*subtype);
            return;
        }
    }
}

void SubtypeFromLegacyType(PresetDataId& id)
{
    const std::string& legacy = id.legacyType;
    if (legacy == "Bass" || legacy == "Lead" || legacy == "Pad" || legacy == "Strings") {
        SubtypeFromWords(id, legacy);
    } else if (legacy == "Organ") {
        id.subtype = "Synth Organ";
    } else if (legacy == "Sequence") {
        std::string lower = id.name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower.find("arp") != std::string::npos)
            id.subtype = "Arpeggio";
        else if (Holds(id.legacyCharacteristics, "Noise"))
            id.subtype = "Noise Sequence";
    } else if (legacy == "SFX") {
        id.type = "Sound Effects";
        SubtypeFromWords(id, "Sound Effects");
    }
}

void FillMissingSubtype(PresetDataId& id, bool effect, const IClassificationTaxonomy& taxonomy)
{
    if (const auto defaults = InstrumentDefault(id)) {
        id.type = defaults->first;
        id.subtype = defaults->second;
    } else if (effect) {
        if (const auto defaults = EffectDefault(id.instrument)) {
            id.type = defaults->first;
            id.subtype = defaults->second;
        }
    } else if (!id.legacyCharacteristics.empty()) {
        SubtypeFromLegacyType(id);
    }
    // A type nobody knows becomes the subtype of the fallback type.
    if (id.type != id.legacyType && taxonomy.GetTypeTable(effect).count(id.type) == 0 &&
        !taxonomy.RenameType(id.type)) {
        id.subtype = id.type;
        id.type = id.customText;
    }
}

void RenameFactoryCharacteristics(PresetDataId& id, const IClassificationTaxonomy& taxonomy)
{
    std::set<std::string> renamed;
    for (const std::string& word : id.legacyCharacteristics) {
        const std::optional<std::string> current = taxonomy.RenameCharacteristic(word);
        if (!current)
            renamed.insert(word);
        else if (!current->empty())
            renamed.insert(*current);
    }
    id.legacyCharacteristics.assign(renamed.begin(), renamed.end());
    if (id.subtype == "Ambient Pad")
        id.subtype = Holds(id.legacyCharacteristics, "Soundtrack") ? "Atmosphere" : "Classic Synth Pad";
}

void FileLegacyWords(PresetDataId& id, bool effect, const IClassificationTaxonomy& taxonomy)
{
    const IClassificationTaxonomy::NameTable& categories = taxonomy.GetCharacteristicTable(effect);
    for (const std::string& word : id.legacyCharacteristics) {
        std::string category = "Characteristics";
        for (const auto& [name, words] : categories) {
            if (Holds(words, word)) {
                category = name;
                break;
            }
        }
        id.characteristics[category].push_back(word);
    }
}

void TidyFactoryCharacteristics(PresetDataId& id)
{
    const auto found = id.characteristics.find("Characteristics");
    if (found == id.characteristics.end())
        return;
    std::vector<std::string>& words = found->second;
    if (const auto vintage = std::find(words.begin(), words.end(), "Vintage Factory"); vintage != words.end())
        words.erase(vintage);
    if (const auto release = std::find(words.begin(), words.end(), "Long Release"); release != words.end())
        *release = "Long";
}

template <typename Map>
auto FindIn(const Map& map, const std::string& key) -> std::optional<typename Map::mapped_type>
{
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

const IClassificationTaxonomy::NameTable& PresetTaxonomyClassification::GetTypeTable(bool effect) const
{
    return effect ? PresetTaxonomy::GetEffectTypeTable() : PresetTaxonomy::GetInstrumentTypeTable();
}

const IClassificationTaxonomy::NameTable& PresetTaxonomyClassification::GetCharacteristicTable(
    bool effect) const
{
    return effect ? PresetTaxonomy::GetEffectCharacteristicTable()
                  : PresetTaxonomy::GetInstrumentCharacteristicTable();
}

std::optional<std::string> PresetTaxonomyClassification::RenameType(const std::string& type) const
{
    return FindIn(PresetTaxonomy::GetTypeRenameTable(), type);
}

std::optional<std::pair<std::string, std::string>> PresetTaxonomyClassification::RenameTypeAndSubtype(
    const std::string& type, const std::string& subtype) const
{
    const auto subtypes = PresetTaxonomy::GetSubtypeMigrationTable().find(type);
    if (subtypes == PresetTaxonomy::GetSubtypeMigrationTable().end())
        return std::nullopt;
    return FindIn(subtypes->second, subtype);
}

std::optional<std::string> PresetTaxonomyClassification::RenameCharacteristic(const std::string& word) const
{
    static const std::map<std::string, std::string> kRenames = {{"Soundscapes", "Soundscape"},
                                                                {"Sequence", "Sequence/Loop"},
                                                                {"Overdrive", "Distorted"},
                                                                {"Pop/Rock", "Pop"},
                                                                {"Hip Hop / Trap", "Hip Hop/Trap"},
                                                                {"Aggressive", ""},
                                                                {"Arpeggio", ""},
                                                                {"Kick", ""},
                                                                {"Synth Choir", ""},
                                                                {"Woodwind", ""},
                                                                {"Initial", ""},
                                                                {"Long", ""},
                                                                {"Phase", ""},
                                                                {"Quiet", ""}};
    return FindIn(kRenames, word);
}

bool NormalizeClassification(PresetDataId& id, const IClassificationTaxonomy& taxonomy)
{
    if (id.type.empty())
        id.type = id.legacyType;
    const bool effect = id.instrument != 0 && InstrumentRegistry::IsEffect(id.instrument);
    if (id.subtype.empty() && id.name != "Default")
        FillMissingSubtype(id, effect, taxonomy);
    if (const auto type = taxonomy.RenameType(id.type))
        id.type = *type;
    if (const auto both = taxonomy.RenameTypeAndSubtype(id.type, id.subtype)) {
        id.type = both->first;
        id.subtype = both->second;
    }
    if (id.isFactory)
        RenameFactoryCharacteristics(id, taxonomy);
    if (id.characteristics.empty())
        FileLegacyWords(id, effect, taxonomy);
    if (id.isFactory && !effect)
        TidyFactoryCharacteristics(id);
    return true;
}

bool FilterCharacteristics(PresetDataId& id, const IClassificationTaxonomy& taxonomy)
{
    const bool effect = id.instrument != 0 && InstrumentRegistry::IsEffect(id.instrument);
    const IClassificationTaxonomy::NameTable& table = taxonomy.GetCharacteristicTable(effect);
    for (auto& [category, words] : id.characteristics) {
        const auto known = table.find(category);
        if (known != table.end())
            std::erase_if(words, [&known](const std::string& word) { return !Holds(known->second, word); });
    }
    return true;
}

bool FixTypeFromSubtype(PresetDataId& id, const IClassificationTaxonomy& taxonomy)
{
    const bool effect = id.instrument != 0 && InstrumentRegistry::IsEffect(id.instrument);
    for (const auto& [type, subtypes] : taxonomy.GetTypeTable(effect)) {
        if (!Holds(subtypes, id.subtype) || type == id.type)
            continue;
        id.type = type;
        return true;
    }
    return false;
}

}  // namespace Velmara::JuceVelmaraLib
