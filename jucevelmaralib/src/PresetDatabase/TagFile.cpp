#include "jucevelmaralib/src/PresetDatabase/TagFile.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetKeyTables.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

std::string TagKeyText(int key)
{
    return key > 0 ? std::to_string(key) : std::string();
}

}  // namespace

TagFile::TagFile(const std::string& name, PresetBrowserController& owner)
    : JsonFile(FilePath(owner.GetPresetsFolder(), name), owner)
{
    Init();
}

fs::path TagFile::FilePath(const fs::path& presetsRoot, const std::string& name)
{
    return presetsRoot / "Shared" / "Tags" / (name + ".json");
}

void TagFile::Init()
{
    const std::optional<DefaultTag> tag = FindDefaultTag(mName);
    if (!tag) {
        LOG_LOCATED(::ELogLevel::error, "init", " [TagFile::Init] Failed to init tag ", mName);
        throw CException("Tag " + mName + " not defined.", "Velmara::JuceVelmaraLib::TagFile::Init", 25);
    }
    if (!HasDocument() || mRecord.name != mName || mRecord.displayName.empty() || mRecord.color.empty())
        mRecord = {1, tag->idx, tag->name, tag->displayName, tag->color, tag->showInMenu, {}};
    mRecord.version = 1;
    mRecord.color = tag->color;
    mTagKey = TagKeyText(mModel.GetTagKey(mName));
    if (mDamaged)
        return;
    if (!mTagKey.empty()) {
        mModel.UpdateTag(std::stoi(mTagKey), mName, mRecord.displayName, mRecord.idx, mRecord.showInMenu,
                         mRecord.color);
        return;
    }
    mModel.AddTag(mName, mRecord.displayName, mRecord.idx, mRecord.showInMenu, mRecord.color);
    mTagKey = TagKeyText(mModel.GetTagKey(mName));
}

void TagFile::AddPreset(const std::string& absolutePath)
{
    const std::string relative = mModel.GetRelativePresetPath(absolutePath);
    auto& presets = mRecord.presets;
    if (std::any_of(presets.begin(), presets.end(),
                    [&](const JsonData::TaggedPreset& preset) { return preset.path == relative; }))
        return;
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const bool wasEmpty = presets.empty();
    presets.push_back(
        {fs::path(absolutePath).filename().string(), relative, static_cast<std::uint64_t>(now.count())});
    if (wasEmpty && !mRecord.showInMenu && !mTagKey.empty() && !mDamaged) {
        mModel.SetTagShownInMenu(std::stoi(mTagKey), true);
        mRecord.showInMenu = true;
    }
}

void TagFile::RemovePreset(const std::string& absolutePath)
{
    const std::string relative = mModel.GetRelativePresetPath(absolutePath);
    std::erase_if(mRecord.presets,
                  [&](const JsonData::TaggedPreset& preset) { return preset.path == relative; });
}

std::map<std::string, std::string> TagFile::CheckPresets()
{
    std::map<std::string, std::string> keys;
    const fs::path root = mOwner.GetPresetsFolder();
    std::erase_if(mRecord.presets, [&](const JsonData::TaggedPreset& preset) {
        if (keys.contains(preset.path))
            return true;
        const std::string fullPath = (root / fs::path(preset.path).relative_path()).generic_string();
        const std::string key = TagKeyText(mModel.GetPresetKeyFromPath(fullPath));
        std::error_code error;
        if (fs::exists(fullPath, error)) {
            keys[preset.path] = key;
            return false;
        }
        LOG_ERROR("GUI", "[TagFile::CheckPresets] Couldn't find preset key or file : ", preset.path);
        if (!key.empty())
            mOwner.DeletePreset(std::stoi(key), fullPath);
        return true;
    });
    return keys;
}

bool TagFile::WriteRows()
{
    if (mTagKey.empty())
        return false;
    const std::map<std::string, std::string> keys = CheckPresets();
    Database& database = mModel.GetDatabase();
    const std::int64_t tag = std::stoll(mTagKey);
    if (database.Execute(Sql("DELETE FROM Preset_Tags_V2 WHERE tag_key = ?", {tag})) != 0)
        return false;
    std::vector<std::vector<SqlValue>> rows;
    for (const JsonData::TaggedPreset& preset : mRecord.presets)
        if (const std::string& key = keys.at(preset.path); !key.empty())
            rows.push_back({std::stoll(key), tag, std::to_string(preset.dateAdded)});
    return mModel.InsertRows("INSERT INTO Preset_Tags_V2 (preset_key, tag_key, date_added) VALUES ", rows);
}

}  // namespace Velmara::JuceVelmaraLib
