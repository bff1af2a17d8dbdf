#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "jucevelmaralib/src/Preset/InstrumentLookup.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCategory = "preset";
constexpr std::size_t kMaxBankNameLength = 24;

// Writes a preset whose name and bank are usable as file and folder names.
bool WriteNamedPreset(const fs::path& path, const PresetData& data)
{
    if (data.id.name.empty() || data.id.bank.empty()) {
        LOG_LOCATED(::ELogLevel::error, kCategory,
                    "can not save a preset that has no pack nor preset name : ", data.id.ToString());
        return false;
    }
    return PresetData::WritePresetFile(path, data);
}

bool HasSafeNames(const PresetDataId& id)
{
    if (IsSafeFileName(id.name) && IsSafeFileName(id.bank))
        return true;
    LOG_LOCATED(::ELogLevel::error, kCategory,
                "a preset's name and bank cannot be used as file names : ", id.ToString());
    return false;
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

SaveValidation IPresetManager::ValidateSaveRequest(const PresetDataId& id)
{
    return JuceVelmaraLib::ValidateSaveRequest(id, IsSoundDesignMode());
}

std::string IPresetManager::GetUserPresetsFolder()
{
    return mBrowser ? mBrowser->GetPresetsFolder() : GetPresetsRootFolder();
}

std::string IPresetManager::InstrumentFolder(int instrument)
{
    const std::string root = mWorkingFolder.empty() ? GetUserPresetsFolder() : mWorkingFolder;
    return (fs::path(root) / Instruments().GetFactoryBankName(instrument).value_or("")).generic_string();
}

bool IPresetManager::PresetFileExists(const PresetDataId& id)
{
    return Exists(GetPresetFilePath(id, InstrumentFolder(id.instrument), id.isFactory));
}

std::optional<PresetData> IPresetManager::LoadPresetDataForId(const PresetDataId& id)
{
    if (!mBrowser)
        return std::nullopt;
    const std::string path = mBrowser->GetFilePath(id);
    PresetData data;
    if (path.empty() ||
        !PresetData::ReadPresetFile(path, data, PresetData::kCheckAgainstFileSystem | PresetData::kUpdate))
        return std::nullopt;
    return data;
}

void IPresetManager::RefreshInstrumentVersions(PresetData& data)
{
    RequireWrapper().UpdateInstrumentVersions(data);
}

bool IPresetManager::SavePreset(const PresetData& target, int part, bool makeCurrent)
{
    IPresetParamWrapper& wrapper = RequireWrapper();
    wrapper.BeforeRead();
    PresetData data = wrapper.GetPresetData(part);
    data.id = target.id;
    if (mBrowser)
        mBrowser->OnBeforeSave(data);
    if (!IsSoundDesignMode())
        data.id.artist.clear();
    data.parts = target.parts;
    data.partParts = target.partParts;
    const std::optional<std::string> path = SavePresetFileAndUpdatePresetList(data, part, false, makeCurrent);
    if (!path)
        return false;
    if (makeCurrent) {
        const PresetDataId& current = mCurrent.id;
        const bool samePreset = data.id.name == current.name && data.id.bank == current.bank &&
                                data.id.instrument == current.instrument;
        if (!samePreset)
            OnBeforeCurrentPresetReplaced(0);
        SetCurrentPreset(data, *path, part);
        if (!samePreset)
            OnAfterCurrentPresetReplaced();
    }
    return true;
}

std::optional<std::string> IPresetManager::SavePresetFileAndUpdatePresetList(const PresetData& data, int part,
                                                                             bool skipPreparation,
                                                                             bool makeCurrent)
{
    const bool batch = std::exchange(mBatch, false);
    PresetData copy = data;
    copy.id.isFactory = IsSoundDesignMode();
    ConvertSoundBaySlotToPluginSingle(copy, part, false);
    UpdateVariationFromParameter(copy);
    UpdateSlotInstruments(copy);
    if (!skipPreparation)
        RefreshInstrumentVersions(copy);

    fs::path path;
    if (copy.id.playlistPreset != 0) {
        // The playlist's current entry names the file; without a browser there is none.
        path = mBrowser ? mBrowser->GetCurrentPlaylistEntryPath().value_or("") : "";
        if (path.empty())
            LOG_LOCATED(::ELogLevel::error, kCategory, "can not save a preset with an empty path");
    } else if (HasSafeNames(copy.id)) {
        path = GetPresetFilePath(copy.id, InstrumentFolder(copy.id.instrument), copy.id.isFactory);
    }
    if (path.empty() || !WriteNamedPreset(path, copy)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "could not save to file ", copy.id.ToString());
        return std::nullopt;
    }
    const std::string written = path.generic_string();
    if (mBrowser) {
        mBrowser->RecordSavedPreset(copy.id, written);
        if (!batch) {
            mBrowser->RefreshPresetLists(false);
            mBrowser->UpdateBrowser(true, makeCurrent);
        }
    }
    return written;
}

