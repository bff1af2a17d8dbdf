/*
 * Exports a preset list to a bundle after putting the product's live sound in place of the current
 * preset's entry, so that unsaved edits travel along. Without a wrapper the list goes out as
 * given.
 */
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

ExportResult& IPresetManager::ExportPresets(ExportResult& result, const std::filesystem::path& bundle,
                                            std::vector<PresetData>& presets, const BundleFolders& folders)
{
    if (mWrapper) {
        mWrapper->BeforeRead();
        const auto current = std::find_if(presets.begin(), presets.end(), [this](const PresetData& preset) {
            return preset.id.bank == mCurrent.id.bank && preset.id.name == mCurrent.id.name;
        });
        // This changes the caller's list, in the first matching entry only.
        if (current != presets.end())
            *current = mWrapper->GetPresetData(0);
    }
    const auto collect = [this](const PresetData& data, std::vector<FileToExport>& files) {
        CollectExportFiles(data, files, 0);
    };
    return Export(result, bundle, presets, collect, folders);
}

}  // namespace Velmara::JuceVelmaraLib
