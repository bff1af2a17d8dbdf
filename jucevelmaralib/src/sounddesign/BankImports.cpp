/*
 * Turns the presets read from a bundle into preset files below the presets root, either as the one
 * Default preset or as a factory bank. Both imports first stamp the preset's id and then derive
 * the path from it, so the stamping must precede the write. The factory import reconciles samples
 * before that and gathers missing samples and failed writes in one state object, which chooses the
 * closing message.
 */
#include "jucevelmaralib/src/sounddesign/BankImports.h"

#include "jucevelmaralib/src/sounddesign/OperationStatus.h"
#include "jucevelmaralib/src/sounddesign/Products.h"

#include "jucevelmaralib/src/Preset/ImportNames.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;

// What a factory import found: the missing-samples flag and the presets it could not write.
struct FactoryImportState {
    bool samplesMissing = false;
    std::vector<std::string> unwritten;
};

// Reconciles one part of a host multi preset; false when the part cannot be taken out.
bool ReconcileHostPart(PresetData& host, unsigned part, const ReconcileSamples& reconcile,
                       FactoryImportState& state, IOperationStatus& status)
{
    // The conversion turns its argument into the single of that part, so it gets a copy; the host
    // is touched only when reconciling changed something.
    PresetData single = host;
    if (!PresetSlots::ConvertSoundBaySlotToPluginSingle(single, part, false)) {
        status.SetMessage("Invalid Slot " + std::to_string(part) + "  for preset " + host.id.name,
                          IOperationStatus::kError);
        return false;
    }
    bool changed = false;
    // A missing sample does not stop the import, and |= keeps what an earlier part or preset has
    // set.
    state.samplesMissing |= !reconcile(single, changed).empty();
    if (changed)
        PresetSlots::ReplaceSoundBaySlotWithPluginSingle(host, single, static_cast<int>(part));
    return true;
}

bool ReconcilePreset(PresetData& preset, const ReconcileSamples& reconcile, FactoryImportState& state,
                     IOperationStatus& status)
{
    // Part 2 is tried only after part 1 succeeded, so the status keeps the message of the first
    // part that failed.
    if (preset.id.instrument == kPresetHostProduct)
        return ReconcileHostPart(preset, 1, reconcile, state, status) &&
               ReconcileHostPart(preset, 2, reconcile, state, status);
    // The preset is edited in place, so unlike a host part nothing has to be copied back and the
    // flag goes unread.
    bool changed = false;
    state.samplesMissing |= !reconcile(preset, changed).empty();
    return true;
}

void WriteFactoryPreset(const PresetData& preset, const fs::path& presetsRoot, FactoryImportState& state)
{
    // The name is tested first because it becomes the last element of the path. A refused name is
    // noted like a failed write, and the caller goes on with the next preset.
    if (!ImportNames::IsUsableAsFileName(preset.id.name) ||
        !ReplacePresetFile(FactoryPresetPath(presetsRoot, preset.id), preset))
        state.unwritten.push_back(preset.id.name);
}

void ReportFactoryImport(const FactoryImportState& state, IOperationStatus& status)
{
    // Failed writes outrank missing samples: with both, only the names of the unwritten presets
    // are reported.
    if (!state.unwritten.empty()) {
        std::string names;
        for (const auto& name : state.unwritten)
            names += (names.empty() ? "" : ", ") + name;
        status.SetMessage("Cannot write factory presets: " + names, IOperationStatus::kError);
    } else if (state.samplesMissing) {
        status.SetMessage("Samples not found in imported presets, please check the logs",
                          IOperationStatus::kProgress);
    } else {
        status.SetMessage("Successfully imported as Factory", IOperationStatus::kSuccess);
    }
}

}  // namespace

void MakeDefaultPreset(PresetDataId& id)
{
    // The instrument is left alone, as it still chooses the product's folder: for the folder
    // SynthFolder the file is SynthFolder/Factory/Factory/Default, the first Factory from
    // isFactory and the second from the bank.
    MakeFactoryPreset(id, "Factory");
    id.name = "Default";
    id.type = "Template";
    id.subtype.clear();
    id.characteristics.clear();
}

void MakeFactoryPreset(PresetDataId& id, const std::string& bank)
{
    id.isFactory = true;
    id.isFavorite = false;
    id.bank = bank;
}

fs::path FactoryPresetPath(const fs::path& presetsRoot, const PresetDataId& id)
{
    const std::string folder = InstrumentRegistry::GetFactoryBankName(id.instrument).value_or("");
    return PresetSlots::GetPresetFilePath(id, presetsRoot / folder, id.isFactory);
}

bool ReplacePresetFile(const fs::path& path, const PresetData& preset)
{
    std::error_code error;
    if (!fs::is_directory(path, error))
        return PresetData::WritePresetFile(path, preset);
    // The suffix extends the last path element (Default becomes Default.new), so the new file lies
    // in the same directory and a rename is enough to move it.
    fs::path beside = path;
    beside += ".new";
    if (!PresetData::WritePresetFile(beside, preset))
        return false;
    // A file cannot be renamed over a directory, so the folder has to go first, and the rename is
    // skipped if it could not be removed.
    fs::remove_all(path, error);
    if (!error)
        fs::rename(beside, path, error);
    if (error)
        fs::remove(beside, error);
    return !error;
}

void ImportAsDefaultBank(const ReadBundle& readBundle, const std::string& bankName,
                         const fs::path& presetsRoot, IOperationStatus& status)
{
    status.SetMessage("Importing as default bank " + bankName, IOperationStatus::kInformation);
    auto presets = readBundle();
    if (!presets)
        return status.SetMessage(kCannotOpenFile, IOperationStatus::kError);
    if (presets->size() != 1)
        return status.SetMessage("Should have only one preset", IOperationStatus::kError);
    PresetData& preset = presets->front();
    MakeDefaultPreset(preset.id);
    if (ReplacePresetFile(FactoryPresetPath(presetsRoot, preset.id), preset))
        status.SetMessage("Successfully imported as Default preset", IOperationStatus::kSuccess);
    else
        status.SetMessage("Cannot write Default preset", IOperationStatus::kError);
}

void ImportAsFactoryBank(const ReadBundle& readBundle, const std::string& bankName,
                         const fs::path& presetsRoot, const ReconcileSamples& reconcile,
                         IOperationStatus& status)
{
    status.SetMessage("Importing as factory bank " + bankName, IOperationStatus::kInformation);
    // Checked before the bundle is read, because the name becomes a folder of the path and reading
    // already adds presets to the library.
    if (!ImportNames::IsUsableAsFileName(bankName))
        return status.SetMessage("Invalid bank name " + bankName, IOperationStatus::kError);
    auto presets = readBundle();
    if (!presets)
        return status.SetMessage(kCannotOpenFile, IOperationStatus::kError);
    FactoryImportState state;
    for (auto& preset : *presets) {
        // The status already holds the reason; presets written in earlier rounds stay on disk.
        if (!ReconcilePreset(preset, reconcile, state, status))
            return;
        // Done after reconciling, so the callback still sees the id as it came from the bundle.
        MakeFactoryPreset(preset.id, bankName);
        WriteFactoryPreset(preset, presetsRoot, state);
        // Asked only after the write: a cancel during the second of three presets leaves two files
        // and skips the third.
        if (status.IsCancelRequested()) {
            status.SetProgress(1.0);
            return status.SetMessage("Import cancelled", IOperationStatus::kProgress);
        }
        // Four presets add 0.25 each; the division is reached only with at least one preset.
        status.AddProgress(1.0 / static_cast<double>(presets->size()));
    }
    ReportFactoryImport(state, status);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
