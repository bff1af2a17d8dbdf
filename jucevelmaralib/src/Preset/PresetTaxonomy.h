#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::PresetTaxonomy {

// Ordered by name; the lists keep their stored order.
using NameLists = std::map<std::string, std::vector<std::string>>;
using TypeRenames = std::map<std::string, std::string>;
// type -> (older subtype -> (current type, current subtype))
using SubtypeMigrations = std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>>;

// Type name -> subtype names.
const NameLists& GetInstrumentTypeTable();
const NameLists& GetEffectTypeTable();
// The effect table for a registered effect, else the instrument table (id 0 or none: no lookup).
const NameLists& GetTypeTable(std::optional<std::int32_t> product);

// "Characteristics", "Genres", "Styles" -> names.
const NameLists& GetInstrumentCharacteristicTable();
const NameLists& GetEffectCharacteristicTable();
const NameLists& GetCharacteristicTable(std::int32_t product);

// The variants of the running product (effect or instrument).
const TypeRenames& GetTypeRenameTable();
const SubtypeMigrations& GetSubtypeMigrationTable();

}  // namespace Velmara::JuceVelmaraLib::PresetTaxonomy