bool IPresetManager::IsBankTaken(const std::string& bank, int instrument)
{
    if (mBrowser && mBrowser->IsBankNameTaken(bank))
        return true;
    // Without a browser that knows, the disk decides: a bank folder or a pack image of that name.
    const fs::path userBanks = fs::path(InstrumentFolder(instrument)) / "User";
    return Exists(userBanks / bank) || Exists(fs::path(GetPackImagesFolder()) / (bank + ".png"));
}

bool IPresetManager::IsPresetTaken(const PresetDataId& id)
{
    if (mBrowser && mBrowser->Exists(id, true))
        return true;
    return Exists(GetPresetFilePath(id, InstrumentFolder(id.instrument), false));
}

std::string IPresetManager::UniqueBankName(const std::string& bank, int instrument)
{
    const std::string base = StripNumberSuffix(bank);
    std::string candidate = bank;
    for (int n = 1; IsBankTaken(candidate, instrument); ++n) {
        const std::string suffix = "_" + std::to_string(n);
        candidate = base.substr(0, std::min(base.size(), kMaxBankNameLength - suffix.size())) + suffix;
    }
    return candidate;
}

void IPresetManager::AddPresetsToDataBase(std::vector<PresetData> presets)
{
    if (presets.empty())
        return;
    std::string bank = presets.front().id.bank;
    const int instrument = presets.front().id.instrument;
    const bool browserKnowsBank =
        mBrowser && std::any_of(presets.begin(), presets.end(), [this](const PresetData& preset) {
            return mBrowser->Exists(preset.id, false);
        });
    if (browserKnowsBank || IsBankTaken(bank, instrument))
        bank = UniqueBankName(bank, instrument);

    const fs::path images = GetPackImagesFolder();
    if (Exists(images / "__Bank_Image")) {
        std::error_code error;
        fs::rename(images / "__Bank_Image", images / (bank + ".png"), error);
        if (error) {
            fs::copy_file(images / "__Bank_Image", images / (bank + ".png"),
                          fs::copy_options::overwrite_existing, error);
            if (!error)
                fs::remove(images / "__Bank_Image", error);
        }
        if (error)
            LOG_LOCATED(::ELogLevel::error, kCategory, "could not rename bank png file to ", bank, ".png ",
                        error.message());
    }

    for (PresetData& preset : presets) {
        preset.id.bank = bank;
        preset.id.isFactory = false;
        if (IsPresetTaken(preset.id)) {
            const std::string base = StripNumberSuffix(preset.id.name);
            for (int n = 1; IsPresetTaken(preset.id); ++n)
                preset.id.name = base + "_" + std::to_string(n);
        }
        mBatch = true;
        if (!SavePresetFileAndUpdatePresetList(preset, 0, true, false))
            LOG_LOCATED(::ELogLevel::error, kCategory, "Import : could not save to file ",
                        preset.id.ToString());
    }
    mBatch = false;
    if (mBrowser)
        mBrowser->RefreshPresetLists(true);
}

bool IPresetManager::WriteTemporary(std::string& outPath, const std::vector<std::string>& names,
                                    const PresetData& data)
{
    fs::path path = fs::path(GetUserPresetsFolder()) / "tmp";
    for (const std::string& name : names) {
        if (!IsSafeFileName(name)) {
            LOG_LOCATED(::ELogLevel::error, kCategory,
                        "a preset's name and bank cannot be used as file names : ", data.id.ToString());
            return false;
        }
        path /= name;
    }
    outPath = path.generic_string();
    return PresetData::WritePresetFile(path, data);
}

bool IPresetManager::SaveCurrentPresetToTemporaryFile(std::string& outPath)
{
    const PresetData data = RequireWrapper().GetPresetData(0);
    return WriteTemporary(outPath, {data.id.name}, data);
}

bool IPresetManager::SavePartAsSinglePreset(std::string& outPath, int part)
{
    PresetData data = RequireWrapper().GetPresetData(part);
    ConvertSoundBaySlotToPluginSingle(data, part, false);
    return WriteTemporary(outPath, {data.id.name}, data);
}

bool IPresetManager::SavePresetDataToFile(std::string& outPath, const PresetData& data)
{
    return WriteTemporary(outPath, {data.id.bank, data.id.name}, data);
}

bool IPresetManager::ExtractPartFromPresetFile(std::string& outPath, int part, const std::string& source,
                                               bool keepIdentity)
{
    PresetData data;
    if (!PresetData::ReadPresetFile(source, data, PresetData::kCheckAgainstFileSystem | PresetData::kUpdate))
        return false;
    ConvertSoundBaySlotToPluginSingle(data, part, keepIdentity);
    return WriteTemporary(outPath, {data.id.bank, data.id.name}, data);
}

DeveloperModes ReadDeveloperModeFiles()
{
    DeveloperModes modes;
    const auto folder = Platform::FindFolder(Platform::Folder::UserConfig);
    if (!folder)
        return modes;
    modes.validatorMode = Exists(fs::path(*folder) / "validatormode.txt");
    std::ifstream soundDesign(fs::path(*folder) / "sounddesignmode.txt", std::ios::binary);
    if (soundDesign) {
        modes.soundDesignMode = true;
        modes.soundDesignFileFlag = soundDesign.get() != '0';
        modes.validatorMode = false;
    }
    return modes;
}

}  // namespace Velmara::JuceVelmaraLib
