/*
 * Resolves the selected pack to preset ids and gives the other operations their access to the
 * browser, preset files and export folder. LoadPack records the choice in three fields, and
 * GetPackPresets reads them on each call, so the list follows the current selection. Browser
 * access throws when there is no preset manager, while saving reports that case as an empty
 * result.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/platform/KnownFolders.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/sounddesign/CancellableMessageLock.h"
#include "jucevelmaralib/src/sounddesign/PackBrowser.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
constexpr const char* kResultListPack = "Full Result List";
constexpr const char* kSelectionPack = "From Selection";

}  // namespace

IPresetBrowserController& SoundDesignerModeController::Browser() const
{
    if (mPresetManager == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    return mPresetManager->GetPresetBrowserControllerOrThrow();
}

IPackBrowser& SoundDesignerModeController::PackBrowser() const
{
    auto* packs = dynamic_cast<IPackBrowser*>(&Browser());
    if (packs == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    return *packs;
}

bool SoundDesignerModeController::LoadPack(const std::string& name)
{
    SetMessage("Loading Pack " + name, MessageKind::Success);
    // These fields must be set before GetPackPresets runs below. Both list choices store "Full
    // Result List" as the pack name, so mFromSelection alone tells "From Selection" apart.
    mUseResultList = name == kResultListPack || name == kSelectionPack;
    mFromSelection = name == kSelectionPack;
    mSelectedPack = mUseResultList ? kResultListPack : name;
    const bool hasPresets = !GetPackPresets().empty();
    if (hasPresets)
        SetMessage("Selected Pack " + name, MessageKind::Success);
    else
        SetMessage("No Preset in bank " + name, MessageKind::Error);
    NotifyMessageChanged();
    ShowTaskProgress();
    return hasPresets;
}

std::vector<PresetDataId> SoundDesignerModeController::GetPackPresets()
{
    if (mUseResultList) {
        const auto paths = PackBrowser().GetResultListPaths(mFromSelection);
        // No value means the list couldn't be obtained, which is an error; an empty list is a
        // valid answer and sets no message.
        if (!paths) {
            SetMessage("Unable to get presets from the result list selection", MessageKind::Error);
            return {};
        }
        std::vector<PresetDataId> ids;
        // A path whose id can't be read is dropped silently, so the result may be shorter than the
        // list.
        for (const std::string& path : *paths)
            if (PresetDataId id; PresetData::ReadPresetId(std::filesystem::path(path), id, 3))
                ids.push_back(std::move(id));
        return ids;
    }
    if (mSelectedPack.empty()) {
        SetMessage("Please select a pack", MessageKind::Error);
        return {};
    }
    // For the host product no product is passed on, so the request isn't tied to a single
    // instrument.
    const auto product = mProductId == kPresetHostProduct ? std::nullopt : std::optional<int>(mProductId);
    return PackBrowser().GetPackPresets(mSelectedPack, product);
}

std::vector<std::string> SoundDesignerModeController::GetPackNames()
{
    const auto product = mProductId == kPresetHostProduct ? std::nullopt : std::optional<int>(mProductId);
    std::vector<std::string> names = PackBrowser().GetPackNames(product);
    // Plain string order, so "Zen" comes before "ambient". GetAllPresets lists its presets in this
    // pack order.
    std::sort(names.begin(), names.end());
    return names;
}

bool SoundDesignerModeController::ReadPresetFromPath(const std::string& utf8Path, PresetData& preset) const
{
    return PresetData::ReadPresetFile(std::filesystem::path(utf8Path), preset, PresetData::kUpdate);
}

std::string SoundDesignerModeController::GetPresetPath(const PresetDataId& id)
{
    return Browser().GetPresetFilePath(id);
}

void SoundDesignerModeController::DeletePresetFromBrowser(const std::string& path)
{
    PackBrowser().DeletePresetAtPath(path);
}

bool SoundDesignerModeController::SavePresetSilently(PresetData& preset)
{
    return SaveSilently(preset).has_value();
}

std::optional<std::string> SoundDesignerModeController::SaveSilently(const PresetData& preset)
{
    CancellableMessageLock lock;
    // A missing manager is tested first, so no lock is requested for it. The lock is held until
    // return and covers the whole save.
    if (mPresetManager == nullptr || !EnterMessageLock(lock))
        return std::nullopt;
    mPresetManager->mSavingFromInfoView = true;
    auto path = mPresetManager->SavePresetFileAndUpdatePresetList(preset, 0, true, true);
    mPresetManager->mSavingFromInfoView = false;
    // FixPreset compares this path with the old one to decide whether a replaced file has to go.
    return path;
}

std::string SoundDesignerModeController::RefreshExportFolder()
{
    // Read again on each call, so a changed preference takes effect at the next export. Without
    // one the desktop is used, and the result is empty if that isn't found either.
    mExportFolder =
        mPresetManager != nullptr ? mPresetManager->GetPreference("SoundDesign_export_folder_path") : "";
    if (mExportFolder.empty())
        mExportFolder = Platform::FindFolder(Platform::Folder::Desktop).value_or("");
    return mExportFolder;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
