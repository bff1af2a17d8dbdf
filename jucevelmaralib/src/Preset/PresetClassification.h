#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Brings a preset's classification (type, subtype, characteristics) up to the current taxonomy:
// older presets carry only a legacy type and characteristic words, some carry renamed types.
namespace Velmara::JuceVelmaraLib {

// The vocabulary the classification asks; the preset taxonomy of the browser model answers it.
class IClassificationTaxonomy {
public:
    using NameTable = std::map<std::string, std::vector<std::string>>;

    virtual ~IClassificationTaxonomy() = default;
    // Type → subtypes, for effects or instruments.
    virtual const NameTable& GetTypeTable(bool effect) const = 0;
    // Category → characteristic names, for effects or instruments.
    virtual const NameTable& GetCharacteristicTable(bool effect) const = 0;
    virtual std::optional<std::string> RenameType(const std::string& type) const = 0;
    virtual std::optional<std::pair<std::string, std::string>> RenameTypeAndSubtype(
        const std::string& type, const std::string& subtype) const = 0;
    // The current word; an empty one means the word is dropped.
    virtual std::optional<std::string> RenameCharacteristic(const std::string& word) const = 0;
};

// The preset taxonomy's tables with the characteristic renames of older presets.
class PresetTaxonomyClassification : public IClassificationTaxonomy {
public:
    const NameTable& GetTypeTable(bool effect) const override;
    const NameTable& GetCharacteristicTable(bool effect) const override;
    std::optional<std::string> RenameType(const std::string& type) const override;
    std::optional<std::pair<std::string, std::string>> RenameTypeAndSubtype(
        const std::string& type, const std::string& subtype) const override;
    std::optional<std::string> RenameCharacteristic(const std::string& word) const override;
};

// Fills type and subtype from the legacy data and the instrument's defaults, applies the renames,
// tidies factory characteristics and files legacy words under their categories. Always true.
bool NormalizeClassification(PresetDataId& id,
                             const IClassificationTaxonomy& taxonomy = PresetTaxonomyClassification());
// Keeps, in each category the table knows, only the names it lists there. Always true.
bool FilterCharacteristics(PresetDataId& id,
                           const IClassificationTaxonomy& taxonomy = PresetTaxonomyClassification());
// Takes the first type (in table order) whose subtypes hold the subtype and that is not the preset's
// type; true when it changed.
bool FixTypeFromSubtype(PresetDataId& id,
                        const IClassificationTaxonomy& taxonomy = PresetTaxonomyClassification());

}  // namespace Velmara::JuceVelmaraLib
