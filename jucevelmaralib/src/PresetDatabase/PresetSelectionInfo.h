#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

using Characteristics = std::map<std::string, std::vector<std::string>>;

// The description of one preset or of a selection of presets, as the information panel edits it.
// A field whose bit is set in the mixed mask is empty: the selected presets differ in it.
struct PresetInfo {
    // The merged fields; each number is also the field's mixed bit.
    enum Field {
        Name,
        TypeKey,
        TypeName,
        SubtypeKey,
        SubtypeName,
        PackKey,
        BankName,
        SoundDesigner,
        Artist,
        InstrumentKey,
        Favorite,
        FilePath,
        Comment,
        FieldCount
    };

    std::string& Text(Field field);
    bool IsMixed(Field field) const { return (mixed >> field & 1u) != 0; }

    std::string name;
    std::vector<std::string> presetKeys;  // the selection, in query order
    Characteristics characteristics;
    std::string comment, bankName, packKey, instrumentKey, soundDesigner, artist, typeKey, typeName,
        subtypeKey, subtypeName, favorite, filePath;
    bool factory = false;  // any preset of the selection is a factory preset
    bool hidden = false;
    std::uint32_t mixed = 0;
};

// A characteristics edit: per type, names with whether they are to be carried.
using CharacteristicsEdit = std::map<std::string, std::vector<std::pair<std::string, bool>>>;

// The information of the presets selected in the browser, read from and written to the database.
class PresetSelectionInfo {
public:
    explicit PresetSelectionInfo(PresetBrowserModel& model) : mModel(model) {}

    const PresetInfo& Info() const { return mInfo; }
    void Clear();
    // The first value fills an empty field; a later different one empties it and marks it mixed,
    // which it then stays. Numbers outside the fields are ignored.
    void MergeField(int field, const std::string& value);
    // The merged information of the presets of those keys.
    void LoadFromKeys(const std::vector<int>& keys);
    // Takes the information and adds the key of the preset it describes (by file path and name,
    // else by bank, instrument or part instrument, name, factory and hidden flags) when found.
    bool SetFromInfo(const PresetInfo& info);
    // The characteristics of the selected preset at the index, or of the whole selection for an
    // index outside it.
    Characteristics LoadCharacteristics(int index);
    // Registers a non-empty type, and a non-empty subtype under it.
    void RegisterTypeAndSubtype(const std::string& type, const std::string& subtype);
    // "*.<first>;*.<second>", or the one given, or empty.
    static std::string BuildPresetFileFilter(const std::string& first, const std::string& second);

private:
    PresetBrowserModel& mModel;
    PresetInfo mInfo;
};

}  // namespace Velmara::JuceVelmaraLib
