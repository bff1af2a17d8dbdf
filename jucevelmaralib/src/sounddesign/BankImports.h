#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
struct PresetData;
struct PresetDataId;
}  // namespace Velmara::JuceVelmaraLib

// The bank imports: the presets of a bundle become the product's "Default" preset or a factory
// bank, written below the presets root as {root}/{factory bank name}/Factory/{bank}/{name}. A
// preset already there is replaced only by a good write (a failed write keeps it).
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class IOperationStatus;

// Reads the bundle and adds its presets to the library as a bundle import does; nothing when the
// bundle cannot be read.
using ReadBundle = std::function<std::optional<std::vector<PresetData>>()>;
// Reconciles the preset's samples with the factory samples: the report of what needs attention
// (empty when nothing), with changed set when the preset was changed.
using ReconcileSamples = std::function<std::string(PresetData& preset, bool& changed)>;

// A factory, not favourite preset "Default" of the bank "Factory", type "Template", without
// subtype or characteristics.
void MakeDefaultPreset(PresetDataId& id);
// A factory, not favourite preset of the bank.
void MakeFactoryPreset(PresetDataId& id, const std::string& bank);
// {root}/{factory bank name of the product}/Factory|User/{bank}/{name}.
std::filesystem::path FactoryPresetPath(const std::filesystem::path& presetsRoot, const PresetDataId& id);
// Writes the preset at the path atomically; a folder in its way is removed only once the preset is
// written beside it. False (the old content kept) when the preset cannot be written.
bool ReplacePresetFile(const std::filesystem::path& path, const PresetData& preset);

// The one preset of the bundle becomes the Default preset (a file only, not in the database).
void ImportAsDefaultBank(const ReadBundle& readBundle, const std::string& bankName,
                         const std::filesystem::path& presetsRoot, IOperationStatus& status);
// Every preset of the bundle becomes a factory preset of the bank (which must be usable as a file
// name) after its samples (for a host multi preset, those of each part) are reconciled; a cancel
// stops after the current preset. Presets that could not be written are named in an error at the end.
void ImportAsFactoryBank(const ReadBundle& readBundle, const std::string& bankName,
                         const std::filesystem::path& presetsRoot, const ReconcileSamples& reconcile,
                         IOperationStatus& status);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
