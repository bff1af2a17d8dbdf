/*
 * Connects the controller to the bank imports. Both import methods create a status object and call
 * a free function of the same name, handing it ReadImportBundle as a callback; the factory import
 * also hands over a callback that reconciles a preset's samples. That callback gathers the
 * product's sample parameters and folders before it passes the preset on.
 */
#include "jucevelmaralib/src/sounddesign/BankImports.h"
#include "jucevelmaralib/src/sounddesign/CancellableMessageLock.h"
#include "jucevelmaralib/src/sounddesign/ControllerStatus.h"
#include "jucevelmaralib/src/sounddesign/Products.h"
#include "jucevelmaralib/src/sounddesign/SampleReconciliation.h"
#include "jucevelmaralib/src/sounddesign/Samples/SampleHelper.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetBundle.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace fs = std::filesystem;

namespace {

// Only a preview value of exactly 1 marks a slot that must stay empty; 0 and 2, for example, both
// give an ordinary slot.
std::vector<SampleSlot> SampleSlots(const SampleHelper& helper)
{
    std::vector<SampleSlot> slots;
    for (const auto& sample : helper.samples)
        slots.push_back({sample.param, sample.preview == 1});
    return slots;
}

}  // namespace

// Under the message-manager lock, as the browser's own import does it.
std::optional<std::vector<PresetData>> SoundDesignerModeController::ReadImportBundle()
{
    // Lives until the function returns, so it spans both the import and the database update. No
    // value means that the manager, the lock or the import failed; an import that yields no
    // presets still returns an empty vector.
    CancellableMessageLock lock;
    if (mPresetManager == nullptr || !EnterMessageLock(lock))
        return std::nullopt;
    std::vector<PresetData> presets;
    std::vector<PresetDataId> failed;
    if (!Import(mImportFile, presets, failed, {}))
        return std::nullopt;
    mPresetManager->AddPresetsToDataBase(presets);
    return presets;
}

void SoundDesignerModeController::ImportAsDefaultBank()
{
    ControllerStatus status(*this);
    // The namespace qualifier is needed: the bare name would find this member instead of the free
    // function.
    SoundDesignManager::ImportAsDefaultBank([this] { return ReadImportBundle(); }, mImportBankName,
                                            GetPresetsFolder(), status);
}

void SoundDesignerModeController::ImportAsFactoryBank()
{
    ControllerStatus status(*this);
    const auto reconcile = [this](PresetData& preset, bool& changed) {
        return ReconcilePresetSamples(preset, changed);
    };
    SoundDesignManager::ImportAsFactoryBank([this] { return ReadImportBundle(); }, mImportBankName,
                                            GetPresetsFolder(), reconcile, status);
}

std::string SoundDesignerModeController::ReconcilePresetSamples(PresetData& preset, bool& changed)
{
    // Set before the early returns below, so that the caller never reads a stale flag.
    changed = false;
    const int product = preset.id.instrument;
    const std::string tree =
        mPresetManager != nullptr ? mPresetManager->GetPreference("SoundDesign_development_folder_path") : "";
    SampleHelper helper;
    // Without a development tree or listed sample parameters there is nothing to check, and the
    // empty report lets the preset pass unchanged.
    if (tree.empty() || !GetSampleHelper(product, helper, tree))
        return {};
    // The installed samples lie beside the resources folder: "/a/resources" gives "/a/sample". A
    // trailing slash would change that, since the parent of "/a/resources/" is "/a/resources".
    const auto folders = MakeSampleFolders(tree, fs::path(mResourcesFolder).parent_path() / "sample",
                                           InstrumentRegistry::GetResourceFolderName(product).value_or(""),
                                           InstrumentRegistry::GetFactoryBankName(product).value_or(""));
    // Samples are added to the files list only while the preset host is the running product.
    return SoundDesignManager::ReconcilePresetSamples(preset, SampleSlots(helper), folders,
                                                      CurrentProductId() == kPresetHostProduct, changed);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
